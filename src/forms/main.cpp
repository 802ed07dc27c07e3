#include "forms/main.h"

#include "core/reading/listloading.h"
#include "forms/about.h"
#include "forms/icons.h"
#include "session/desktopapplication.h"
#include "ui_main.h"
#include "widgets/application.h"
#include "widgets/firstexposure.h"
#include "widgets/fonts.h"
#include "widgets/placement.h"
#include "widgets/selectedtext.h"
#include "widgets/selectionkey.h"
#include "widgets/windowactivation.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStatusTipEvent>

TFormMain::TFormMain(ListLoading &loading, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TFormMain)
{
    registerIcons();
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    ui->setupUi(this);
    centreOnScreen(this);
    addKeyShortcuts();
    connect(ui->btnInfo, &QToolButton::clicked, this, &TFormMain::btnInfoClick);
    connect(ui->btnHelp, &QToolButton::clicked, this, &TFormMain::btnHelpClick);
    FormCreate(loading);
}

TFormMain::~TFormMain() = default;

// The whole of the list's way into the window: the status bar reports on the list once it is
// found, its rows go into the grid as they are read, and an error that keeps them out shows in
// the application's error box once the grid is empty. The loading emits nothing before the window
// is first exposed, and stops when the application quits, so that nothing waits for a read that
// the system holds up.
void TFormMain::FormCreate(ListLoading &loading)
{
    AcronymFinder *finder = ui->Finder;
    connect(&loading, &ListLoading::listsFound, this, &TFormMain::LoadDataFile);
    connect(&loading, &ListLoading::listsRead, this, &TFormMain::reportLists);
    connect(&loading, &ListLoading::firstRowsRead, finder, &AcronymFinder::FillGrid);
    connect(&loading, &ListLoading::linesCounted, finder, &AcronymFinder::expectRows);
    connect(&loading, &ListLoading::allRowsRead, finder, &AcronymFinder::showListRows);
    connect(&loading, &ListLoading::listsRead, finder, &AcronymFinder::allListsRead);
    const auto fail = [finder](const QString &message) {
        finder->SG->clear();
        showErrorBox(message);
        finder->endLoading();
    };
    connect(&loading, &ListLoading::failed, finder, fail);
    connect(finder->SG, &StringGrid::rowsRefused, &loading, &ListLoading::ranOutOfMemory);
    connect(new FirstExposure(*this), &FirstExposure::exposed, &loading, &ListLoading::windowShown);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loading,
            &ListLoading::stop);
}

void TFormMain::answerTheDesktop(DesktopApplication &desktop)
{
    AcronymFinder *finder = ui->Finder;
    connect(&desktop, &DesktopApplication::activated, this,
            [this](const UserAction &action) { bringForward(this, action); });
    connect(&desktop, &DesktopApplication::rowChosen, this,
            [this, finder](const ChosenRow &row, const UserAction &action) {
                bringForward(this, action);
                finder->showChosenRow(row);
            });
    const auto lookUpForAction = [this](const UserAction &action) {
        lookUpSelection([this, action] { bringForward(this, action); });
    };
    connect(&desktop, &DesktopApplication::selectionLookUpAsked, this, lookUpForAction);
    connect(new SelectionKey(this), &SelectionKey::pressed, this, lookUpForAction);
    connect(&desktop, &DesktopApplication::searchAsked, this,
            [this, finder](const QString &text, const UserAction &action) {
                bringForward(this, action);
                finder->searchFromTheTop(text);
            });
}

void TFormMain::showWithTheSelection()
{
    lookUpSelection([this] { show(); });
}

void TFormMain::lookUpSelection(const std::function<void()> &show)
{
    ::showWithTheSelection(this, show, [finder = ui->Finder](const QString &selected) {
        finder->lookUpSelection(selected);
    });
}

void TFormMain::LoadDataFile(const ListsFound &found)
{
    ui->StatusBar1->setPanelText(1, found.entry.present ? listsPanelReport(found.entry.lastWritten,
                                                                           anyListMissing(found))
                                                        : tr("GLOSK.DAT is missing"));
    ui->StatusBar1->setPanelDetail(1, whereTheListIs(found));
}

// Once the lists are read, the panel's detail tells each list's rows and date, or why it has none.
void TFormMain::reportLists(const QList<ListReport> &lists)
{
    ui->StatusBar1->setPanelText(1, listsPanelReport(lists));
    ui->StatusBar1->setPanelDetail(1, listsReport(lists));
}

// Ctrl+Q closes the program, where the platform has this key; F1 shows the help.
void TFormMain::addKeyShortcuts()
{
    auto *quit = new QAction(this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    auto *help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &TFormMain::btnHelpClick);
    addActions({quit, help});
}

// The dialog belongs to the main window, so that window managers keep it over that window. It is
// made the first time it is needed, so that making it never delays the window.
TFormAbout &TFormMain::formAbout()
{
    if (!m_formAbout)
        m_formAbout = new TFormAbout(this);
    return *m_formAbout;
}

void TFormMain::btnInfoClick()
{
    formAbout().ShowInfo();
}

void TFormMain::btnHelpClick()
{
    formAbout().ShowHelp();
}

// A control's hint shows in status panel 0 while the mouse is over it; Qt sends an empty one when
// the mouse is over a control without a hint.
bool TFormMain::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        ui->StatusBar1->setPanelText(0, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}
