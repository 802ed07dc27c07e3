#pragma once

#include "core/reading/datafilelookup.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class DesktopApplication;
class ListLoading;
class TFormAbout;

namespace Ui {
class TFormMain;
}

// The main window: a search box above the grid of the list's acronyms (AcronymFinder), two tool
// buttons that show the information and help dialog, and a status bar that reports on the lists.
class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    // Shows the list that the loading reads: the window shows at once, and the rows follow as
    // they are read.
    explicit TFormMain(ListLoading &loading, QWidget *parent = nullptr);
    ~TFormMain() override;

    // The window comes forward, and shows what the desktop asks of it; and, while the window
    // runs, the selection is looked up at its key (see SelectionKey).
    void answerTheDesktop(DesktopApplication &desktop);
    // Shows the window for a start that looks up what the user last selected in any program (see
    // AcronymFinder::lookUpSelection()).
    void showWithTheSelection();

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate(ListLoading &loading);
    void LoadDataFile(const ListsFound &found);
    void reportLists(const QList<ListReport> &lists);
    // What the user last selected in any program, looked up once `show` has shown the window.
    void lookUpSelection(const std::function<void()> &show);
    void addKeyShortcuts();
    TFormAbout &formAbout();
    void btnInfoClick();
    void btnHelpClick();

    std::unique_ptr<Ui::TFormMain> ui;
    TFormAbout *m_formAbout = nullptr;
};
