#pragma once

#include <QStringList>

namespace denovka {

// The access key of a caption: the letter after its single "&", or a null character.
QChar accessKeyOf(const QString &caption);

// Gives the captions of one menu or one dialog access keys that no two of them share. A caption
// that has one keeps it; the others take the first free letter that starts a word, else any free
// letter or digit. Separators ("-"), empty captions and captions with no free letter stay as they are.
QStringList withAccessKeys(const QStringList &captions);

// A caption as it reads without its access key.
QString withoutAccessKey(QString caption);

} // namespace denovka
