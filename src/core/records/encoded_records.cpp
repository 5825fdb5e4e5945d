/*
 * Keeps the row list in step with edits of the record list, so that of() encodes only rows without
 * an offset; until a write has filled it, edits are ignored.
 */
#include "core/records/encoded_records.h"

namespace denovka {

void EncodedRecords::forget()
{
    m_rows.clear();
    m_bytes.clear();
    m_known = false;
}

void EncodedRecords::added(qsizetype row)
{
    if (m_known) {
        m_rows.insert(row, Span());
    }
}

void EncodedRecords::changed(qsizetype row)
{
    if (m_known) {
        m_rows[row] = Span();
    }
}

void EncodedRecords::removed(qsizetype row)
{
    if (m_known) {
        m_rows.removeAt(row);
    }
}

void EncodedRecords::moved(qsizetype from, qsizetype to)
{
    if (m_known && from != to) {
        m_rows.move(from, to);
    }
}

} // namespace denovka
