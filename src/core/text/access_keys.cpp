/*
 * Hands out keyboard access keys, marked by "&" in the caption, so that captions shown together
 * don't compete for a letter. Keys already present are collected first, then each caption without
 * one is given a free letter in list order, so earlier captions choose first.
 */
#include "core/text/access_keys.h"

#include <QSet>

namespace denovka {

namespace {

// Keys are compared in lower case: "S" and "s" are the same key.
QChar keyOf(QChar letter)
{
    return letter.toLower();
}

bool mayBeKey(QChar character)
{
    return character.isLetterOrNumber();
}

// Where a caption's key would go: a free word start first, then any free letter.
qsizetype freeKeyPosition(const QString &caption, const QSet<QChar> &taken)
{
    // The second pass looks at every position again, without the word-start condition.
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
            if ((wordStart || !wordStartsOnly) && mayBeKey(caption.at(i)) && !taken.contains(keyOf(caption.at(i)))) {
                return i;
            }
        }
    }
    return -1;
}

} // namespace

QChar accessKeyOf(const QString &caption)
{
    // Stops one short of the end, so a lone "&" as the last character is no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            continue;
        }
        if (caption.at(i + 1) != QLatin1Char('&')) {
            return caption.at(i + 1);
        }
        ++i; // "&&" is an ampersand shown as it is
    }
    return QChar();
}

QStringList withAccessKeys(const QStringList &captions)
{
    QSet<QChar> taken;
    // Done for all captions before any key is given, or an early caption could take the key a
    // later one already has.
    for (const QString &caption : captions) {
        if (const QChar key = accessKeyOf(caption); !key.isNull()) {
            taken.insert(keyOf(key));
        }
    }
    QStringList result;
    result.reserve(captions.size());
    for (const QString &caption : captions) {
        const qsizetype at =
            caption == QLatin1String("-") || !accessKeyOf(caption).isNull() ? -1 : freeKeyPosition(caption, taken);
        if (at < 0) {
            result.append(caption);
            continue;
        }
        // For "Smazat" and "Storno" the first takes s; the second finds its only word start taken
        // and becomes "S&torno".
        taken.insert(keyOf(caption.at(at)));
        QString keyed = caption;
        keyed.insert(at, QLatin1Char('&'));
        result.append(keyed);
    }
    return result;
}

QString withoutAccessKey(QString caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            caption.remove(i, 1); // the character after it stays, an "&" of "&&" too
        }
    }
    return caption;
}

} // namespace denovka
