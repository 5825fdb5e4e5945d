#pragma once

#include "core/records/records.h"
#include "core/tasks/repeat_code.h"
#include "gui/app/services.h"

#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QDialog;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QWidget;

namespace denovka {

// What the new-task and the edit dialog word or name differently.
struct TaskFormTexts
{
    QString heading;
    QString nameCaption;
    QString nameObject;
    int nameLength = 0;
    QString textCaption;
    QString textObject;
    QString timeCaption;
    QString timeObject;
    QString dateObject;
    QString retroCaption;
    QString okObject;
    QString closeObject;
};

// The controls both task dialogs share, built into the dialog given: name, text, time, the type
// group with the controls of each type, the missed-alert list and the two buttons.
class TaskForm final
{
    Q_DISABLE_COPY_MOVE(TaskForm)

public:
    // The size of either dialog, fixed by the dialog itself.
    static constexpr QSize dialogSize{400, 392};

    TaskForm(QDialog &dialog, Services &services, const TaskFormTexts &texts);

    QPushButton *okButton() const { return m_ok; }
    QPushButton *closeButton() const { return m_close; }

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
    QLineEdit *m_name = nullptr;
    QLineEdit *m_text = nullptr;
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
    QPushButton *m_ok = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace denovka
