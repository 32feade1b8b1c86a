#pragma once

#include "core/model/document_writer.h"
#include "core/model/gap_marks.h"
#include "services/host_services.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace zkr {

// One line of the Blank... list: the rules it applies, marking or unmarking.
struct BlankChoice {
    QString caption;
    std::vector<GapRule> rules;
    bool blank = true;
};

// The choices for a tree: all probabilities and each level's, the complements, all captions and
// each level's, the path products, and every gap taken away.
std::vector<BlankChoice> blankChoices(const DiagramDocument &document);

struct BlankRulesServices {
    DocumentWriter &writer;
    StatusLine &status;
    std::function<void()> setUndoPoint;
    std::function<void()> redraw;
    // The index of the item the user picks, nothing when cancelled.
    std::function<std::optional<int>(const QStringList &items)> choose;
};

// Edit > Blank...: marks many gaps by one rule, as one change and one undo step.
class BlankRulesCommand {
public:
    explicit BlankRulesCommand(BlankRulesServices services) : m_services(std::move(services)) {}

    void run();

private:
    BlankRulesServices m_services;
};

// The Blank... list as a dialog owned by parent.
std::optional<int> chooseBlankRule(QWidget *parent, const QStringList &items);

}  // namespace zkr
