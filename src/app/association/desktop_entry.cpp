#include "app/association/desktop_entry.h"

namespace zkr {

std::optional<QString> quotedExecArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The file's string escapes are undone before the quoting is read, so every backslash is
    // written twice; a "%" would start a field code.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

std::optional<QString> execLine(const QString &programFile)
{
    const auto program = quotedExecArgument(programFile);
    if (!program)
        return std::nullopt;
    return *program + QStringLiteral(" %f");
}

std::optional<QString> desktopEntryText(const QString &programFile)
{
    const auto exec = execLine(programFile);
    if (!exec)
        return std::nullopt;
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zelkora\n"
                          "GenericName=Probability Tree Diagram Editor\n"
                          "Comment=Draw and edit probability tree diagrams\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "MimeType=%3;\n"
                          "Categories=Education;Math;Qt;\n")
        .arg(*exec, QString::fromLatin1(kDocumentIconName), QString::fromLatin1(kZkrMimeType));
}

QString mimePackageText()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>Tree Diagram</comment>\n"
                          "    <glob pattern=\"*.zkr\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(QString::fromLatin1(kZkrMimeType));
}

}  // namespace zkr
