#include "gui/notes/note_tab.h"

#include "gui/app/main_menu.h"
#include "gui/widgets/gradient_group_box.h"
#include "gui/widgets/record_tab_page.h"
#include "gui/widgets/windows_font.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace denovka {

NoteTab::NoteTab(QTabWidget *pages, QWidget *client, MainMenu &menu)
    : QObject(client)
{
    const RecordTabPage tab =
        addRecordTabPage(pages, client,
                         {QStringLiteral("Poznámkový blok"), QStringLiteral("Seznam poznámek:"),
                          QStringLiteral(" Detaily aktuální poznámky"), QStringLiteral("groupbox4"), 242, QString(),
                          QString(), QStringLiteral("lvpozn"), QString(), 209});
    m_tab = tab;
    m_list = tab.list;
    m_listCaption = tab.listCaption;

    m_noteBox = new QPlainTextEdit(tab.details);
    m_noteBox->setObjectName(QStringLiteral("Memo1"));
    m_noteBox->setReadOnly(true);
    m_noteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_noteBox->setGeometry(QRect(8, 40, 240, 194));
    m_noteBox->setToolTip(QStringLiteral("Do tohoto okna nelze zapisovat, poznámky je možné měnit přes \n"
                                         "hlavní nabídku a její příkaz Poznámkovač -> Upravit aktuální"));
    m_title = new QLabel(tab.details);
    m_title->setObjectName(QStringLiteral("Label37"));
    m_title->setGeometry(QRect(8, 18, 240, 20));
    m_title->setFont(timesFont(10, true));
    m_title->hide();

    addRecordContextMenu(m_list,
                         {"popup_pozn",
                          {{{"pop_nov_po", "Nová poznámka..."},
                            {"pop_up_po", "Upravit aktuální poznámku..."},
                            {"pop_maz_po", "Smazat aktuální poznámku"}}}},
                         menu.Novpoznmka1, menu.uprav4, menu.vymaz4);
}

QColor NoteTab::captionColour() const
{
    return m_listCaption->palette().color(QPalette::WindowText);
}

void NoteTab::setColours(const RecordTabColours &colours)
{
    colourRecordTabPage(m_tab, colours);
}

} // namespace denovka
