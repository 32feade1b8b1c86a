#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zkr {

// The keys and string values of the settings store, held in memory with the registry's rules:
// a key is a path of names separated by backslashes, key and value names compare without
// regard to case and keep the spelling they were first created with, and the value named ""
// is the key's default value. The first name of a path is the root ("HKEY_CLASSES_ROOT").
//
// The text form is line based and meant to be read by people:
//
//     [HKEY_CLASSES_ROOT\ZKR.Document]
//     @="Tree Diagram"
//     "hideStatusBar"="1"
//
// Names and values are quoted with C-like escapes (\\ \" \n \r \t \xHH), so any bytes survive;
// in a key line, control bytes and "%" are written as %HH.
class RegistryData {
public:
    struct Value {
        std::string name;
        std::string data;
    };
    struct Key {
        std::string path;  // as first spelt, without empty names
        std::vector<Value> values;
    };

    // The path with empty names dropped ("a\\b\" becomes "a\b").
    static std::string normalizedPath(const std::string &path);

    bool hasKey(const std::string &path) const;
    // Creates the key and any missing keys above it; an existing key is left as it is.
    void createKey(const std::string &path);
    // Removes the key with its values and every key below it; false when there is no such key.
    bool deleteKey(const std::string &path);

    std::optional<std::string> value(const std::string &path, const std::string &name) const;
    // Sets the value, creating the key first when needed.
    void setValue(const std::string &path, const std::string &name, const std::string &data);

    // Every key, parents before their children.
    std::vector<const Key *> keys() const;

    std::string toText() const;
    // Lines that cannot be read are skipped, so a damaged file still yields what it can;
    // *whole (when given) tells whether every line could be read.
    static RegistryData fromText(const std::string &text, bool *whole = nullptr);

    bool operator==(const RegistryData &other) const;

private:
    Key *findKey(const std::string &path);
    const Key *findKey(const std::string &path) const;

    std::map<std::string, Key> keys_;  // by case-folded path
};

}  // namespace zkr
