/*
 * Checks how an address is completed with a scheme and then handed to the desktop. The completion
 * is tested by itself on a table of cases; for the hand-over, a recording object takes the place
 * of the browser.
 */
#include "app/windows/mdl_open_browser.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace zkr {
namespace {

struct AddressCase {
    const char *address;
    const char *sent;
};

class BrowserAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(BrowserAddress, GetsHttpInFrontOnlyWhenMissing)
{
    EXPECT_EQ(browserAddress(QString::fromLatin1(GetParam().address)).toStdString(), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrowserAddress, testing::Values(
    AddressCase{"HTTP://x", "HTTP://x"},
    AddressCase{"https://zelkora.org/", "https://zelkora.org/"},
    AddressCase{"zelkora.org", "http://zelkora.org"},
    AddressCase{"www.example.org/http", "http://www.example.org/http"}));

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

TEST(OpenInBrowser, HandsTheAddressToTheDesktop)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    EXPECT_TRUE(openInBrowser(QStringLiteral("HTTP://x")));
    EXPECT_TRUE(openInBrowser(QStringLiteral("zelkora.org/help")));
    // Removed before the recorder goes out of scope, and before the ASSERT that could leave the
    // test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened[0].host(), QStringLiteral("x"));
    EXPECT_EQ(recorder.opened[1], QUrl(QStringLiteral("http://zelkora.org/help")));
}

}  // namespace
}  // namespace zkr

#include "open_browser_test.moc"
