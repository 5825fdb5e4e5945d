/*
 * Edits the switches that say which other windows use the main window's colours. The table of
 * switches ties each check box to a caption and a settings line, and building, loading and saving
 * all walk it with the same index. Each time the dialog is shown the boxes are loaded from the
 * settings, and only OK writes them back, so Cancel simply drops the changes.
 */
#include "gui/skins/other_windows_colours_dialog.h"

#include "core/app/settings_store.h"
#include "gui/app/window_host.h"
#include "gui/widgets/window_access_keys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace denovka {

namespace {

// One row per check box: the caption as UTF-8 text and the settings line that holds its value.
struct Switch
{
    const char *caption;
    int line;
};

// Top to bottom as the dialog shows them, which is not the order of their lines.
constexpr std::array<Switch, Tcheckboxes::switchCount> switches{{
    {"Okno kalendáře", SettingsLine::colour_calendar},
    {"Okno rozvrhu úkolů", SettingsLine::colour_schedule},
    {"Okno křestních jmen", SettingsLine::colour_names},
    {"Okna vytváření či úprav výročí, upomínek a plánů", SettingsLine::colour_dialogs},
    {"Okno nápovědy", SettingsLine::colour_help},
    {"Okno změny zvuků úkolníčku", SettingsLine::colour_sound},
    {"Okno autorunu", SettingsLine::colour_autorun},
}};

} // namespace

Tcheckboxes::Tcheckboxes(QWidget *parent, SettingsStore &settings, WindowHost &host)
    : LazyDialog(parent)
    , m_settings(settings)
    , m_host(host)
{
    setObjectName(QStringLiteral("Tcheckboxes"));
    setWindowTitle(QStringLiteral("Užití barev hlavního okna"));
    setWindowFlags(fixedDialogFlags);
}

void Tcheckboxes::buildControls()
{
    auto *group = new QGroupBox(QStringLiteral("Užít barvy hlavního okna i pro:"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *boxes = new QVBoxLayout(group);
    // Box i belongs to switches[i] everywhere in this class, so reordering the table moves
    // captions and lines together. Object names count from 1: box 0 is CheckBox1.
    for (std::size_t i = 0; i < switches.size(); ++i) {
        m_boxes[i] = new QCheckBox(QString::fromUtf8(switches[i].caption), group);
        m_boxes[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        boxes->addWidget(m_boxes[i]);
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(ok, &QPushButton::clicked, this, &Tcheckboxes::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The layout holds the dialog at the size its contents ask for, so longer captions or another
    // font need no new numbers.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    giveAccessKeys(this);
}

void Tcheckboxes::Barvyostatnchoken1Click()
{
    // Centred by its size, which its controls give it.
    ensureControls();
    m_host.showCentred(this, true);
}

void Tcheckboxes::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Reloading then would discard ticks not yet confirmed with OK.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Tcheckboxes::FormShow()
{
    for (std::size_t i = 0; i < switches.size(); ++i) {
        // The comparison is exact: an empty line, "True" or any other text leaves the box
        // unticked.
        m_boxes[i]->setChecked(m_settings.getpole_lb3(switches[i].line) == u"true");
    }
}

void Tcheckboxes::BitBtn1Click()
{
    // Every line is written, changed or not, so a line that held some other text becomes a plain
    // "true" or "false" after OK.
    for (std::size_t i = 0; i < switches.size(); ++i) {
        m_settings.setPole_lb3(switches[i].line,
                               m_boxes[i]->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    accept();
}

} // namespace denovka
