// Writes the benchmark's data set beside an executable: make_data_set <executable path>.
// The records are written in the formats of a Czech system, which the C locale shares.
#include "bench/data_set.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_data_set <executable path>\n");
        return 2;
    }
    QString error;
    if (!denovka::bench::writeDataSet(arguments[1], QDate::currentDate(), denovka::SystemFormats::czech(), &error)) {
        std::fprintf(stderr, "make_data_set: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
