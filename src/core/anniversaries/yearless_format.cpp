#include "core/anniversaries/yearless_format.h"

namespace denovka {

namespace {

// The first field of `letter` that is a number (one or two letters), as it is written in the
// pattern; a lone letter where the pattern has none.
QString numericField(QStringView pattern, QChar letter)
{
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != letter) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < pattern.size() && pattern[end] == letter) {
            ++end;
        }
        if (end - i <= 2) {
            return pattern.sliced(i, end - i).toString();
        }
        i = end;
    }
    return QString(letter);
}

} // namespace

QString yearlessFormat(const SystemFormats &formats)
{
    const QString day = numericField(formats.shortDate, u'd');
    const QString month = numericField(formats.shortDate, u'M');
    const QChar separator = dateSeparator(formats);
    return dateOrder(formats) == DateOrder::DayMonthYear ? day + separator + month : month + separator + day;
}

QString formatYearless(const QDate &date, const SystemFormats &formats)
{
    SystemFormats yearless = formats;
    yearless.shortDate = yearlessFormat(formats);
    return formatDate(date, yearless);
}

} // namespace denovka
