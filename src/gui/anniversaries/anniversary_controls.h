#pragma once

#include "core/anniversaries/anniversary_form.h"
#include "gui/app/services.h"
#include "gui/widgets/form_grid.h"

#include <QSize>
#include <QString>

#include <optional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QDialog;
class QWidget;

namespace denovka {

// The controls both anniversary dialogs share, built into the dialog given: name, text, the
// explanation of years of birth, the day, the days ahead, the type of use and the two buttons.
class AnniversaryControls final
{
    Q_DISABLE_COPY_MOVE(AnniversaryControls)

public:
    // The size of either dialog, fixed by the dialog itself.
    static constexpr QSize dialogSize{420, 340};

    // Worded and named for the dialog of this kind, on today.
    AnniversaryControls(QDialog &dialog, Services &services, AnniversaryDialog kind);

    const FormButtons &buttons() const { return m_buttons; }

    void show(const AnniversaryForm &form);
    void setDay(const QDate &day);

    // What the controls hold, once a one-off day in the past has been confirmed; nothing when the
    // user is to go on editing.
    std::optional<AnniversaryForm> confirmedForm() const;

private:
    AnniversaryForm form() const;

    Services &m_services;
    NameAndText m_fields;
    QDateEdit *m_day = nullptr;
    QComboBox *m_daysAhead = nullptr;
    QButtonGroup *m_usage = nullptr;
    FormButtons m_buttons;
};

} // namespace denovka
