#pragma once

#include <QString>

#include <array>
#include <string>

namespace zkr {

// The texts converted to QString last: a diagram repeats a few texts ("Outcome", "1", "2")
// over and over, and a shared QString costs no allocation, neither now nor when it goes.
class RecentTexts {
public:
    const QString &of(const std::string &text)
    {
        for (const Entry &entry : m_entries) {
            if (entry.filled && entry.known == text)
                return entry.shared;
        }
        Entry &entry = m_entries[m_next];
        m_next = (m_next + 1) % m_entries.size();
        entry.known = text;
        entry.shared = QString::fromStdString(text);
        entry.filled = true;
        return entry.shared;
    }

private:
    struct Entry {
        std::string known;
        QString shared;
        bool filled = false;
    };
    std::array<Entry, 4> m_entries;
    std::size_t m_next = 0;
};

}  // namespace zkr
