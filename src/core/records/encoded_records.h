#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

namespace denovka {

// The bytes a list was last written as, kept from one write to the next, so that a write encodes
// only the records changed since the last one. They are the file's bytes in one piece with each
// row's place in it: thousands of small arrays would cost a header and an allocation apiece. The
// rows follow the list's own; a row without bytes is encoded at the next write, and after forget()
// every row is.
class EncodedRecords final
{
public:
    void forget();
    void added(qsizetype row);
    void changed(qsizetype row);
    void removed(qsizetype row);
    void moved(qsizetype from, qsizetype to);

    // The bytes of the whole list, record after record, the missing ones encoded by `encode`; kept
    // for the next write.
    template<class Record, class Encode>
    const QByteArray &of(const QList<Record> &records, Encode encode)
    {
        if (!m_known || m_rows.size() != records.size()) {
            m_rows = QList<Span>(records.size());
            m_known = true;
        }
        QByteArray bytes;
        bytes.reserve(m_bytes.size());
        for (qsizetype row = 0; row < records.size(); ++row) {
            Span &span = m_rows[row];
            const qsizetype offset = bytes.size();
            if (span.offset < 0) {
                bytes += encode(records.at(row));
            } else {
                bytes += QByteArrayView(m_bytes).sliced(span.offset, span.size);
            }
            span = Span{offset, bytes.size() - offset};
        }
        bytes.squeeze();
        m_bytes = std::move(bytes);
        return m_bytes;
    }

private:
    // A row's bytes in m_bytes; no offset for a row to be encoded.
    struct Span
    {
        qsizetype offset = -1;
        qsizetype size = 0;
    };

    QByteArray m_bytes;
    QList<Span> m_rows;
    // Whether m_rows follows the list row by row; before the first write it does not.
    bool m_known = false;
};

} // namespace denovka
