#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormAbout;
}

// The information and help dialog. Info mode names the program, its version and its website;
// Help mode also shows a block of usage notes. Both show the dialog modally.
class TFormAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFormAbout(QWidget *parent = nullptr);
    ~TFormAbout() override;

    void ShowInfo();
    void ShowHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LblURLClick();
    void LblURLMouseDown();
    void LblURLMouseUp();

    void setUpLooks();
    void setLinkColour(const QColor &colour);
    void showModally();

    std::unique_ptr<Ui::TFormAbout> ui;
};
