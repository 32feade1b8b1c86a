/*
 * Puts together the translated names and descriptions that a screen reader speaks for captions,
 * probabilities and count boxes. A Tag enters at labelSpeech, which splits it into a node number
 * and a letter and passes these to captionSpeech or probabilitySpeech. The public functions that
 * take a node test it with isNode before a helper looks it up; the helpers rely on that and do not
 * test again.
 */
#include "view/label_speech.h"

#include "core/model/exact_value.h"
#include "core/model/number_format.h"
#include "core/model/probability.h"
#include "core/model/tree_queries.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace zkr {

namespace {

// A text marked with QT_TRANSLATE_NOOP("zkr::LabelSpeech", ...), in the user's language.
QString translated(const char *text)
{
    return QCoreApplication::translate("zkr::LabelSpeech", text);
}

// Node numbers run from 1 to nodeCount() inclusive, so 0, the root, is refused along with negative
// numbers.
bool isNode(const DiagramDocument &document, int node)
{
    return node > 0 && node <= document.nodeCount();
}

// Trimming comes before the test for empty, so a caption of spaces alone also reads "unnamed".
QString captionOf(const DiagramDocument &document, int node)
{
    const QString caption = QString::fromStdString(document.node(node).caption).trimmed();
    return caption.isEmpty() ? QCoreApplication::translate("zkr::LabelSpeech", "unnamed") : caption;
}

// The captions from the top level down to the node, ", then " between them, each trimmed and
// "unnamed" when empty. Built in one string: a chain thousands of levels deep is named at every
// focus change.
QString pathOf(const DiagramDocument &document, int node)
{
    // Filled from the node upwards, hence read backwards below. The size is tested before each
    // push, so a loop among the parents ends after nodeCount() + 1 entries.
    std::vector<int> path;
    // A hand-edited table can hold a loop; a path is never longer than the table.
    for (int n = node; n > 0 && int(path.size()) <= document.nodeCount(); n = parentOf(document, n))
        path.push_back(n);
    const QString separator = QCoreApplication::translate("zkr::LabelSpeech", ", then ");
    QString out;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (it != path.rbegin())
            out += separator;
        const std::string &caption = document.node(*it).caption;
        // Marks where this caption begins in the shared string, so that trimming cannot eat the
        // space that ends the separator.
        const qsizetype start = out.size();
        // Plain ASCII can be appended without a temporary string; anything else has to be decoded
        // from UTF-8. The cast matters where char is signed: bytes from 0x80 up would be negative
        // and pass the test.
        if (std::all_of(caption.begin(), caption.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            out += QLatin1StringView(caption.data(), qsizetype(caption.size()));
        else
            out += QString::fromStdString(caption);
        // With "Heads, then " already in place, start is 12; adding " Tails " gives first 13 and
        // end 18. A caption of spaces alone brings first up to end, which is the sign for
        // "unnamed" below.
        qsizetype first = start, end = out.size();
        while (first < end && out.at(first).isSpace())
            ++first;
        while (end > first && out.at(end - 1).isSpace())
            --end;
        // The tail is cut first, because removing the front would shift the position that end
        // stands for.
        out.truncate(end);
        out.remove(start, first - start);
        if (first == end)
            out += QCoreApplication::translate("zkr::LabelSpeech", "unnamed");
    }
    return out;
}

QString place(const DiagramDocument &document, int node)
{
    return QCoreApplication::translate("zkr::LabelSpeech", "Node %1, level %2").arg(node).arg(depthOf(document, node));
}

QString valueOf(const DiagramNode &node)
{
    const QString value = QString::fromStdString(node.value);
    if (node.kind != ProbabilityKind::Fraction)
        return value.isEmpty() ? QCoreApplication::translate("zkr::LabelSpeech", "empty") : value;
    return value + QLatin1Char('/') + QString::fromStdString(node.denominator);
}

// The path probability down to the node as the screen shows it.
QString pathValueOf(const DiagramDocument &document, int node, PathEnds shown)
{
    const ExactValue product = exactPathProbability(document, node);
    // With the path ends off, only the kind of this last branch decides, whatever the branches
    // above it are.
    const bool fraction = shown == PathEnds::Fractions
        || (shown == PathEnds::Off && document.node(node).kind == ProbabilityKind::Fraction);
    // Without an exact product there is no fraction to show, so the general number is used
    // whatever `shown` says.
    if (!product.isExact())
        return QString::fromStdString(formatGeneralNumber(pathProbability(document, node)));
    return QString::fromStdString(fraction ? product.fractionText() : product.decimalText(decimalSeparator()));
}

}  // namespace

LabelSpeech captionSpeech(const DiagramDocument &document, int node)
{
    if (!isNode(document, node))
        return {};
    return {QCoreApplication::translate("zkr::LabelSpeech", "Caption of %1").arg(pathOf(document, node)),
            place(document, node)};
}

LabelSpeech probabilitySpeech(const DiagramDocument &document, int node, QChar part, PathEnds shown)
{
    if (!isNode(document, node))
        return {};
    const int parent = parentOf(document, node);
    // Both captions go into one arg() call, so a caption that itself contains "%2" is not filled
    // in by mistake.
    const QString branch =
        parent > 0 ? QCoreApplication::translate("zkr::LabelSpeech", "%1 after %2")
                         .arg(captionOf(document, node), pathOf(document, parent))
                   : captionOf(document, node);
    // Only the opening words depend on the part: the numerator's label and the denominator's both
    // speak the whole fraction. Any other letter gets the plain wording.
    const char *what = part == QLatin1Char('T')   ? QT_TRANSLATE_NOOP("zkr::LabelSpeech", "Numerator of the probability of %1: %2, path %3")
                       : part == QLatin1Char('B') ? QT_TRANSLATE_NOOP("zkr::LabelSpeech", "Denominator of the probability of %1: %2, path %3")
                                                  : QT_TRANSLATE_NOOP("zkr::LabelSpeech", "Probability of %1: %2, path %3");
    const QString path = pathValueOf(document, node, shown);
    return {translated(what).arg(branch, valueOf(document.node(node)), path), place(document, node)};
}

LabelSpeech labelSpeech(const DiagramDocument &document, const QString &tag, PathEnds shown)
{
    if (tag.size() < 2)
        return {};
    bool number = false;
    // "12S" gives node 12 and letter S. Text that is no number, or too large for an int, clears
    // the flag; a number outside the tree is left to isNode.
    const int node = tag.left(tag.size() - 1).toInt(&number);
    if (!number)
        return {};
    const QChar letter = tag.back();
    if (letter == QLatin1Char('S'))
        return captionSpeech(document, node);
    if (letter == QLatin1Char('M') || letter == QLatin1Char('T') || letter == QLatin1Char('B'))
        return probabilitySpeech(document, node, letter, shown);
    return {};
}

QString countSpeech(const QString &count, const QString &cases)
{
    // Takes its text by value because chop changes it: "95*" becomes "95", and the caller's string
    // keeps its mark.
    const auto bare = [](QString text) {
        if (text.endsWith(QLatin1Char('*')))
            text.chop(1);
        return text;
    };
    if (count.isEmpty())
        return {};
    return QCoreApplication::translate("zkr::LabelSpeech", ", %1 of %2 cases").arg(bare(count), bare(cases));
}

QString countBoxName(const DiagramDocument &document, int node)
{
    // Not only 0 but every number that isNode refuses gets the root's name.
    if (!isNode(document, node))
        return QCoreApplication::translate("zkr::LabelSpeech", "Number of cases");
    return QCoreApplication::translate("zkr::LabelSpeech", "Count of %1").arg(pathOf(document, node));
}

QString rootDotName()
{
    return QCoreApplication::translate("zkr::LabelSpeech", "Start of the tree: add a branch");
}

}  // namespace zkr
