#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace denovka::test {

// Empty when each value named shows in the window and stands on its caption's line, 6 pixels right
// of every label left of it there (its caption); otherwise what is wrong.
QString captionFault(const QWidget *details, const QList<const char *> &values);

} // namespace denovka::test
