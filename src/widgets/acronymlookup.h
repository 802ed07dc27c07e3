#pragma once

#include "core/keysteps.h"
#include "core/rowsloading.h"
#include "widgets/stringgrid.h"

#include <QWidget>

#include <memory>

class Announcer;
class QFrame;
class QKeyEvent;
class QLineEdit;

// A search box above a grid of acronyms, whose rows come from a list reader. Enter in the box
// selects the next row, after the selected one and wrapping around, whose acronym begins with the
// box's text; Up, Down, Page Up and Page Down in the box move the grid's selection while the focus
// stays in the box, and a screen reader is told the row they select. A character typed in the
// grid starts a new search text in the box; Escape in the grid, and Ctrl+F or Ctrl+L anywhere in
// the window, go back to the box. While the rows load, Enter and the keys that move the selection
// wait for them, in order, each Enter with the text the box held when it was pressed.
class AcronymLookup : public QWidget
{
    Q_OBJECT

public:
    explicit AcronymLookup(QWidget *parent = nullptr);

    // The panel that holds the search box, the box, and the grid.
    QFrame *const Panel2;
    QLineEdit *const Edit1;
    StringGrid *const SG;

    // Loads the grid's rows from the reader, once, when the window is first exposed, so that
    // nothing of it delays the window (see RowsLoading); the loading stops when the application
    // quits, so that the program need not wait for a read that the system holds up. Until the rows
    // are in, the grid is busy.
    void loadRows(std::unique_ptr<ListReader> reader,
                  RowsLoading::Runner runner = startReadingThread);

    // The focus goes to the search box, its text selected so that typing replaces it.
    void focusSearchBox();

signals:
    void lookedUp(const DataFileLookUp &found);
    // The list could not be read: the grid shows 5 empty rows. The rows are in once the signal's
    // receivers have returned.
    void loadFailed(const QString &message);
    // The rows are in, or could not be read; the keys that waited for them have acted.
    void rowsIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpParts();
    void addFindShortcut();
    bool Edit1KeyDown(int key);
    void Edit1KeyPress(const QKeyEvent &key);
    void FindNext(const QString &searchText);
    void stepSelectedRow(RowStep step);
    void selectRowFromTheSearchBox(int row);
    void whenRowsIn(std::function<void()> command);

    Announcer *m_announcer;
    RowsLoading *m_loading = nullptr;
};
