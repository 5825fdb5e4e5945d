/*
 * Checks the date and time patterns and the names that systemFormatsFromLocale takes from a
 * QLocale. The data-driven tests look at the pattern letters through unquoted and then, for rows
 * marked readable, format sample values and parse them back. Where no exact pattern is given, the
 * tests check properties such as a four-digit year or the absence of a time zone.
 */
#include "platform/locale_formats.h"

#include <QTest>

using denovka::SystemFormats;
using denovka::systemFormatsFromLocale;

namespace {

// The pattern letters outside quoted literals.
QString unquoted(const QString &format)
{
    // Each apostrophe switches the quoted state and is itself dropped, so "H 'h' mm" gives "H  mm"
    // with both blanks kept. A doubled apostrophe switches twice and leaves nothing behind.
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted) {
            out += c;
        }
    }
    return out;
}

} // namespace

class TestLocaleFormats : public QObject
{
    Q_OBJECT

private slots:
    void czechAndCLocaleUseCzechWindowsFormats_data();
    void czechAndCLocaleUseCzechWindowsFormats();
    void shortDateHasFourDigitYear_data();
    void shortDateHasFourDigitYear();
    void longTimeHasNoTimeZone_data();
    void longTimeHasNoTimeZone();
    void namesComeFromTheLocale();
};

void TestLocaleFormats::czechAndCLocaleUseCzechWindowsFormats_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("cs_CZ") << QLocale(QStringLiteral("cs_CZ"));
    QTest::newRow("C") << QLocale::c();
    // Qt treats this name as the C locale, so it must give the same Czech formats as the row
    // above.
    QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX"));
}

void TestLocaleFormats::czechAndCLocaleUseCzechWindowsFormats()
{
    QFETCH(QLocale, locale);
    const SystemFormats formats = systemFormatsFromLocale(locale);
    QCOMPARE(formats.shortDate, QStringLiteral("d.M.yyyy"));
    QCOMPARE(formats.longTime, QStringLiteral("H:mm:ss"));
    // The weekday names begin with Monday and end with Sunday.
    QCOMPARE(formats.weekdayNames.front(), QStringLiteral("pondělí"));
    QCOMPARE(formats.weekdayNames.back(), QStringLiteral("neděle"));
    // Months count from zero, so index 2 is March.
    QCOMPARE(formats.monthNames[2], QStringLiteral("březen"));
    QCOMPARE(formats.monthNames.back(), QStringLiteral("prosinec"));
    QCOMPARE(denovka::formatDate(QDate(2006, 12, 24), formats), QStringLiteral("24.12.2006"));
    // A single H writes the hour without a leading zero, while mm and ss pad to two digits:
    // 9:05:00.
    QCOMPARE(denovka::formatTime(QTime(9, 5, 0), formats), QStringLiteral("9:05:00"));
}

void TestLocaleFormats::shortDateHasFourDigitYear_data()
{
    QTest::addColumn<QLocale>("locale");
    // An empty string means that the exact pattern is not compared, only its properties.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<denovka::DateOrder>("order");
    // Whether parseDate can take back what formatDate writes in this locale.
    QTest::addColumn<bool>("readable");
    // Two-digit years in the locale's own short format.
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << QStringLiteral("M/d/yyyy")
                           << denovka::DateOrder::MonthDayYear << true;
    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << QStringLiteral("dd.MM.yyyy")
                           << denovka::DateOrder::DayMonthYear << true;
    // Four digits already: left as they are.
    QTest::newRow("sv_SE") << QLocale(QStringLiteral("sv_SE")) << QString() << denovka::DateOrder::YearMonthDay << true;
    QTest::newRow("ja_JP") << QLocale(QStringLiteral("ja_JP")) << QString() << denovka::DateOrder::YearMonthDay << true;
    // Year first with two digits.
    QTest::newRow("ko_KR") << QLocale(QStringLiteral("ko_KR")) << QString() << denovka::DateOrder::YearMonthDay << true;
    // A quoted literal after the year ("24.12.2006 г."); the lenient reader does not take such a suffix.
    QTest::newRow("bg_BG") << QLocale(QStringLiteral("bg_BG")) << QString() << denovka::DateOrder::DayMonthYear
                           << false;
}

