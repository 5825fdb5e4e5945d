#pragma once

#include "core/plans/plan_form.h"
#include "gui/app/services.h"
#include "gui/widgets/form_grid.h"

#include <QSize>
#include <QString>

#include <optional>

class QDateEdit;
class QDialog;
class QWidget;

namespace denovka {

// The controls both plan dialogs share, built into the dialog given: name, text, the first and the
// last day and the two buttons.
class PlanControls final
{
    Q_DISABLE_COPY_MOVE(PlanControls)

public:
    // The size of either dialog, fixed by the dialog itself.
    static constexpr QSize dialogSize{370, 210};

    // Worded and named for the dialog of this kind, both days on today.
    PlanControls(QDialog &dialog, Services &services, PlanDialog kind);

    const FormButtons &buttons() const { return m_buttons; }

    void show(const PlanForm &form);
    void setDays(const QDate &firstDay, const QDate &lastDay);

    // What the controls hold once the interval is in order and a start or end in the past has
    // been confirmed; nothing when the user is to go on editing.
    std::optional<PlanForm> confirmedForm() const;

private:
    PlanForm form() const;

    Services &m_services;
    NameAndText m_fields;
    QDateEdit *m_firstDay = nullptr;
    QDateEdit *m_lastDay = nullptr;
    FormButtons m_buttons;
};

} // namespace denovka
