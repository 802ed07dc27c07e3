/*
 * A dialog that owns its generated form through a pointer to a forward-declared class.
 */
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormAbout;
}

// The information and help dialog.
class TFormAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFormAbout(QWidget *parent = nullptr);
    ~TFormAbout() override;

private:
    std::unique_ptr<Ui::TFormAbout> ui;
};
