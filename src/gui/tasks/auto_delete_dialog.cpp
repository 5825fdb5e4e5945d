/*
 * Edits two settings for old records: after how many days they are deleted, and whether to ask
 * first. The constructor lays out the controls, showEvent loads them from the settings, and OK
 * writes them back as text. Cancelling writes nothing, so the next showing starts from the stored
 * values again.
 */
#include "gui/tasks/auto_delete_dialog.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "core/text/integer_text.h"
#include "gui/widgets/lazy_dialog.h"
#include "gui/widgets/window_access_keys.h"
#include "gui/widgets/windows_font.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

namespace denovka {

TForm5::TForm5(QWidget *parent, SettingsStore &settings)
    : QDialog(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Automatické mazání"));
    setFixedSize(330, 168);

    auto *title = new QLabel(QStringLiteral("Automatické mazání starých záznamů"), this);
    title->setFont(timesFont(11, true));
    title->setGeometry(12, 10, 306, 22);
    title->setAlignment(Qt::AlignCenter);
    auto *line = new QLabel(QStringLiteral("Automaticky mazat staré upomínky, výročí a plány"), this);
    line->setGeometry(12, 40, 306, 18);
    line->setAlignment(Qt::AlignCenter);

    auto *after = new QLabel(QStringLiteral("po"), this);
    after->setGeometry(100, 68, 20, 22);
    m_days = new QSpinBox(this);
    m_days->setObjectName(QStringLiteral("SpinEdit1"));
    // The same limits are given to readInteger in showEvent, so a number saved here lies within
    // what is accepted when it is read back.
    m_days->setRange(0, maximumDeleteDays);
    m_days->setValue(1);
    m_days->setGeometry(124, 66, 60, 24);
    after->setBuddy(m_days);
    auto *days = new QLabel(QStringLiteral("dnech"), this);
    days->setGeometry(190, 68, 50, 22);

    m_ask = new QCheckBox(QStringLiteral("Vždy se dotázat před smazáním starého záznamu"), this);
    m_ask->setObjectName(QStringLiteral("CheckBox1"));
    m_ask->setGeometry(12, 98, 306, 22);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    ok->setGeometry(78, 132, 80, 26);
    auto *cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(172, 132, 80, 26);
    connect(ok, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    giveAccessKeys(this);
}

void TForm5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // When readInteger yields no number, the box shows 1 day.
    m_days->setValue(readInteger(m_settings.getpole_lb3(SettingsLine::delete_days), 0, maximumDeleteDays).value_or(1));
    // Just the exact text "true" ticks the box; an empty or different value leaves it unticked.
    m_ask->setChecked(m_settings.getpole_lb3(SettingsLine::delete_ask) == u"true");
    // Restoring a minimised window is spontaneous and does not move the focus.
    if (!event->spontaneous()) {
        focusFirstField(this);
    }
}

void TForm5::BitBtn1Click()
{
    m_settings.setPole_lb3(SettingsLine::delete_days, QString::number(m_days->value()));
    // Must keep the spelling that showEvent compares with.
    m_settings.setPole_lb3(SettingsLine::delete_ask,
                           m_ask->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    accept();
}

} // namespace denovka
