/*
 * Builds the Czech one-line summary of a sync: four counts that are there even when zero, then a
 * clause each for conflicts, unsynced events and failures if there were some.
 */
#include "core/sync/sync_report.h"

namespace denovka {

QString syncSummaryText(const SyncReport &report)
{
    QString text = QStringLiteral("Synchronizováno: odesláno %1, přijato %2, smazáno zde %3, smazáno na serveru %4")
                       .arg(report.sent)
                       .arg(report.received)
                       .arg(report.removedHere)
                       .arg(report.removedThere);
    if (!report.conflicts.isEmpty()) {
        // The names go in last, so a "%1" inside a record's name is not taken for a place marker.
        text += QStringLiteral("; změněno na obou stranách %1 (ponechána kopie: %2)")
                    .arg(report.conflicts.size())
                    .arg(report.conflicts.join(QStringLiteral(", ")));
    }
    if (!report.unsynced.isEmpty()) {
        text += QStringLiteral("; nesynchronizováno %1").arg(report.unsynced.size());
    }
    if (report.failed > 0) {
        text += QStringLiteral("; nedokončeno %1 (příště znovu)").arg(report.failed);
    }
    return text + u'.';
}

} // namespace denovka
