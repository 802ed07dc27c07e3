#pragma once

#include <QColor>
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
    void changeEvent(QEvent *event) override;

private:
    void LblURLClick();
    void LblURLMouseDown();
    void LblURLMouseUp();
    void tellTheWebsiteCannotBeOpened();

    void setUpLooks();
    void setUpColours();
    void setLinkColour(const QColor &colour);
    void setCoveredLabelsShown(bool shown);
    void showModally();

    std::unique_ptr<Ui::TFormAbout> ui;
    QColor m_linkColour;
    QColor m_pressedLinkColour;
};
