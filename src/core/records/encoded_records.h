#pragma once

#include <QByteArray>
#include <QList>

namespace denovka {

// The bytes each record of a list is written as, kept from one write to the next, so that a write
// encodes only the records changed since the last one. The rows follow the list's own; a row
// without bytes is encoded at the next write, and after forget() every row is.
class EncodedRecords final
{
public:
    void forget();
    void added(qsizetype row);
    void changed(qsizetype row);
    void removed(qsizetype row);
    void moved(qsizetype from, qsizetype to);

    // The bytes of every record, the missing ones encoded by `encode` and kept.
    template<class Record, class Encode>
    const QList<QByteArray> &of(const QList<Record> &records, Encode encode)
    {
        if (!m_known || m_rows.size() != records.size()) {
            m_rows = QList<QByteArray>(records.size());
            m_known = true;
        }
        for (qsizetype row = 0; row < records.size(); ++row) {
            if (m_rows.at(row).isNull()) {
                m_rows[row] = encode(records.at(row));
            }
        }
        return m_rows;
    }

private:
    QList<QByteArray> m_rows;
    // Whether m_rows follows the list row by row; before the first write it does not.
    bool m_known = false;
};

} // namespace denovka
