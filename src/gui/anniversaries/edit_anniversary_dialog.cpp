#include "gui/anniversaries/edit_anniversary_dialog.h"

#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "gui/app/record_pages.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

Tvyr_uprav::Tvyr_uprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                       Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_services(services)
{
    setObjectName(QStringLiteral("Tvyr_uprav"));
    setWindowTitle(QStringLiteral("Upravit výročí"));
    setFixedSize(AnniversaryControls::dialogSize);
}

Tvyr_uprav::~Tvyr_uprav() = default;

void Tvyr_uprav::buildControls()
{
    m_controls = std::make_unique<AnniversaryControls>(*this, m_services,
                                                       AnniversaryControlsTexts{
                                                           .heading = QStringLiteral("Upravit výročí"),
                                                           .nameCaption = QStringLiteral("Výročí:"),
                                                           .nameObject = QStringLiteral("Edit2"),
                                                           .dialog = AnniversaryDialog::Edit,
                                                           .textCaption = QStringLiteral("Text poznámky:"),
                                                           .textObject = QStringLiteral("Edit1"),
                                                           .dateObject = QStringLiteral("date_uprav"),
                                                           .okObject = QStringLiteral("Button2"),
                                                           .closeObject = QStringLiteral("Button1"),
                                                       });
    AnniversaryForm first;
    first.day = m_services.clock.now().date();
    m_controls->show(first);
    connect(m_controls->okButton(), &QPushButton::clicked, this, &Tvyr_uprav::Button2Click);
    connect(m_controls->closeButton(), &QPushButton::clicked, this, &Tvyr_uprav::Button1Click);
}

AnniversaryControls &Tvyr_uprav::controls()
{
    ensureControls();
    return *m_controls;
}

void Tvyr_uprav::setRadek(int row)
{
    m_row = row;
}

void Tvyr_uprav::fill(const RVyroci &anniversary)
{
    controls().show(formFromAnniversary(anniversary, m_services.formats, m_services.clock.now().date()));
}

void Tvyr_uprav::Button2Click()
{
    const std::optional<AnniversaryForm> form = controls().confirmedForm();
    if (!form) {
        return;
    }
    if (m_row >= 0 && m_row < m_records.anniversaries().size()) {
        m_records.replaceAnniversary(m_row, anniversaryFromForm(*form, AnniversaryDialog::Edit, m_services.formats));
    }
    m_recordPages.focusAnniversaryList();
    accept();
}

void Tvyr_uprav::Button1Click()
{
    reject();
}

void Tvyr_uprav::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(
            labelledWindowParts(this, {QStringLiteral("daysAheadCaption")}, {QStringLiteral("RadioGroup1")}),
            m_host.otherWindowColours(SettingsLine::colour_dialogs));
    }
}

} // namespace denovka
