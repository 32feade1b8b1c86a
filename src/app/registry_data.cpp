/*
 * Holds registry keys and their string values in memory and converts them to and from a line-based
 * text. Keys are stored under their case-folded path, while each Key retains the path as it was
 * first spelt, so lookups ignore case but the text shows the original spelling. Lookups normalize
 * and fold the path first, and setValue() creates missing keys through createKey(). toText()
 * writes with quoted() and keyLine(); fromText() undoes them with unquote() and pathOfKeyLine()
 * and builds its result through createKey() and setValue(), so the same merging rules apply to a
 * text that is read.
 */
#include "registry_data.h"

#include <QString>
#include <QStringDecoder>

#include <sstream>

namespace zkr {

namespace {

// Names compare as the registry does, without regard to case. A name that is not valid UTF-8
// folds only its ASCII letters, so two different byte strings never meet by accident.
std::string folded(const std::string &text)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call, so truncated UTF-8 also takes the ASCII path below.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!decoder.hasError())
        return decoded.toCaseFolded().toStdString();
    std::string out = text;
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

bool sameName(const std::string &a, const std::string &b)
{
    return a == b || folded(a) == folded(b);
}

// Empty parts are dropped, so leading, trailing and doubled separators don't matter: "\A\\B\"
// gives "A" and "B".
std::vector<std::string> splitPath(const std::string &path)
{
    std::vector<std::string> names;
    std::string current;
    for (char c : path) {
        if (c == '\\') {
            if (!current.empty())
                names.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        names.push_back(current);
    return names;
}

const char kHex[] = "0123456789ABCDEF";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

// Control characters are escaped, line breaks included, so a quoted text stays on one line, which
// fromText() depends on. Bytes from 0x80 up pass unchanged, which leaves UTF-8 readable.
std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (char ch : text) {
        // Without the cast a byte above 0x7f could be negative where char is signed, and
        // isControl() and the shifts work on the unsigned value. Byte 0x1B gives the digits 1 and
        // B, hence \x1B.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (isControl(c)) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

// Reads a quoted text starting at pos (which must hold the opening quote); pos ends past the
// closing quote. Nothing when the quote is not closed.
std::optional<std::string> unquote(const std::string &line, size_t &pos)
{
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    std::string out;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size())
            return std::nullopt;
        const char e = line[pos];
        switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            // Both digits are bounds-checked, so a text ending in the middle of an escape is
            // refused. For \x1B the result is 1 * 16 + 11 = 27; pos then stops on the last digit
            // and the loop steps past it.
            const int hi = pos + 1 < line.size() ? hexDigit(line[pos + 1]) : -1;
            const int lo = pos + 2 < line.size() ? hexDigit(line[pos + 2]) : -1;
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            pos += 2;
            break;
        }
        default: out += e;  // \\ and \" and anything unknown stand for themselves
        }
    }
    return std::nullopt;
}

// The percent sign is escaped too, because it introduces the escapes: "50%" becomes "[50%25]". A
// closing bracket needs no escape, since the reader takes only the last character of the line as
// the end.
std::string keyLine(const std::string &path)
{
    std::string out = "[";
    for (char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (isControl(c) || c == '%') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    out += ']';
    return out;
}

std::optional<std::string> pathOfKeyLine(const std::string &line)
{
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        if (line[i] != '%') {
            out += line[i];
            continue;
        }
        // The limits keep both digits in front of the closing bracket, so "[A%2]" is refused
        // rather than reading the bracket as a digit.
        const int hi = i + 2 < line.size() ? hexDigit(line[i + 1]) : -1;
        const int lo = i + 3 < line.size() ? hexDigit(line[i + 2]) : -1;
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

}  // namespace

std::string RegistryData::normalizedPath(const std::string &path)
{
    std::string out;
    for (const auto &name : splitPath(path)) {
        if (!out.empty())
            out += '\\';
        out += name;
    }
    return out;
}

RegistryData::Key *RegistryData::findKey(const std::string &path)
{
    const auto it = keys_.find(folded(normalizedPath(path)));
    return it == keys_.end() ? nullptr : &it->second;
}

const RegistryData::Key *RegistryData::findKey(const std::string &path) const
{
    const auto it = keys_.find(folded(normalizedPath(path)));
    return it == keys_.end() ? nullptr : &it->second;
}

bool RegistryData::hasKey(const std::string &path) const
{
    return findKey(path) != nullptr;
}

void RegistryData::createKey(const std::string &path)
{
    // Each level keeps the spelling of its parent, so "zkr.document\Shell" made under an
    // existing "ZKR.Document" lands in it.
    std::string spelt;
    std::string foldedPath;
    for (const auto &name : splitPath(path)) {
        const std::string foldedName = folded(name);
        foldedPath += foldedPath.empty() ? foldedName : "\\" + foldedName;
        // Missing parents are created on the way: "A\B\C" in an empty store adds the keys "A",
        // "A\B" and "A\B\C". An empty path runs no round and adds nothing.
        auto it = keys_.find(foldedPath);
        if (it == keys_.end()) {
            const std::string newPath = spelt.empty() ? name : spelt + "\\" + name;
            it = keys_.emplace(foldedPath, Key{newPath, {}}).first;
        }
        // Taking the stored path, not the given name, is what hands an existing parent's spelling
        // down to new children.
        spelt = it->second.path;
    }
}

bool RegistryData::deleteKey(const std::string &path)
{
    const std::string foldedPath = folded(normalizedPath(path));
    if (foldedPath.empty() || !keys_.count(foldedPath))
        return false;
    // The separator at the end limits the match to real subkeys: deleting "app" removes "app\x"
    // but leaves "apple" alone.
    const std::string prefix = foldedPath + "\\";
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (it->first == foldedPath || it->first.compare(0, prefix.size(), prefix) == 0)
            it = keys_.erase(it);
        else
            ++it;
    }
    return true;
}

