#pragma once

#include "core/datafilereading.h"
#include "widgets/stringgrid.h"

#include <QMainWindow>

#include <future>
#include <memory>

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
    // Reads the running executable's data file.
    explicit TFormMain(QWidget *parent = nullptr);
    // Shows the data file that `dataFile`, from startReadingDataFile(), is reading.
    explicit TFormMain(std::future<DataFileContents> dataFile, QWidget *parent = nullptr);
    ~TFormMain() override;

    // Every row of the grid is this high.
    static constexpr int RowHeight = 18;
    // The most lines the grid shows: as many rows as it can count in its pixels. A data file with
    // more is reported.
    static constexpr qsizetype LineLimit = StringGrid::maxRowCount(RowHeight);

    // Starts reading the executable's data file, found beside it or else in the user's or the
    // system's data folders, at most as many lines as the grid holds.
    static std::future<DataFileContents> startReadingDataFile(const QString &executablePath);

    // The dialog that the Info and Help buttons show.
    void setFormAbout(TFormAbout *dialog);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void LoadDataFile(LineList &list);
    void FillGrid(LineList &list);

    void Edit1KeyPress(const QKeyEvent &key);
    bool Edit1KeyDown(int key);
    void FindNext();

    void addKeyShortcuts();

    void btnInfoClick();
    void btnHelpClick();

    std::unique_ptr<Ui::TFormMain> ui;
    std::future<DataFileContents> m_dataFile;
    TFormAbout *m_formAbout = nullptr;
};
