#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace denovka {

// The controls that the info windows of a calendar day share: a heading, captions each followed
// by its value, one text value cut at its "..." mark, the buttons "OK" (closes) and "Možnosti"
// with the options menu it opens, holding an edit and a delete item.
class InfoWindowForm final
{
public:
    struct Item
    {
        const char *name;
        QString text;
    };

    // The window gets a fixed width; its height follows the rows added.
    InfoWindowForm(QDialog &window, int width, Item editItem, Item deleteItem);

    QLabel *heading() const { return m_heading; }
    // A caption at the next row and its value, placed after it when fitted.
    QLabel *addRow(const char *captionName, const QString &caption, const char *valueName);
    // A line of its own at the next row.
    QLabel *addLine(const char *name);
    // The value of the last row added is cut at a "..." mark of its own at the window's right edge.
    void cutLastRow(const char *markName);
    // The buttons follow the rows; call once, after the last row.
    void addButtons();

    QPushButton *okButton() const { return m_ok; }
    QPushButton *optionsButton() const { return m_options; }
    QMenu *optionsMenu() const { return m_menu; }
    QAction *editAction() const { return m_edit; }
    QAction *deleteAction() const { return m_delete; }

    // What each showing does once the values are set: the heading centred, each value 6 pixels
    // right of its caption, each cut value fitted to its mark, its full text as the hint of the
    // caption, the value and the mark when cut.
    void fit();

private:
    struct Row
    {
        QLabel *caption = nullptr;
        QLabel *value = nullptr;
    };

    QDialog &m_window;
    int m_width;
    int m_nextTop;
    QLabel *m_heading = nullptr;
    QList<Row> m_rows;
    struct CutRow
    {
        Row row;
        QLabel *mark = nullptr;
    };

    QList<CutRow> m_cutRows;
    QPushButton *m_ok = nullptr;
    QPushButton *m_options = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_delete = nullptr;
};

// Moves a window so that its centre lies on the mouse pointer, whole on the pointer's screen.
void centreOnPointer(QWidget &window);

} // namespace denovka