// A missing key and a missing value give the same empty result; a value that exists with empty
// data gives an empty string.
std::optional<std::string> RegistryData::value(const std::string &path, const std::string &name) const
{
    const Key *key = findKey(path);
    if (!key)
        return std::nullopt;
    for (const auto &v : key->values) {
        if (sameName(v.name, name))
            return v.data;
    }
    return std::nullopt;
}

void RegistryData::setValue(const std::string &path, const std::string &name, const std::string &data)
{
    createKey(path);
    Key *key = findKey(path);
    if (!key)
        return;  // an empty path names no key
    for (auto &v : key->values) {
        // An existing value keeps its place and the spelling of its name; only the data is
        // replaced. New values go to the end, so the list stays in the order of first setting.
        if (sameName(v.name, name)) {
            v.data = data;
            return;
        }
    }
    key->values.push_back({name, data});
}

// The pointers lead into this object's own map, so they must not be used after their key is
// deleted or the object is gone.
std::vector<const RegistryData::Key *> RegistryData::keys() const
{
    std::vector<const Key *> out;
    for (const auto &[foldedPath, key] : keys_)
        out.push_back(&key);
    return out;
}

std::string RegistryData::toText() const
{
    std::string text = "; Zelkora settings store: registry keys and their string values.\n";
    for (const auto &[foldedPath, key] : keys_) {
        text += '\n';
        text += keyLine(key.path);
        text += '\n';
        for (const auto &v : key.values) {
            // The bare @ stands for the empty name. A value really named "@" is written in quotes,
            // so the two stay apart when read back.
            text += v.name.empty() ? std::string("@") : quoted(v.name);
            text += '=';
            text += quoted(v.data);
            text += '\n';
        }
    }
    return text;
}

// Reads what it can: a line that doesn't parse is left out and the rest is still used. The caller
// learns of this only through whole, which may be null and is set to false if anything was
// skipped.
RegistryData RegistryData::fromText(const std::string &text, bool *whole)
{
    bool skipped = text.find('\0') != std::string::npos;  // no line of the text form holds one
    RegistryData data;
    std::optional<std::string> currentKey;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // A bad key line also clears the current key, so the values after it are skipped
            // instead of landing in the key before it.
            currentKey = pathOfKeyLine(line);
            if (currentKey) {
                if (normalizedPath(*currentKey).empty())
                    currentKey.reset();
                else
                    data.createKey(*currentKey);
            }
            skipped = skipped || !currentKey;
            continue;
        }
        if (!currentKey) {
            skipped = true;
            continue;
        }
        size_t pos = 0;
        std::optional<std::string> name;
        if (line.front() == '@') {
            name = std::string();
            pos = 1;
        } else {
            name = unquote(line, pos);
        }
        // The equals sign must follow the name directly; a space between them makes the line count
        // as skipped.
        if (!name || pos >= line.size() || line[pos] != '=') {
            skipped = true;
            continue;
        }
        ++pos;
        const auto value = unquote(line, pos);
        // Anything after the closing quote, even a space, rejects the line.
        if (!value || pos != line.size()) {
            skipped = true;
            continue;
        }
        // When a name occurs twice in a key, also in different case, the later data wins. Repeated
        // key lines add to the same key.
        data.setValue(*currentKey, *name, *value);
    }
    if (whole)
        *whole = !skipped;
    return data;
}

// Stricter than lookup: the spelling of paths and names and the order of values must match, so two
// stores that answer every lookup alike can still differ. With equal key counts, checking the keys
// of one side is enough.
bool RegistryData::operator==(const RegistryData &other) const
{
    if (keys_.size() != other.keys_.size())
        return false;
    for (const auto &[foldedPath, key] : keys_) {
        const auto it = other.keys_.find(foldedPath);
        if (it == other.keys_.end() || it->second.path != key.path ||
            it->second.values.size() != key.values.size())
            return false;
        for (size_t i = 0; i < key.values.size(); ++i) {
            if (key.values[i].name != it->second.values[i].name ||
                key.values[i].data != it->second.values[i].data)
                return false;
        }
    }
    return true;
}

}  // namespace zkr
