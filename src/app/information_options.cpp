/*
 * Answers the two information options by printing translated text to a stream and giving exit
 * status 0. Both public functions use the same search, so wantsInformation is true exactly when
 * answerInformationRequest returns a value. Translators must be installed before the answer is
 * asked for, or the English source text is printed.
 */
#include "app/information_options.h"

#include <QCoreApplication>

#include <algorithm>
#include <ostream>

namespace zkr {

namespace {

QString helpText()
{
    return QCoreApplication::translate(
        "zkr::InformationOptions",
        "Usage: zkr [FILE] [-dummies] [-nodeids] [-debug [FOLDER]]\n"
        "Edit probability tree diagrams.\n"
        "\n"
        "  FILE             the diagram (.zkr) to open; it comes first\n"
        "  -dummies         draw the hidden dummy branches\n"
        "  -nodeids         show each node's number instead of its caption\n"
        "  -debug [FOLDER]  write a snapshot of every tree edit into FOLDER (default /ZKRtest/)\n"
        "  --help           show this help and exit\n"
        "  --version        show the version and exit\n"
        "\n"
        "Only one copy runs per user: starting it again brings the running window to the front.\n");
}

QString versionText()
{
    // The name and version line stays outside translate, so it reads the same in every language;
    // only the licence text is translated.
    return QStringLiteral("zkr (Zelkora) %1\n").arg(QStringLiteral(ZKR_VERSION))
           + QCoreApplication::translate("zkr::InformationOptions",
                                         "License GPL-3.0-or-later: GNU General Public License, version 3 or later.\n"
                                         "This is free software: you are free to change and redistribute it.\n"
                                         "There is NO WARRANTY, to the extent permitted by law.\n");
}

bool has(const std::vector<std::string> &arguments, const char *option)
{
    // The comparison is by content and covers the whole argument: "--help" matches, while "-help"
    // and "--help=all" do not.
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

}  // namespace

bool wantsInformation(const std::vector<std::string> &arguments)
{
    return has(arguments, "--help") || has(arguments, "--version");
}

std::optional<int> answerInformationRequest(const std::vector<std::string> &arguments, std::ostream &out)
{
    // Help wins when both are asked for, as it also names --version.
    if (has(arguments, "--help")) {
        out << helpText().toStdString();
        return 0;
    }
    if (has(arguments, "--version")) {
        out << versionText().toStdString();
        return 0;
    }
    return std::nullopt;
}

}  // namespace zkr
