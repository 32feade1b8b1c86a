/*
 * Checks that a node's spoken caption name lists the captions from the top of the tree down to
 * that node.
 */
#include "view/label_speech.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

DiagramNode child(int parent, const std::string &caption)
{
    DiagramNode node;
    node.parent = parent;
    node.caption = caption;
    return node;
}

TEST(LabelSpeech, APathNamesEachCaptionTrimmedAndAnEmptyOneUnnamed)
{
    DiagramDocument document;
    // Numbers start at 1 and parent 0 means none, so the four nodes form one chain; the no-break
    // space must be trimmed too.
    document.nodes = {child(0, "  Rain "), child(1, " \t"), child(2, "Größe\u00A0"), child(3, "Tails")};
    EXPECT_EQ(captionSpeech(document, 4).name, QStringLiteral("Caption of Rain, then unnamed, then Größe, then Tails"));
    EXPECT_EQ(captionSpeech(document, 2).name, QStringLiteral("Caption of Rain, then unnamed"));
    EXPECT_EQ(captionSpeech(document, 5).name, QString()) << "no such node";
}

}  // namespace
}  // namespace zkr