void TestLocaleFormats::shortDateHasFourDigitYear()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QFETCH(denovka::DateOrder, order);
    QFETCH(bool, readable);
    const SystemFormats formats = systemFormatsFromLocale(locale);
    if (!expected.isEmpty()) {
        QCOMPARE(formats.shortDate, expected);
    }
    // This and the next check work together: "yyyy" plus a second "yy" would count six letters,
    // and two separate "yy" would count four but not contain "yyyy".
    QCOMPARE(unquoted(formats.shortDate).count(u'y'), 4);
    QVERIFY(unquoted(formats.shortDate).contains(QStringLiteral("yyyy")));
    // Looks at the raw pattern, so not even a quoted literal may stand before the year.
    if (order == denovka::DateOrder::YearMonthDay) {
        QVERIFY2(formats.shortDate.startsWith(QStringLiteral("yyyy")), qPrintable(formats.shortDate));
    }
    QCOMPARE(denovka::dateOrder(formats), order);

    if (!readable) {
        return;
    }
    // A fixed reference day for the parser keeps the result independent of the day the test runs.
    const QDate today(2024, 6, 15);
    // The samples cover a day above 12, a leap day and a date in the previous century. If day and
    // month were swapped, 5 January 1999 would come back as 1 May.
    for (const QDate date : {QDate(2006, 12, 24), QDate(2024, 2, 29), QDate(1999, 1, 5)}) {
        const QString text = denovka::formatDate(date, formats);
        QVERIFY2(text.contains(QString::number(date.year())), qPrintable(text));
        QCOMPARE(denovka::parseDate(text, formats, today), date);
    }
}

void TestLocaleFormats::longTimeHasNoTimeZone_data()
{
    QTest::addColumn<QLocale>("locale");
    // False ends the test after the pattern checks, without formatting and parsing times.
    QTest::addColumn<bool>("readable");
    // Zone after the time, before it, in brackets, and after a quoted literal.
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << true;
    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << true;
    QTest::newRow("es_ES") << QLocale(QStringLiteral("es_ES")) << true;
    QTest::newRow("zh_CN") << QLocale(QStringLiteral("zh_CN")) << false;
    QTest::newRow("zh_TW") << QLocale(QStringLiteral("zh_TW")) << false;
    // A quoted literal after the year ("24.12.2006 г."); the lenient reader does not take such a suffix.
    QTest::newRow("bg_BG") << QLocale(QStringLiteral("bg_BG")) << false;
}

void TestLocaleFormats::longTimeHasNoTimeZone()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, readable);
    const QString longTime = systemFormatsFromLocale(locale).longTime;
    const QString letters = unquoted(longTime);
    // In Qt patterns an unquoted t stands for the time zone; a t inside a literal is allowed,
    // hence the check on the unquoted letters.
    QVERIFY2(!letters.contains(u't'), qPrintable(longTime));
    // A zone in brackets must go together with them: "HH:mm:ss (t)" must not end up as "HH:mm:ss
    // ()".
    QVERIFY2(!letters.contains(QStringLiteral("()")) && !letters.contains(QStringLiteral("[]")), qPrintable(longTime));
    // Catches the blank that would remain if only the zone were cut from "HH:mm:ss t".
    QCOMPARE(longTime, longTime.trimmed());
    QVERIFY2(letters.contains(QStringLiteral("mm")) && letters.contains(QStringLiteral("ss")), qPrintable(longTime));

    if (!readable) {
        return;
    }
    const SystemFormats formats = systemFormatsFromLocale(locale);
    // Midnight and noon both show hour 12 on a 12-hour clock, so only the AM or PM text tells them
    // apart when the time is read back; 9:05:07 covers single digits.
    for (const QTime time : {QTime(0, 0, 0), QTime(9, 5, 7), QTime(12, 0, 0), QTime(12, 30, 0), QTime(23, 59, 59)}) {
        const QString text = denovka::formatTime(time, formats);
        QCOMPARE(denovka::parseTime(text, formats), time);
    }
}

void TestLocaleFormats::namesComeFromTheLocale()
{
    const SystemFormats german = systemFormatsFromLocale(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(german.weekdayNames.front(), QStringLiteral("Montag"));
    QCOMPARE(german.weekdayNames.back(), QStringLiteral("Sonntag"));
    // The dot belongs to the short German name and must be kept.
    QCOMPARE(german.shortWeekdayNames.front(), QStringLiteral("Mo."));
    QCOMPARE(german.shortWeekdayNames.back(), QStringLiteral("So."));
    QCOMPARE(german.monthNames.front(), QStringLiteral("Januar"));
    QCOMPARE(german.monthNames[2], QStringLiteral("März"));

    // Nominative month names where the language distinguishes them from the genitive.
    const SystemFormats polish = systemFormatsFromLocale(QLocale(QStringLiteral("pl_PL")));
    // The genitive, used inside a date, would be "marca".
    QCOMPARE(polish.monthNames[2], QStringLiteral("marzec"));

    const SystemFormats american = systemFormatsFromLocale(QLocale(QStringLiteral("en_US")));
    // The texts for a 12-hour clock come from the locale as well.
    QCOMPARE(american.amText, QStringLiteral("AM"));
    QCOMPARE(american.pmText, QStringLiteral("PM"));
}

QTEST_GUILESS_MAIN(TestLocaleFormats)
#include "test_locale_formats.moc"
