/*
 * Checks, mostly in tables of cases, how pipe-separated filter texts become Qt name filters, how a
 * filter index becomes a list position, and when a file name gets an extension.
 */
#include "app/file_dialog_options.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

TEST(FileDialogOptionsTest, FilterTextBecomesQtNameFilters)
{
    // Fields are read in pairs, so the B of A|*.a|B has no pattern field and is dropped, while
    // Diagrams| has an empty one and matches all files. The pattern *.* becomes *, since Qt would
    // otherwise leave out names without a dot.
    const struct { const char *text; QStringList expected; } cases[] = {
        {"ZKR Diagrams (*.zkr)|*.zkr|All Files (*.*)|*.*",
         {"ZKR Diagrams (*.zkr)", "All Files (*)"}},
        {"JPEG Image|*.jpg;*.jpeg|Windows Bitmap|*.bmp",
         {"JPEG Image (*.jpg *.jpeg)", "Windows Bitmap (*.bmp)"}},
        {"Images (*.jpg;*.bmp)|*.jpg;*.bmp", {"Images (*.jpg *.bmp)"}},
        // A description whose parentheses are not its patterns keeps them.
        {"Bitmap (Windows)|*.bmp", {"Bitmap (Windows) (*.bmp)"}},
        {"Diagrams|", {"Diagrams (*)"}},
        {"|*.zkr", {"*.zkr"}},
        {"Lonely description", {}},
        {"A|*.a|B", {"A (*.a)"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameFiltersFromFilterText(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(FileDialogOptionsTest, FilterIndexIsOneBasedAndFallsBackToTheFirst)
{
    // The second argument is the number of filters: of two, index 2 gives position 1, while 3, 0
    // and -1 are out of range.
    EXPECT_EQ(filterPosition(1, 2), 0);
    EXPECT_EQ(filterPosition(2, 2), 1);
    EXPECT_EQ(filterPosition(3, 2), 0);
    EXPECT_EQ(filterPosition(0, 2), 0);
    EXPECT_EQ(filterPosition(-1, 2), 0);
}

TEST(FileDialogOptionsTest, DefaultExtensionIsAddedOnlyWhenNoneWasTyped)
{
    // A dot counts only in the last part of the path, so my.folder/tree still gets its extension.
    // A path without a file name stays as it is.
    const struct { const char *path; const char *extension; const char *expected; } cases[] = {
        {"/home/u/tree", "zkr", "/home/u/tree.zkr"},
        {"/home/u/tree.zkr", "zkr", "/home/u/tree.zkr"},
        {"/home/u/tree.txt", "zkr", "/home/u/tree.txt"},
        {"/home/u/my.folder/tree", "zkr", "/home/u/my.folder/tree.zkr"},
        {"/home/u/tree", ".jpg", "/home/u/tree.jpg"},
        {"/home/u/tree", "", "/home/u/tree"},
        {"/home/u/", "zkr", "/home/u/"},
        {"", "zkr", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withDefaultExtension(c.path, c.extension), QString::fromUtf8(c.expected)) << c.path;
}

TEST(FileDialogOptionsTest, FilterOfOneFileTypeNamesItsExtension)
{
    // Only a single pattern with a definite ending gives an extension; two patterns or a wildcard
    // ending leave no one choice.
    const struct { const char *filter; const char *extension; } cases[] = {
        {"SVG Files (*.svg)", "svg"},
        {"LaTeX TikZ Files (*.tex)", "tex"},
        {"All Files (*)", ""},
        {"Pictures (*.png *.jpg)", ""},
        {"Anything (*.*)", ""},
        {"Plain words", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(filterExtension(c.filter), QString::fromUtf8(c.extension)) << c.filter;
}

}  // namespace
}  // namespace zkr
