#include "app/paper_palette.h"

namespace zkr {

QPalette paperPalette(const QPalette &desktop)
{
    // Qt's own light palette (Qt::white window, black text), with a white window as paper.
    QPalette paper(QColor(0xef, 0xef, 0xef), Qt::white);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Window, Qt::white);
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Highlight, desktop.color(group, QPalette::Highlight));
        paper.setColor(group, QPalette::HighlightedText, desktop.color(group, QPalette::HighlightedText));
    }
    return paper;
}

}  // namespace zkr
