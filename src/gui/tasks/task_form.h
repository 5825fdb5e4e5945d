#pragma once

#include "core/records/records.h"
#include "core/tasks/repeat_code.h"
#include "gui/app/services.h"
#include "gui/widgets/form_grid.h"

#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QDialog;
class QSpinBox;
class QTimeEdit;
class QWidget;

namespace denovka {

// Which of the two task dialogs a form is built for.
enum class TaskDialog { New, Edit };

// The controls both task dialogs share, built into the dialog given: name, text, time, the type
// group with the controls of each type, the missed-alert list and the two buttons.
class TaskForm final
{
    Q_DISABLE_COPY_MOVE(TaskForm)

public:
    // The size of either dialog, fixed by the dialog itself.
    static constexpr QSize dialogSize{400, 392};

    // Worded and named for the dialog of this kind; a new task starts as "Upomínka" with "Text".
    TaskForm(QDialog &dialog, Services &services, TaskDialog kind);

    const FormButtons &buttons() const { return m_buttons; }

    void setName(const QString &name);
    void setText(const QString &text);
    void setDate(const QDate &date);
    void setTime(const QTime &time);
    void setRetroCheck(int item);
    // Chooses the type and sets the controls that belong to it; the others keep their values.
    void showChoice(const WhenChoice &choice);

    // The five fields as the controls give them, once the past check and the yearly day check
    // have passed; nothing when the user is to go on editing.
    std::optional<Upominka> confirmedTask() const;

private:
    void RadioGroup1Click(int type);
    WhenChoice choice() const;

    Services &m_services;
    NameAndText m_fields;
    QTimeEdit *m_time = nullptr;
    QButtonGroup *m_types = nullptr;
    QDateEdit *m_date = nullptr;
    QComboBox *m_weekday = nullptr;
    QSpinBox *m_day = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_quarter = nullptr;
    QComboBox *m_retroCheck = nullptr;
    // The captions and controls that only some types show, and which of them each type shows.
    QList<QWidget *> m_typeDependent;
    std::array<QList<QWidget *>, 6> m_shownByType;
    FormButtons m_buttons;
};

} // namespace denovka
