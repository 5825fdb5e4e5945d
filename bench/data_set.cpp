/*
 * Builds the records for measuring a loaded program and writes them into its data files. Each
 * maker loops over an index and derives the fields from it by remainders, with no random source,
 * so changing a modulus changes what is measured. The dates count from the caller's day, and dates
 * and times are written as text in the caller's formats. makeDataSet gathers the lists and sorts
 * them by name, and writeDataSet saves the result file by file.
 */
#include "bench/data_set.h"

#include "core/app/data_files.h"
#include "core/records/record_files.h"
#include "core/records/record_order.h"
#include "core/tasks/repeat_code.h"

#include <QStringList>

namespace denovka::bench {

namespace {

const QStringList taskWords{
    QStringLiteral("Schůzka"),   QStringLiteral("Zavolat"), QStringLiteral("Koupit"), QStringLiteral("Zaplatit"),
    QStringLiteral("Očkování"),  QStringLiteral("Porada"),  QStringLiteral("Úklid"),  QStringLiteral("Žádost"),
    QStringLiteral("Přednáška"), QStringLiteral("Řidičák"), QStringLiteral("Čtení"),  QStringLiteral("Běh"),
    QStringLiteral("Ďáblice"),   QStringLiteral("Ťukání"),  QStringLiteral("Nákup"),  QStringLiteral("Kytky zalít"),
};
const QStringList anniversaryWords{
    QStringLiteral("Narozeniny"), QStringLiteral("Svatba"),    QStringLiteral("Výročí"), QStringLiteral("Jmeniny"),
    QStringLiteral("Promoce"),    QStringLiteral("Stěhování"), QStringLiteral("Křtiny"), QStringLiteral("Setkání"),
};
const QStringList planWords{
    QStringLiteral("Dovolená"), QStringLiteral("Stavba"),  QStringLiteral("Rekonstrukce"), QStringLiteral("Kurz"),
    QStringLiteral("Projekt"),  QStringLiteral("Zkoušky"), QStringLiteral("Lázně"),        QStringLiteral("Sezóna"),
};
const QStringList sentences{
    QStringLiteral("Nezapomeň přinést občanský průkaz a potvrzení o zaplacení."),
    QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."),
    QStringLiteral("Zkontrolovat účet, převést peníze a zavolat do banky kvůli hypotéce."),
    QStringLiteral("Vzít s sebou deštník – předpověď hlásí bouřky."),
    QStringLiteral("Šárka říkala, že přijde až po čtvrté hodině."),
    QStringLiteral("Koupit chléb, mléko, vejce, máslo a něco k večeři."),
};

QString numbered(const QStringList &words, int i)
{
    // The word wraps round but the index doesn't, so names within one list stay distinct: with 16
    // task words, 1 gives "Zavolat 1" and 17 gives "Zavolat 17". The list must not be empty and
    // the index not negative.
    return words[i % words.size()] + u' ' + QString::number(i);
}

QString sentence(int i)
{
    return sentences[i % sentences.size()];
}

// A yearly day that every month of the year has, so no code is damaged.
int dayInMonth(int i, int month)
{
    const int day = 1 + i % 31;
    // 28 exists in every month, February included: i = 30 gives day 31, which stays in January but
    // becomes 28 in April.
    return mimo_mesic(day, month) ? 28 : day;
}

QString taskWhen(int i, const QDate &today, const SystemFormats &formats)
{
    // The last digit of the index picks the kind of code, so the kinds keep fixed shares of the
    // list.
    switch (i % 10) {
    case 0:
    case 1:
    case 2:
        // The added 1 keeps the date after today: task 0 falls tomorrow, task 12 in 13 days.
        return formatDate(today.addDays(1 + i % 730), formats);
    case 3:
        return QStringLiteral("vzdy");
    case 4:
    case 5:
        return QString::number(i % 9);
    case 6:
        return QString::number(11 + i % 31);
    case 7:
        // Gives 101 to 131, 201 to 231 or 301 to 331; task 7 gets 208.
        return QString::number((1 + i % 3) * 100 + 1 + i % 31);
    default:
        break;
    }
    // The day comes from i / 12, so it moves on only after the month has gone through all twelve.
    // Task 8 gets month 9, day 1 and the code 1901; task 368 gets month 9, day 31 cut to 28, so
    // 1928.
    const int month = 1 + i % 12;
    return QString::number(1000 + month * 100 + dayInMonth(i / 12, month));
}

// Mostly whole minutes, as people set them, every seventh with seconds. The tasks of each type (i % 10)
// fill a thousand different minutes, so a minute holds about seven tasks of different types and
// its alerts are as many as a real list would give, not seven "every day" tasks at once.
QString taskTime(int i, const SystemFormats &formats)
{
    // 617 shares no factor with 1440, so the thousand tasks of one type never meet in a minute,
    // and 144 shifts each type by a tenth of a day. Task 21: 2 * 617 + 144 = 1378, which is 22:58,
    // and as a multiple of 7 it gets 273 % 60 = 33 seconds.
    const int minute = (i / 10 * 617 + i % 10 * 144) % (24 * 60);
    const int second = i % 7 == 0 ? (i * 13) % 60 : 0;
    return formatTime(QTime(minute / 60, minute % 60, second), formats);
}

// Day and month only, in the order and with the separator of the short date format.
QString dayAndMonth(const QDate &date, const SystemFormats &formats)
{
    const QString day = QString::number(date.day());
    const QString month = QString::number(date.month());
    const QChar separator = dateSeparator(formats);
    return dateOrder(formats) == DateOrder::DayMonthYear ? day + separator + month : month + separator + day;
}

TaskList makeTasks(const QDate &today, const SystemFormats &formats)
{
    TaskList tasks;
    tasks.reserve(taskCount);
    for (int i = 0; i < taskCount; ++i) {
        tasks.append(Upominka{numbered(taskWords, i), sentence(i), taskWhen(i, today, formats), taskTime(i, formats),
                              i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0")});
    }
    return tasks;
}

AnniversaryList makeAnniversaries(const QDate &today, const SystemFormats &formats)
{
    static const QStringList daysAhead{QStringLiteral("14"), QStringLiteral("7"), QStringLiteral("4"),
                                       QStringLiteral("3"),  QStringLiteral("2"), QStringLiteral("1"),
                                       QStringLiteral("0")};
    AnniversaryList anniversaries;
    anniversaries.reserve(anniversaryCount);
    for (int i = 0; i < anniversaryCount; ++i) {
        const QDate date = today.addDays(i % 700);
        // A yearly date loses its year in the text, so one 400 days ahead comes round after about
        // 35. One-off dates keep the year and start at index 7, so none lies in the past.
        const bool yearly = i % 10 < 7;
        anniversaries.append(RVyroci{
            numbered(anniversaryWords, i), sentence(i), yearly ? dayAndMonth(date, formats) : formatDate(date, formats),
            daysAhead[i % daysAhead.size()], yearly ? QStringLiteral("0") : QStringLiteral("1")});
    }
    return anniversaries;
}

PlanList makePlans(const QDate &today, const SystemFormats &formats)
{
    PlanList plans;
    plans.reserve(planCount);
    for (int i = 0; i < planCount; ++i) {
        // None has ended yet, so the start-up deletion of old records has nothing to ask about.
        const QDate first = today.addDays(i % 430 - 30);
        // The end is today + i % 430 + i % 60, so never before today: plan 0 began 30 days ago and
        // ends today.
        plans.append(RPlan{numbered(planWords, i), sentence(i), formatDate(first, formats),
                           formatDate(first.addDays(30 + i % 60), formats)});
    }
    return plans;
}

// Note blocks in the byte order of their titles: title, count, the text lines, an empty line.
QStringList makeNoteLines()
{
    QStringList lines;
    for (int i = 0; i < noteCount; ++i) {
        const int textLines = 1 + i % 5;
        // Padding to four digits makes byte order match number order; unpadded, 10 would come
        // before 2. The notes are not sorted later, so they rely on this.
        lines.append(QStringLiteral("Poznámka %1").arg(i, 4, 10, QLatin1Char('0')));
        // The count includes the closing empty line: note 2 has three text lines and writes 4.
        lines.append(QString::number(textLines + 1));
        for (int line = 0; line < textLines; ++line) {
            lines.append(sentence(i + line));
        }
        lines.append(QString());
    }
    return lines;
}

} // namespace

DataSet makeDataSet(const QDate &today, const SystemFormats &formats)
{
    DataSet set{makeTasks(today, formats), makeAnniversaries(today, formats), makePlans(today, formats),
                makeNoteLines()};
    const QCollator collator = nameCollator(formats);
    sortByName(set.tasks, collator);
    sortByName(set.anniversaries, collator);
    sortByName(set.plans, collator);
    return set;
}

bool writeDataSet(const QString &executablePath, const QDate &today, const SystemFormats &formats, QString *error)
{
    const DataSet set = makeDataSet(today, formats);
    const DataFiles files = DataFiles::forExecutable(executablePath);
    // Saving stops at the first failure; the files after it are not attempted, and those already
    // saved are not rolled back here.
    return saveTaskFile(files.tasks, set.tasks, error) &&
        saveAnniversaryFile(files.anniversaries, set.anniversaries, error) &&
        savePlanFile(files.plans, set.plans, error) && saveNotesFile(files.notes, set.noteLines, error);
}

} // namespace denovka::bench
