#pragma once

#include <QString>

class QFileDevice;

namespace denovka {

// The program's own Czech reason for a system error number, shown in place of the system's text,
// which under the C locale is English.
QString systemErrorText(int errorNumber);

// The Czech reason why an operation on the file failed. Qt words the system's error itself
// ("Cannot open destination file: Permission denied"), so the reason is found by the system's
// text at its end, or else by the kind of the device's error.
QString fileErrorText(const QFileDevice &file);

} // namespace denovka
