/*
 * Runs the wildcard matcher over a table of texts and patterns, then searches a small tree of live
 * widgets by title pattern, class name and object name, checking both the count returned and the
 * list filled in.
 */
#include "app/find_window_like.h"
#include "app/shellui/wildcard.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(WindowPattern, StarMatchesAnyRunAndCaseCounts)
{
    struct Case { const char *text, *pattern; bool match; };
    const Case cases[] = {
        {"Zelkora", "Zelkora*", true},
        {"Zelkora - [/home/a.zkr]", "Zelkora*", true},
        {"zelkora", "Zelkora*", false},
        {"About Zelkora", "Zelkora*", false},
        {"About Zelkora", "*Zelkora", true},
        {"abcabd", "*ab*d", true},
        {"", "*", true},
        {"", "a*", false},
        {"abc", "abc", true},
        {"abc", "ab", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wildcardMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
            << c.text << " ~ " << c.pattern;
}

TEST(FindWindowLike, FindsChildrenBeforeTheirWindowAndFiltersByClassAndId)
{
    QWidget top;
    top.setWindowTitle(QStringLiteral("Zelkora - [x.zkr]"));
    auto *child = new QWidget(&top);
    child->setWindowTitle(QStringLiteral("Zelkora child"));
    child->setObjectName(QStringLiteral("7"));
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));

    QList<QWidget *> found;
    // With no start widget the search covers the windows themselves as well as their children;
    // other drops out by its title, which leaves two.
    EXPECT_EQ(findWindowLike(found, nullptr, QStringLiteral("Zelkora*"), QStringLiteral("QWidget")), 2);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0], child);
    EXPECT_EQ(found[1], &top);

    // Both patterns accept any text here, so only the object name "7" narrows the search.
    QList<QWidget *> byId;
    EXPECT_EQ(findWindowLike(byId, &top, QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("7")), 1);

    // Two titles match, but both widgets are plain QWidget, so the class filter leaves none.
    QList<QWidget *> byClass;
    EXPECT_EQ(findWindowLike(byClass, nullptr, QStringLiteral("Zelkora*"), QStringLiteral("zkr::FrmMain")), 0);
}

}  // namespace
}  // namespace zkr
