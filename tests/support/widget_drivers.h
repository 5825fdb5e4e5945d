#pragma once

#include <QStringList>

class QWidget;

namespace denovka::test {

// Drive a window's controls as a user leaves them, each control found by its object name.

// A line edit's text, a list's item by its text, a spin box's number, a date as d.M.yyyy, a time
// as H:mm:ss. False when there is no such control, or no such item in the list.
bool setValue(QWidget *window, const QString &name, const QString &value);
// "name=value" assignments, in order; false at the first that cannot be made.
bool setValues(QWidget *window, const QStringList &assignments);

// What a control shows: a line edit's text, a label's or button's caption, a list's current item,
// a spin box's text.
QString shown(QWidget *window, const QString &name);
// Every item of a list, in order; empty when there is no such list.
QStringList listItems(QWidget *window, const QString &name);

// Clicks a radio button on its indicator, where every style draws it; whether it is checked then.
bool clickRadio(QWidget *window, const QString &name);
// The number of the checked button among those named <group>_0, <group>_1, ...; -1 when none is.
int checkedRadio(QWidget *window, const QString &group);

// A button's or label's caption as it reads on screen: without the "&" of its access key.
QString caption(const QWidget *control);

// Clicks the push button that has the caption; false when there is none.
bool clickButton(QWidget *window, const QString &text);

// The font the program draws its windows in, so sizes and cut texts are measured as they show.
void useProgramFont();

} // namespace denovka::test
