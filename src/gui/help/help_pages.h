#pragma once

#include <QList>
#include <QStringList>

namespace denovka {

// One tab of the help window: its caption, its heading and its paragraphs.
struct HelpPage
{
    QString tab;
    QString heading;
    QStringList paragraphs;
};

// The ten tabs in their order, one for each function of the program. The window adds the two
// links: the author's e-mail address under the first page, the tutorial under the last.
QList<HelpPage> helpPages();

} // namespace denovka
