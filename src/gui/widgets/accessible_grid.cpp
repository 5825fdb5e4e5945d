/*
 * Presents a self-painted grid widget to assistive technology as a table with cells, though the
 * cells are no widgets. Qt asks the installed factory for an interface, which yields a table
 * object for a widget that implements AccessibleGrid; the table makes cell objects on demand and
 * keeps their ids. Table and cells hold no copy of the content but pass each question to the grid.
 * Row and column numbers include the header rows and the header column throughout. In the other
 * direction, announceCurrentCell() reports a moved current cell, using the same cell objects.
 */
#include "gui/widgets/accessible_grid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace denovka {

namespace {

// AccessibleGrid is no QObject, so this is a cast across to a second base, which needs
// dynamic_cast. It gives null for a null object and for a widget that is no grid.
AccessibleGrid *gridOf(QObject *object)
{
    return dynamic_cast<AccessibleGrid *>(object);
}

// One cell of a painted grid. It holds no state of its own: everything is read from the grid
// when asked, so a relayout needs no notice here.
class GridCellAccessible final : public QAccessibleInterface,
                                 public QAccessibleTableCellInterface,
                                 public QAccessibleActionInterface
{
public:
    // Counted from the first header row: with one header row, the first body row is 1.
    GridCellAccessible(QWidget *widget, int row, int column)
        : m_widget(widget)
        , m_row(row)
        , m_column(column)
    { }

    // A screen reader may hold a cell longer than the widget lives, so the methods that read the
    // grid test this first.
    bool isValid() const override { return m_widget && gridOf(m_widget); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name || !isValid()) {
            return QString();
        }
        return gridOf(m_widget)->accessibleCellText(m_row, m_column);
    }
    void setText(QAccessible::Text, const QString &) override { }

    // Screen coordinates, as Qt expects: with the grid's corner at (100, 200) on screen, a cell at
    // (30, 40) is reported at (130, 240), its size unchanged.
    QRect rect() const override
    {
        if (!isValid()) {
            return QRect();
        }
        const QRect cell = gridOf(m_widget)->accessibleCellRect(m_row, m_column);
        return QRect(m_widget->mapToGlobal(cell.topLeft()), cell.size());
    }

    // Header rows are tested before the header column, so the corner belongs to the column
    // headers. With one header row and header column 0, (0, 0) is a ColumnHeader, (2, 0) a
    // RowHeader and (2, 3) a Cell.
    QAccessible::Role role() const override
    {
        if (!isValid()) {
            return QAccessible::Cell;
        }
        const AccessibleGrid *grid = gridOf(m_widget);
        if (m_row < grid->headerRowCount()) {
            return QAccessible::ColumnHeader;
        }
        return m_column == grid->rowHeaderColumn() ? QAccessible::RowHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = m_widget->focusPolicy() != Qt::NoFocus;
        state.selectable = true;
        state.invisible = !m_widget->isVisible();
        // The current cell stays selected when the grid loses the keyboard focus, but is no longer
        // focused.
        if (isSelected()) {
            state.selected = true;
            state.focused = m_widget->hasFocus();
        }
        return state;
    }

    // The casts matter: each base lies at its own address within the object, and the void pointer
    // carries no type by which to correct it later.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface *>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface *>(this);
        }
        return nullptr;
    }

    bool isSelected() const override
    {
        int row = 0;
        int column = 0;
        return isValid() && gridOf(m_widget)->accessibleCurrentCell(&row, &column) && row == m_row &&
            column == m_column;
    }

    // Header cells have no headers themselves and get an empty list. With two header rows, body
    // cell (5, 4) gets (0, 4) and (1, 4), top row first.
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        QList<QAccessibleInterface *> headers;
        const AccessibleGrid *grid = isValid() ? gridOf(m_widget) : nullptr;
        if (grid && m_row >= grid->headerRowCount()) {
            for (int row = 0; row < grid->headerRowCount(); ++row) {
                headers.append(tableInterface()->cellAt(row, m_column));
            }
        }
        return headers;
    }

    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        const AccessibleGrid *grid = isValid() ? gridOf(m_widget) : nullptr;
        if (!grid || m_row < grid->headerRowCount() || m_column == grid->rowHeaderColumn()) {
            return {};
        }
        return {tableInterface()->cellAt(m_row, grid->rowHeaderColumn())};
    }

    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid()) {
            return;
        }
        // Both actions do the same, since a cell cannot take the keyboard focus itself: the widget
        // takes it and the grid then activates the cell.
        if (name == setFocusAction() || name == pressAction()) {
            m_widget->setFocus(Qt::OtherFocusReason);
            gridOf(m_widget)->activateAccessibleCell(m_row, m_column);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Needs a live grid; both callers have tested for one.
    QAccessibleTableInterface *tableInterface() const { return parent()->tableInterface(); }

    // Becomes null when the widget is deleted, which turns isValid() false.
    QPointer<QWidget> m_widget;
    int m_row;
    int m_column;
};

