/*
 * Serves help pages by scheme: qthelp addresses are read from the help engine, and links with
 * another scheme are passed to openInBrowser.
 */
#include "app/windows/help_browser.h"

#include "app/windows/mdl_open_browser.h"

#include <QHelpEngineCore>

namespace zkr {

HelpBrowser::HelpBrowser(QHelpEngineCore *engine, QWidget *parent)
    : QTextBrowser(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("helpBrowser"));
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type);
    // Style sheets and pictures arrive relative to the page.
    const QUrl base = document()->baseUrl().isEmpty() ? source() : document()->baseUrl();
    // Beside a page doc/index.html, the name "a.png" becomes doc/a.png.
    const QUrl url = name.isRelative() ? base.resolved(name) : name;
    if (url.scheme() == QLatin1String("qthelp"))
        return m_engine->fileData(url);
    // An invalid variant leaves the resource out.
    return QVariant();
}

void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // Relative links count as help pages, since they start from one.
    if (name.scheme() == QLatin1String("qthelp") || name.isRelative()) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    openInBrowser(name.toString());
}

}  // namespace zkr
