/*
 * Translates between the controls of an anniversary dialog and the record that is stored, and
 * supplies the dialog's fixed Czech texts. A stored record enters through formFromAnniversary()
 * and leaves through anniversaryFromForm(); both convert the days-ahead value by the same table,
 * so a position and its number of days map back onto each other. Nothing is kept between calls:
 * today's date and the system formats are passed in.
 */
#include "core/anniversaries/anniversary_form.h"

#include "core/anniversaries/anniversary_dates.h"
#include "core/anniversaries/yearless_format.h"

#include <array>

namespace denovka {

namespace {

// The index is the list position, so the order must match daysAheadItems(); a change to one
// without the other would store a different number of days than the user picked.
constexpr std::array listDays{14, 7, 4, 3, 2, 1, 0};
// Serves both as the position in usageItems() and as the number written to the record for a
// one-off anniversary.
constexpr int oneYearOnly = 1;

QDate withoutLeapDay(const QDate &day)
{
    return day.month() == 2 && day.day() == 29 ? QDate(day.year(), 2, 28) : day;
}

} // namespace

int anniversaryNameLimit(AnniversaryDialog dialog)
{
    return dialog == AnniversaryDialog::New ? newAnniversaryNameLimit : editAnniversaryNameLimit;
}

QStringList daysAheadItems()
{
    return {QStringLiteral("2 týdny"),
            QStringLiteral("Týden"),
            QStringLiteral("4 dny"),
            QStringLiteral("3 dny"),
            QStringLiteral("2 dny"),
            QStringLiteral("1 den"),
            QStringLiteral("Jen v aktuální den")};
}

int daysForPosition(int position)
{
    // The lower bound is tested before the cast to std::size_t, where -1 would turn into a huge
    // index.
    return position >= 0 && position < int(listDays.size()) ? listDays[std::size_t(position)] : 0;
}

int positionForDays(const QString &daysAhead)
{
    bool ok = false;
    const int days = QStringView(daysAhead).trimmed().toInt(&ok);
    // A failed toInt() leaves 0 in days, which would match the last position; testing ok in the
    // loop condition keeps such text at position 0.
    for (std::size_t position = 0; ok && position < listDays.size(); ++position) {
        if (listDays[position] == days) {
            return int(position);
        }
    }
    return 0;
}

QString usageGroupTitle()
{
    return QStringLiteral("Typ použití");
}

QStringList usageItems()
{
    return {QStringLiteral("Používat každoročně"), QStringLiteral("Použít jen v daný rok")};
}

QString birthYearExplanation()
{
    return QStringLiteral("(Pokud zadáte jako Text výročí nějaké číslo v rozmezí 1850 až 2010, bude toto bráno jako "
                          "rok narození a potom jako text při upozornění před tímto výročím bude zobrazováno, "
                          "kolikáte narozeniny oslavenec slaví - více informací ve FAQ)");
}

bool needsPastQuestion(const AnniversaryForm &form, const QDate &today)
{
    // A day equal to today does not count as past, and a yearly anniversary never asks.
    return form.usage == oneYearOnly && form.day < today;
}

QString pastAnniversaryTitle()
{
    return QStringLiteral("Zastaralý záznam");
}

QString pastAnniversaryQuestion()
{
    return QStringLiteral("Zadaný záznam již v minulosti proběhl. Chcete pokračovat?");
}

RVyroci anniversaryFromForm(const AnniversaryForm &form, AnniversaryDialog dialog, const SystemFormats &formats)
{
    const bool yearly = form.usage != oneYearOnly;
    const auto dateText = [&](const QDate &day) {
        return yearly ? formatYearless(day, formats) : formatDate(day, formats);
    };
    // Only a yearly day is moved off 29 February; a one-off day keeps it, so for one-off records
    // the fallback below is the same text in both dialogs.
    const QString stored = dateText(yearly ? withoutLeapDay(form.day) : form.day);
    const QString fallback = dialog == AnniversaryDialog::New ? dateText(form.day) : stored;
    return RVyroci{
        form.name.isEmpty() ? fallback : form.name,
        form.text.isEmpty() ? fallback : form.text,
        stored,
        QString::number(daysForPosition(form.daysAheadPosition)),
        QString::number(yearly ? 0 : oneYearOnly),
    };
}

AnniversaryForm formFromAnniversary(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today)
{
    return AnniversaryForm{
        anniversary.name,
        anniversary.text,
        anniversaryDay(anniversary, formats, today).value_or(today),
        positionForDays(anniversary.days_ahead),
        isYearly(anniversary) ? 0 : oneYearOnly,
    };
}

} // namespace denovka
