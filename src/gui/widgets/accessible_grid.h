#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace denovka {

// What a painted grid tells a screen reader: its cells read out in words, which rows and columns
// are headers, and the current cell. A grid that offers this is shown to assistive technology as
// a table whose cells are its own (see makeGridAccessible).
class AccessibleGrid
{
public:
    virtual ~AccessibleGrid() = default;

    virtual int accessibleRowCount() const = 0;
    virtual int accessibleColumnCount() const = 0;
    // The cell read out: its text and what it is marked with, in words; empty for an empty cell.
    virtual QString accessibleCellText(int row, int column) const = 0;
    // Header rows come first; the row header is one column, counted from the left or, for a grid
    // whose labels stand at the right, the given column.
    virtual int headerRowCount() const = 0;
    virtual int rowHeaderColumn() const = 0;
    // Where the cell lies in the widget's coordinates.
    virtual QRect accessibleCellRect(int row, int column) const = 0;
    // The current cell, or false when there is none.
    virtual bool accessibleCurrentCell(int *row, int *column) const = 0;
    // A screen reader's "press" on a cell does what a click does.
    virtual void activateAccessibleCell(int row, int column) = 0;
};

// Installs, once, the factory that shows every AccessibleGrid widget as a table; a grid calls it
// from its constructor, before anything asks for its interface.
void makeGridAccessible();

// Tells a screen reader that the current cell of the grid moved or changed: it gets the focus (when
// the grid has it) and the selection.
void announceCurrentCell(QWidget *grid);

} // namespace denovka