// The grid itself as a table; its children are its cells, row by row.
class GridTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridTableAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Table)
    { }
    // The cells are registered with Qt under their ids and are not freed with the hash, so the
    // table deletes them by id.
    ~GridTableAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    Q_DISABLE_COPY_MOVE(GridTableAccessible)

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Row by row: with 7 columns, index 17 is row 2, column 3. indexOfChild() reverses this, 2
        // * 7 + 3 = 17.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (QAccessibleTableCellInterface *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface()) {
            // A cell of another grid has the same kind of interface but is no child here and gives
            // -1.
            if (cell->table() == this) {
                return cell->rowIndex() * columnCount() + cell->columnIndex();
            }
        }
        return -1;
    }
    // Takes a screen position, matching rect() of the cells, and tries them in order; a point
    // outside them all gives null.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface *cell = child(index);
            if (cell->rect().contains(x, y)) {
                return cell;
            }
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return widget()->hasFocus() && selectedCellCount() == 1 ? selectedCells().constFirst() : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Gives the same object for the same cell each time, so that a screen reader can recognise it
    // by its id. Positions outside the table give null.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        const int index = row * columnCount() + column;
        if (const auto found = m_cells.constFind(index); found != m_cells.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto *cell = new GridCellAccessible(widget(), row, column);
        // Registering hands the cell to Qt's cache; only the id is kept here.
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override
    {
        int row = 0;
        int column = 0;
        return grid()->accessibleCurrentCell(&row, &column) ? 1 : 0;
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        int row = 0;
        int column = 0;
        if (!grid()->accessibleCurrentCell(&row, &column)) {
            return {};
        }
        return {cellAt(row, column)};
    }
    // Joins the column's header texts from the top down and leaves out empty ones, so that "May",
    // "" and "Mo" read "May Mo" without a double space.
    QString columnDescription(int column) const override
    {
        QStringList headers;
        for (int row = 0; row < grid()->headerRowCount(); ++row) {
            headers.append(grid()->accessibleCellText(row, column));
        }
        headers.removeAll(QString());
        return headers.join(QLatin1Char(' '));
    }
    QString rowDescription(int row) const override
    {
        return grid()->accessibleCellText(row, grid()->rowHeaderColumn());
    }
    int columnCount() const override { return grid()->accessibleColumnCount(); }
    int rowCount() const override { return grid()->accessibleRowCount(); }
    // Selection here means the one current cell; whole rows and columns are never reported as
    // selected and cannot be selected.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grids never change their size; their cells read everything anew when asked.
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    AccessibleGrid *grid() const { return gridOf(widget()); }

    // Keyed by row * columns + column, so the keys hold only while the column count stays the
    // same. Mutable because the const cellAt() fills it.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// Null for other objects leaves them to Qt's remaining factories.
QAccessibleInterface *gridFactory(const QString &, QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object); widget && gridOf(widget)) {
        return new GridTableAccessible(widget);
    }
    return nullptr;
}

} // namespace

void makeGridAccessible()
{
    // The initialiser of a local static runs on the first call only; later calls do nothing.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&gridFactory);
        return true;
    }();
}

void announceCurrentCell(QWidget *grid)
{
    int row = 0;
    int column = 0;
    // The test for a listener comes first, so that without one no interface is made and the grid
    // is not asked.
    if (!QAccessible::isActive() || !gridOf(grid) || !gridOf(grid)->accessibleCurrentCell(&row, &column)) {
        return;
    }
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface *cell =
        table && table->tableInterface() ? table->tableInterface()->cellAt(row, column) : nullptr;
    if (!cell) {
        return;
    }
    // A focus event from a grid without the keyboard focus would draw the reader away from the
    // widget that has it; the selection is reported either way.
    if (grid->hasFocus()) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
}

} // namespace denovka
