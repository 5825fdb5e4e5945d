#pragma once

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace denovka {

// Makes a field whose text ends in a Windows-1250 file refuse, as it is typed or pasted, what the
// file cannot hold: such characters are left out (the rest stays) with a beep and a short hint,
// and a one-line field turns pasted line breaks into spaces at once.
void restrictToWindows1250(QLineEdit *field);
void restrictToWindows1250(QPlainTextEdit *field);

// The hint shown when characters were left out.
const QString &refusedCharactersHint();

} // namespace denovka
