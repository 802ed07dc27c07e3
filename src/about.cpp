/*
 * Fills the dialog from its generated form class.
 */
#include "about.h"

#include "ui_about.h"

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent), ui(new Ui::TFormAbout)
{
    ui->setupUi(this);
}

// Defaulted here, where Ui::TFormAbout is complete, as unique_ptr needs for deleting it.
TFormAbout::~TFormAbout() = default;
