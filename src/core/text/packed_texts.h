#pragma once

#include <QByteArrayView>
#include <QString>

namespace denovka {

// Decodes many short Windows-1250 texts into shared blocks of a few kilobytes. Each text made here
// points into its block and holds a reference to it, so ten thousand names cost no allocation and
// header apiece; a text that is changed gets storage of its own as any shared QString does. A block
// lives as long as one of its texts.
class PackedTexts final
{
    Q_DISABLE_COPY_MOVE(PackedTexts)

public:
    PackedTexts() = default;
    ~PackedTexts() = default;

    QString decode(QByteArrayView windows1250);

private:
    QString m_block;
    // The block's characters, written through this pointer: m_block.data() would copy a shared block.
    char16_t *m_free = nullptr;
    qsizetype m_freeSize = 0;
};

} // namespace denovka
