#pragma once

#include <QString>
#include <QTextStream>

namespace denovka {

// `denovka --sync`: one sync of the records beside the executable with the stored set-up, without
// a window. The password comes from `passwordInput` when given (`--password-stdin`). Prints the
// one-line summary to `out` and what went wrong, in Czech, to `errors`; returns the exit code:
// 0 done, 1 failed (nothing half-done is kept), 2 not set up or no password, 3 the program runs.
int syncCommand(const QString &executablePath, QTextStream *passwordInput, QTextStream &out, QTextStream &errors);

} // namespace denovka
