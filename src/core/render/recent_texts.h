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
        // The text asked for last first: labels come in runs ("1" then "2", a caption each).
        if (m_entries[m_last].filled && m_entries[m_last].known == text)
            return m_entries[m_last].shared;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].filled && m_entries[i].known == text) {
                m_last = i;
                return m_entries[i].shared;
            }
        }
        m_last = m_next;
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
    // A tree of captions, decimals and fractions shows about five texts in turn.
    std::array<Entry, 8> m_entries;
    std::size_t m_next = 0;
    std::size_t m_last = 0;
};

}  // namespace zkr
