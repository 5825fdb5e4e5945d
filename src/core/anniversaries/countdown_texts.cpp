/*
 * Builds the Czech wording of the countdown panel from plain values and keeps no state. The text
 * line depends on birthdayAge(), which decides whether a record's text is a year of birth; the
 * title line takes its noun from dayWord().
 */
#include "core/anniversaries/countdown_texts.h"

namespace denovka {

namespace {

// Years of birth are taken from this year on; earlier numbers are plain text.
constexpr int earliestBirthYear = 1851;

// Only 0 to 9 pass, so a sign or an inner blank, as in "+1980", makes the text plain text before
// toInt() could accept it. Empty text needs its own test, as the loop alone would let it through.
bool isDecimalDigits(QStringView text)
{
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

} // namespace

QString dayWord(qint64 days)
{
    if (days == 1) {
        return QStringLiteral("den");
    }
    if (days >= 2 && days <= 4) {
        return QStringLiteral("dny");
    }
    return QStringLiteral("dnů");
}

QString countdownTitle(const QString &name, int remainingDays)
{
    if (remainingDays == 0) {
        return QStringLiteral("Výročí ") + quoted(name) + QStringLiteral(" je aktuální již dnes!");
    }
    return QStringLiteral("Výročí ") + quoted(name) + QStringLiteral(" nastane za ") + QString::number(remainingDays) +
        u' ' + dayWord(remainingDays);
}

std::optional<int> birthdayAge(const QString &text, int occurrenceYear)
{
    const QStringView number = QStringView(text).trimmed();
    if (!isDecimalDigits(number)) {
        return std::nullopt;
    }
    bool ok = false;
    const int year = number.toInt(&ok);
    // ok is false for a run of digits too long for an int. A year equal to the occurrence year is
    // refused, so an age is at least 1: 1980 with an occurrence in 2008 gives 28, 2008 gives
    // nothing.
    if (!ok || year < earliestBirthYear || year >= occurrenceYear) {
        return std::nullopt;
    }
    return occurrenceYear - year;
}

QString countdownTextLine(const QString &text, int occurrenceYear)
{
    if (const std::optional<int> age = birthdayAge(text, occurrenceYear)) {
        return QStringLiteral("Text záznamu: Oslavenec slaví ") + QString::number(*age) +
            QStringLiteral(". narozeniny");
    }
    return QStringLiteral("Text záznamu: ") + text;
}

QString anniversaryPositionHint(qsizetype position, qsizetype count)
{
    return QStringLiteral("Je zobrazeno výročí číslo ") + QString::number(position) + QStringLiteral(" z ") +
        QString::number(count);
}

QString noCurrentAnniversaryCaption()
{
    return QStringLiteral("Žádné výročí není aktuální");
}

QString planLinkText()
{
    return QStringLiteral("Přepnout do panelu plánovače pro zobrazení aktuálních plánů");
}

QString previousAnniversaryHint()
{
    return QStringLiteral("Předchozí výročí");
}

QString nextAnniversaryHint()
{
    return QStringLiteral("Další výročí");
}

QString anniversaryListHint()
{
    return QStringLiteral("Výročí řazena dle abecedy");
}

} // namespace denovka
