/*
 * Sets, reads and clicks the controls of a window, choosing the handling by the control's Qt
 * class. A missing control casts to null like one of the wrong class, so both end in the
 * function's failure value. setValues() applies setValue() to each assignment, and shown() and
 * clickButton() both read button texts through caption(), so tests name buttons without their
 * access keys.
 */
#include "support/widget_drivers.h"

#include "core/text/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace denovka::test {

bool setValue(QWidget *window, const QString &name, const QString &value)
{
    auto *widget = window->findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(value);
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        // The text must be one of the list's items; otherwise the current item stays as it was.
        const int item = list->findText(value);
        if (item < 0) {
            return false;
        }
        list->setCurrentIndex(item);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        // The spin box keeps the number within its range: 150 in a box of 0 to 99 becomes 99. Text
        // that is no number counts as 0.
        spin->setValue(value.toInt());
    } else if (auto *date = qobject_cast<QDateEdit *>(widget)) {
        date->setDate(QDate::fromString(value, QStringLiteral("d.M.yyyy")));
    } else if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        time->setTime(QTime::fromString(value, QStringLiteral("H:mm:ss")));
    } else {
        return false;
    }
    return true;
}

bool setValues(QWidget *window, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        // Exactly one "=" is accepted: "a=b" gives two parts, "a=b=c" gives three and is refused,
        // and "a=" sets an empty value. Assignments made before a refused one stay in force.
        const QStringList parts = assignment.split(u'=');
        if (parts.size() != 2 || !setValue(window, parts[0], parts[1])) {
            return false;
        }
    }
    return true;
}

QString shown(QWidget *window, const QString &name)
{
    auto *widget = window->findChild<QWidget *>(name);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        return edit->text();
    }
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        return list->currentText();
    }
    // The base class of QSpinBox, QDateEdit and QTimeEdit, so one cast covers numbers, dates and
    // times, each as displayed with its prefix or format.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        return spin->text();
    }
    if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)) {
        return caption(widget);
    }
    // A marker with the name in it, so that a failed comparison tells which control was not found
    // or has a class not handled here.
    return QStringLiteral("<no control %1>").arg(name);
}

QStringList listItems(QWidget *window, const QString &name)
{
    QStringList items;
    if (auto *list = window->findChild<QComboBox *>(name)) {
        for (int i = 0; i < list->count(); ++i) {
            items.append(list->itemText(i));
        }
    }
    return items;
}

bool clickRadio(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QRadioButton *>(name);
    if (!button) {
        return false;
    }
    // Without a position the click would go to the widget's centre, which in a wide button with a
    // short caption may lie outside the part that reacts.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    return button->isChecked();
}

int checkedRadio(QWidget *window, const QString &group)
{
    // The numbers must run from 0 without a gap: among _0, _1 and _3 the search ends at the
    // missing _2 and never looks at _3.
    for (int number = 0;; ++number) {
        auto *button = window->findChild<QRadioButton *>(group + u'_' + QString::number(number));
        if (!button) {
            return -1;
        }
        if (button->isChecked()) {
            return number;
        }
    }
}

QString caption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        return withoutAccessKey(button->text());
    }
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        // Only a label that names a field reads its "&" as an access key.
        return label->buddy() ? withoutAccessKey(label->text()) : label->text();
    }
    return QString();
}

bool clickButton(QWidget *window, const QString &text)
{
    // The first button with the caption takes the click. True means that one was found; a disabled
    // button still ignores the click.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (caption(button) == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

void useProgramFont()
{
    // The substitute serves where the named font is not installed. The size is in points, so 8
    // comes to about 11 pixels at 96 dpi.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

} // namespace denovka::test
