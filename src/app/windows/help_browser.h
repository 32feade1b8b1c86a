#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace zkr {

// Shows pages of the compiled help. Pages and pictures come from the help file only; an
// address outside it goes to the desktop's browser, so the help never loads anything itself.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngineCore *engine, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    QHelpEngineCore *m_engine;
};

}  // namespace zkr
