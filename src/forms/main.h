#pragma once

#include "core/listreader.h"

#include <QMainWindow>

#include <memory>

class TFormAbout;

namespace Ui {
class TFormMain;
}

// The main window: a search box above the grid of the list's acronyms (AcronymLookup), two tool
// buttons that show the information and help dialog, and a status bar that reports on the list.
class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    // Shows the list that `reader` reads: the window shows at once, and the rows follow as they
    // are read.
    explicit TFormMain(std::unique_ptr<ListReader> reader, QWidget *parent = nullptr);
    ~TFormMain() override;

signals:
    // The list's rows are in, or it is missing, or its error has been shown; the keys that waited
    // for the rows have acted.
    void dataFileRead();

protected:
    bool event(QEvent *event) override;

private:
    void FormCreate(std::unique_ptr<ListReader> reader);
    void LoadDataFile(const DataFileLookUp &found);
    void addKeyShortcuts();
    TFormAbout &formAbout();
    void btnInfoClick();
    void btnHelpClick();

    std::unique_ptr<Ui::TFormMain> ui;
    TFormAbout *m_formAbout = nullptr;
};
