/*
 * Checks the desktop entry and MIME package texts against expected strings and against the
 * packaging files under ZKR_PACKAGING_DIR. The quoting cases settle how a program path is written
 * for the Exec line, and the entry test then holds all other lines to the installed file.
 */
#include "app/association/desktop_entry.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace zkr {
namespace {

struct QuoteCase {
    const char *argument;
    const char *written;  // as it stands in the file
};

class QuotedExecArgument : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedExecArgument, IsQuotedAndEscapedForTheFile)
{
    const auto quoted = quotedExecArgument(QString::fromUtf8(GetParam().argument));
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->toStdString(), GetParam().written);
}

// Two layers of escaping add up: a quote, dollar sign, backtick or backslash gets a backslash
// inside the quoted argument, and that backslash is doubled again for the file. One backslash in a
// path therefore becomes four. A percent sign is doubled because a single one starts a field code
// such as %f.
INSTANTIATE_TEST_SUITE_P(Cases, QuotedExecArgument, testing::Values(
    QuoteCase{"/usr/bin/zkr", R"("/usr/bin/zkr")"},
    QuoteCase{"/home/sam/my programs/zkr", R"("/home/sam/my programs/zkr")"},
    QuoteCase{"/opt/a\"b/zkr", R"("/opt/a\\"b/zkr")"},
    QuoteCase{"/opt/$HOME/zkr", R"("/opt/\\$HOME/zkr")"},
    QuoteCase{"/opt/`id`/zkr", R"("/opt/\\`id\\`/zkr")"},
    QuoteCase{"/opt/back\\slash/zkr", R"("/opt/back\\\\slash/zkr")"},
    QuoteCase{"/opt/100%/zkr", R"("/opt/100%%/zkr")"},
    QuoteCase{"/opt/%f/zkr", R"("/opt/%%f/zkr")"}));

// A raw newline would end the Exec line in the middle of the path, so such a path gives no value.
TEST(QuotedExecArgumentRefuses, ControlCharacters)
{
    EXPECT_FALSE(quotedExecArgument(QStringLiteral("/opt/a\nb/zkr")).has_value());
    EXPECT_FALSE(quotedExecArgument(QStringLiteral("/opt/a\tb/zkr")).has_value());
}

QString packagingFile(const char *name)
{
    QFile file(QStringLiteral(ZKR_PACKAGING_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(DesktopEntry, IsTheInstalledEntryStartingTheQuotedProgramWithTheFile)
{
    const auto entry = desktopEntryText(QStringLiteral("/home/sam/my programs/zkr"));
    ASSERT_TRUE(entry.has_value());
    QStringList lines = entry->split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=\"/home/sam/my programs/zkr\" %f")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MimeType=application/x-zkr;")));
    // Same id as the installed entry, so it must not show another icon or drop a key.
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=zelkora")));
    QStringList installed = packagingFile("zelkora.desktop").split(QLatin1Char('\n'));
    // A file that could not be read splits into one empty line; stop here before comparing with
    // that.
    ASSERT_GT(installed.size(), 5);
    const auto notExec = [](const QString &line) { return !line.startsWith(QLatin1String("Exec=")); };
    // The Exec line holds this program's own path, so it is taken out of both lists. The rest must
    // match in content and order.
    lines.removeIf([&](const QString &line) { return !notExec(line); });
    installed.removeIf([&](const QString &line) { return !notExec(line); });
    EXPECT_EQ(lines, installed);
}

TEST(MimePackage, IsTheInstalledPackage)
{
    const QString text = mimePackageText();
    EXPECT_TRUE(text.contains(QStringLiteral("<mime-type type=\"application/x-zkr\">")));
    EXPECT_EQ(text, packagingFile("zelkora-mime.xml"));
    EXPECT_FALSE(applicationIconSvg().isEmpty());
}

}  // namespace
}  // namespace zkr
