#include "core/text/packed_texts.h"

#include "core/text/windows1250.h"

namespace denovka {

namespace {

constexpr qsizetype blockSize = 4096;
// Longer texts are rare: they get their own storage rather than leave much of a block unused.
constexpr qsizetype longestPacked = blockSize / 8;

} // namespace

QString PackedTexts::decode(QByteArrayView windows1250)
{
    const qsizetype size = windows1250.size();
    if (size == 0 || size > longestPacked) {
        return decodeWindows1250(windows1250);
    }
    // Each text is ended by a null character, as QString::utf16() expects of its storage.
    if (m_freeSize < size + 1) {
        m_block = QString(blockSize, Qt::Uninitialized);
        m_free = reinterpret_cast<char16_t *>(m_block.data());
        m_freeSize = blockSize;
    }
    decodeWindows1250(windows1250, m_free);
    m_free[size] = u'\0';
    QStringPrivate &block = m_block.data_ptr();
    block.d_ptr()->ref();
    QString text(QStringPrivate(block.d_ptr(), m_free, size));
    m_free += size + 1;
    m_freeSize -= size + 1;
    return text;
}

} // namespace denovka
