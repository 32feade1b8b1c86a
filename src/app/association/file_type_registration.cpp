#include "app/association/file_type_registration.h"

#include "app/mdl_registry.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace zkr {

namespace {

constexpr RegistryRoot kRoot = RegistryRoot::ClassesRoot;

bool endsWithNoCase(const std::string &text, const std::string &tail)
{
    if (text.size() < tail.size())
        return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

bool isRegistryError(const std::string &value)
{
    std::string head = value.substr(0, 5);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head == "error";
}

}  // namespace

bool registerFileType(std::string extension, std::string documentName, std::string programName,
                      std::string programPath, std::string iconPath, const std::string &description)
{
    if (extension.empty())
        return false;
    if (extension.front() == '.')
        extension.erase(0, 1);
    if (extension.size() > 3)
        extension.resize(3);
    if (documentName.size() > 25)
        documentName.resize(25);

    // Programs here have no ".exe"; the program file is the folder and the file name as they are.
    if (programName.empty())
        programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    if (programPath.empty())
        programPath = QCoreApplication::applicationDirPath().toStdString();
    const std::string programFile =
        programPath + (programPath.empty() || programPath.back() != '/' ? "/" : "") + programName;
    if (!QFileInfo(QString::fromStdString(programFile)).isFile())
        return false;

    bool programIcon = false;
    if (iconPath.empty() || !QFileInfo(QString::fromStdString(iconPath)).isFile()) {
        iconPath = programFile;
        programIcon = true;
    }

    std::string classKey = documentName;
    std::replace(classKey.begin(), classKey.end(), ' ', '.');

    bool ok = regWriteString(kRoot, "." + extension, "", classKey);
    ok = regCreateKey(kRoot, classKey + "\\Shell\\Open\\Command") && ok;
    ok = regWriteString(kRoot, classKey, "", description) && ok;
    ok = regWriteString(kRoot, classKey + "\\Shell\\Open\\Command", "", "\"" + programFile + "\" \"%1\"") && ok;
    // The program file as icon is its first picture (",1"), an icon file its only one (",0").
    const bool firstOfProgram = programIcon || endsWithNoCase(iconPath, "exe");
    ok = regWriteString(kRoot, classKey + "\\DefaultIcon", "", iconPath + (firstOfProgram ? ",1" : ",0")) && ok;
    return ok;
}

void unregisterFileType(std::string extension)
{
    if (extension.empty() || extension.front() != '.')
        extension = std::string(1, '.').append(extension);
    const std::string classKey = regReadString(kRoot, extension, "");
    if (isRegistryError(classKey))
        return;
    // Removing is best effort: what cannot be removed stays, and the check mark shows it.
    (void)regDeleteKey(kRoot, extension);
    if (classKey.empty())
        return;
    // The class key itself stays: it holds the settings store's values.
    (void)regDeleteKey(kRoot, classKey + "\\Shell");
    (void)regDeleteKey(kRoot, classKey + "\\DefaultIcon");
    if (regOpenKey(kRoot, classKey))
        (void)regWriteString(kRoot, classKey, "", "");
}

}  // namespace zkr
