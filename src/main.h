#pragma once

#include <QMainWindow>

#include <memory>

class LineList;
class TFormAbout;
class QKeyEvent;

namespace Ui {
class TFormMain;
}

// The main window: the acronyms of the data file in a grid, a search box that moves the grid's
// selection, and a status bar that reports on the data file.
class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // The dialog that the Info and Help buttons show.
    void setFormAbout(TFormAbout *dialog);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void LoadDataFile(LineList &list, const QString &path);
    void FillGrid(LineList &list);

    void Edit1KeyPress(const QKeyEvent &key);
    bool Edit1KeyDown(int key);
    void FindNext();

    void btnInfoClick();
    void btnHelpClick();

    std::unique_ptr<Ui::TFormMain> ui;
    TFormAbout *m_formAbout = nullptr;
};
