/*
 * Checks that controls can be made from their identifiers in two ways. The first tests call
 * ControlLoader directly and look at the class, parent, description and list of identifiers. The
 * parameterised test opens each library by file, resolves its two exported functions by name and
 * calls them through plain function pointers.
 */
#include "control_loader.h"
#include "edgeline.h"
#include "ovalin.h"

#include <QLibrary>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ControlLoader, CreatesEachControlByItsIdentifierAsItsTypedClass)
{
    QWidget host;
    QWidget *caption = ControlLoader::create("prj_Ovalin.Ovalin", &host);
    QWidget *probability = ControlLoader::create("Framil.Edgeline", &host);
    // The cast gives null for any other class, so this proves the real type and not just that a
    // widget came back.
    ASSERT_NE(qobject_cast<Ovalin *>(caption), nullptr);
    ASSERT_NE(qobject_cast<Edgeline *>(probability), nullptr);
    EXPECT_EQ(caption->parent(), &host);
    EXPECT_EQ(ControlLoader::description("prj_Ovalin.Ovalin"), "Enhanced Textbox");
    EXPECT_EQ(ControlLoader::description("Framil.Edgeline"), "Bordered Text Box");
    EXPECT_EQ(ControlLoader::progIds(), QStringList({"prj_Ovalin.Ovalin", "Framil.Edgeline"}));
}

TEST(ControlLoader, UnknownIdentifierGivesNothing)
{
    // Both halves are taken from valid identifiers, but the combination is not one, so the whole
    // string has to match.
    EXPECT_EQ(ControlLoader::create("Framil.Ovalin"), nullptr);
    EXPECT_EQ(ControlLoader::create(""), nullptr);
    EXPECT_TRUE(ControlLoader::description("prj_Ovalin").isEmpty());
}

// Hosts that open a library by file find the same entry points in both.
struct LibraryCase {
    const char *file;
    const char *progId;
    const char *className;
    const char *description;
};

class ExportedFactoryTest : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(ExportedFactoryTest, LibraryCreatesOnlyItsOwnControl)
{
    using Create = QWidget *(*)(const char *, QWidget *);
    using Describe = const char *(*)(const char *);
    QLibrary library(QString::fromLocal8Bit(GetParam().file));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    // resolve() gives an untyped pointer, so the aliases above must agree with the exported
    // signatures; the compiler cannot check that.
    auto create = reinterpret_cast<Create>(library.resolve("zkrCreateControl"));
    auto describe = reinterpret_cast<Describe>(library.resolve("zkrControlDescription"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(describe, nullptr);

    QWidget host;
    QWidget *control = create(GetParam().progId, &host);
    ASSERT_NE(control, nullptr);
    // Comparing the class name needs no typed pointer, so the same test body serves both
    // libraries.
    EXPECT_STREQ(control->metaObject()->className(), GetParam().className);
    EXPECT_STREQ(describe(GetParam().progId), GetParam().description);
    EXPECT_EQ(create("Other.Control", &host), nullptr);
    // A null identifier has to be answered with null, like an unknown one.
    EXPECT_EQ(create(nullptr, &host), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, ExportedFactoryTest,
    ::testing::Values(
        LibraryCase{OVALIN_FILE, "prj_Ovalin.Ovalin", "Ovalin", "Enhanced Textbox"},
        LibraryCase{FRAMIL_FILE, "Framil.Edgeline", "Edgeline", "Bordered Text Box"}));
