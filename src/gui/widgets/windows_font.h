#pragma once

#include <QFont>

namespace denovka {

// The family that shows a Windows face here: the face itself where it is installed, else its
// metric-compatible stand-in (Liberation, installed with the program), else DejaVu, else the name
// as given for the font system to match. Naming an installed family spares the font system a
// search for every new size and weight.
QString installedFamily(const QString &windowsFamily);

// A font of a Windows face in points.
QFont windowsFont(const QString &windowsFamily, int pointSize, bool bold = false);
// Times New Roman, the face of the windows' captions and details.
QFont timesFont(int pointSize, bool bold = false);

} // namespace denovka
