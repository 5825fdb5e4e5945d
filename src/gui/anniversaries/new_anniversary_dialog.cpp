#include "gui/anniversaries/new_anniversary_dialog.h"

#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "gui/app/record_pages.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

Tnove_vyr::Tnove_vyr(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                     Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_services(services)
{
    setObjectName(QStringLiteral("Tnove_vyr"));
    setWindowTitle(QStringLiteral("Nové výročí"));
    setFixedSize(AnniversaryControls::dialogSize);
}

Tnove_vyr::~Tnove_vyr() = default;

void Tnove_vyr::buildControls()
{
    m_controls = std::make_unique<AnniversaryControls>(*this, m_services,
                                                       AnniversaryControlsTexts{
                                                           .heading = QStringLiteral("Nové výročí"),
                                                           .nameCaption = QStringLiteral("Název:"),
                                                           .nameObject = QStringLiteral("Edit1"),
                                                           .dialog = AnniversaryDialog::New,
                                                           .textCaption = QStringLiteral("Text:"),
                                                           .textObject = QStringLiteral("Text"),
                                                           .dateObject = QStringLiteral("vytvor_date"),
                                                           .okObject = QStringLiteral("Button1"),
                                                           .closeObject = QStringLiteral("Button2"),
                                                       });
    AnniversaryForm first;
    first.day = m_services.clock.now().date();
    m_controls->show(first);
    connect(m_controls->okButton(), &QPushButton::clicked, this, &Tnove_vyr::Button1Click);
    connect(m_controls->closeButton(), &QPushButton::clicked, this, &Tnove_vyr::Button2Click);
}

AnniversaryControls &Tnove_vyr::controls()
{
    ensureControls();
    return *m_controls;
}

void Tnove_vyr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("dateCaption")}, {QStringLiteral("RadioGroup1")}),
                          m_host.otherWindowColours(SettingsLine::colour_dialogs));
        controls().setDay(m_services.clock.now().date());
    }
}

void Tnove_vyr::Button1Click()
{
    const std::optional<AnniversaryForm> form = controls().confirmedForm();
    if (!form) {
        return;
    }
    m_records.appendAnniversary(anniversaryFromForm(*form, AnniversaryDialog::New, m_services.formats));
    accept();
    m_recordPages.focusAnniversaryList();
}

void Tnove_vyr::Button2Click()
{
    reject();
}

} // namespace denovka
