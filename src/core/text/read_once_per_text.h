#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace denovka {

// What a pass over many records reads out of one of their texts, read once per distinct text.
// Equal texts of a loaded file share their storage (dates, times and codes repeat by thousands), so a
// text is known here by where its characters are: a lookup hashes a pointer, not the characters. The
// cache holds a reference to each text it saw, so that storage cannot go and come back with other
// characters while it lives; equal texts that do not share storage are merely read again.
template<class Value>
class ReadOncePerText final
{
public:
    template<class Read>
    const Value &operator()(const QString &text, Read read)
    {
        const Key key{text};
        auto found = m_values.find(key);
        if (found == m_values.end()) {
            found = m_values.emplace(key, read(text)).first;
        }
        return found->second;
    }

private:
    struct Key
    {
        QString text;

        bool operator==(const Key &other) const
        {
            return text.constData() == other.text.constData() && text.size() == other.text.size();
        }
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const noexcept
        {
            return std::hash<const void *>{}(key.text.constData()) ^ std::size_t(key.text.size());
        }
    };

    std::unordered_map<Key, Value, KeyHash> m_values;
};

} // namespace denovka
