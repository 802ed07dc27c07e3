#pragma once

#include "core/datafilereading.h"
#include "core/keysteps.h"
#include "core/startrows.h"
#include "widgets/stringgrid.h"

#include <QMainWindow>

#include <memory>

class Announcer;
class RowsLoading;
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
    // Shows the data file that `reading` reads. The window shows the first lines at once; the rest
    // follow when they are read and the window has shown them.
    explicit TFormMain(std::unique_ptr<DataFileReading> reading, QWidget *parent = nullptr);
    ~TFormMain() override;

    // Every row of the grid is this high.
    static constexpr int RowHeight = 18;
    // The most lines the grid shows: as many rows as it can count in its pixels. A data file with
    // more is reported.
    static constexpr qsizetype LineLimit = StringGrid::maxRowCount(RowHeight);

    // The dialog that the Info and Help buttons and F1 show; without one given, they show one of
    // the window's own, made the first time it is needed.
    void setFormAbout(TFormAbout &dialog);

signals:
    // The data file has been read to its end, the grid holds its rows, and the keys that waited
    // for them have acted; or the file is missing, or its error has been shown.
    void dataFileRead();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    StartRows LoadDataFile(LineList &list);
    void FillGrid(LineList &list);
    void takeAllRows();

    void Edit1KeyPress(const QKeyEvent &key);
    bool Edit1KeyDown(int key);
    void FindNext(const QString &searchText);
    void stepSelectedRow(RowStep step);

    void addKeyShortcuts();
    void selectRowFromTheSearchBox(int row);
    void focusSearchBox();

    void connectDialogKeys();
    TFormAbout &formAbout();
    void btnInfoClick();
    void btnHelpClick();

    std::unique_ptr<Ui::TFormMain> ui;
    std::unique_ptr<DataFileReading> m_reading;
    RowsLoading *m_rowsLoading;
    Announcer *m_announcer;
    TFormAbout *m_formAbout = nullptr;
};
