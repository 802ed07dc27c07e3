#pragma once

#include "core/chosenrow.h"
#include "core/keysteps.h"
#include "widgets/stringgrid.h"

#include <QWidget>

#include <functional>
#include <vector>

class Announcer;
class QFrame;
class QKeyEvent;
class QLineEdit;

// A search box above a grid of acronyms, whose rows come from a list reader. Enter in the box
// selects the next row, after the selected one and wrapping around, whose acronym begins with the
// box's text; Up, Down, Page Up and Page Down in the box move the grid's selection while the focus
// stays in the box, and a screen reader is told the row they select. A character typed in the
// grid starts a new search text in the box; Escape in the grid, and Ctrl+F or Ctrl+L anywhere in
// the window, go back to the box.
//
// The rows load after the box and the grid are made. Until their loading ends, the grid is busy,
// and Enter and the keys that move the selection wait for the rows, in order, each Enter with the
// text the box held when it was pressed; they act once the loading ends.
class AcronymFinder : public QWidget
{
    Q_OBJECT

public:
    explicit AcronymFinder(QWidget *parent = nullptr);

    // The panel that holds the search box, the box, and the grid.
    QFrame *const Panel2;
    QLineEdit *const Edit1;
    StringGrid *const SG;

    // Fills the grid with the rows, row 0 selected: the list's first rows at once, while the
    // others are read; all of its rows a step at a time (see StringGrid::setCellsInSteps()), and
    // the loading ends once the last step is in.
    void FillGrid(const CellTable &rows, bool areAll);
    // The rows of the lists read so far, a step at a time, as FillGrid() shows all rows, while
    // further lists may follow: the loading ends once every list's rows are in and shown.
    void showListRows(const CellTable &rows);
    void allListsRead();
    // The grid makes room for a list of `count` rows, whose cells are still being made.
    void expectRows(qsizetype count);
    // The loading ends: the grid takes input, and the keys that waited for the rows act.
    void endLoading();

    // The focus goes to the search box, its text selected so that typing replaces it.
    void focusSearchBox();

    // What the desktop's search chose: the row to show for it (see rowToShow()) selected, and its
    // acronym in the box as if typed, so that Enter goes on to the next row it matches; without
    // such a row, the acronym alone. While the rows load, the text goes in at once, as typing
    // does, and the row is selected once they are in, as by a key pressed then.
    void showChosenRow(const ChosenRow &chosen);
    // The text in the box as if typed, and the first row that it matches selected.
    void searchFromTheTop(const QString &text);
    // The acronym of what the user selected in any program (see acronymOfSelection()) searched
    // for from the top; with none, the box's text selected, as Ctrl+F does.
    void lookUpSelection(const QString &selected);

signals:
    // The loading has ended; the keys that waited for the rows have acted.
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
    void putInTheSearchBox(const QString &text);
    void whenRowsIn(std::function<void()> command);
    void rowsShown();

    Announcer *m_announcer;
    // The keys pressed while the rows load, in order.
    std::vector<std::function<void()>> m_waitingKeys;
    bool m_allListsRead = false;
};
