/*
 * Goes through the documents left by copies that are gone and asks about them one by one until one
 * is opened. Each question is built from the entry's own time and name, and the answer decides
 * whether the entry is deleted or opened.
 */
#include "app/recovery/recovery_offer.h"

#include "app/recovery/recovery_store.h"
#include "core/format/file_access.h"
#include "document/document_commands.h"
#include "services/host_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace zkr {

namespace {

MessageBoxRequest question(const RecoveryStore::Orphan &orphan)
{
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(orphan.written()), QLocale::ShortFormat);
    QString body = QCoreApplication::translate("zkr::RecoveryOffer", "Recover the unsaved diagram from %1?").arg(when);
    const std::string name = orphan.documentName();
    // An untitled document has an empty name, and its question gives the time alone.
    if (!name.empty())
        body += QStringLiteral("\r\n\r\n") + QString::fromStdString(displayName(name));
    MessageBoxRequest request;
    request.text = body.toStdString();
    request.title = QCoreApplication::translate("zkr::RecoveryOffer", "Recover Diagram").toStdString();
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::YesNo;
    request.yesCaption = QCoreApplication::translate("zkr::RecoveryOffer", "&Recover").toStdString();
    return request;
}

}  // namespace

void offerRecovery(const RecoveryStore &store, DocumentCommands &documents, CommonDialogs &dialogs)
{
    // The list holds the lock of each entry until the loop is left, so a second copy starting
    // meanwhile does not ask about the same ones. Returning early frees the rest with their files
    // intact.
    for (const auto &orphan : store.takeOrphans()) {
        if (dialogs.messageBox(question(*orphan)) != MessageAnswer::Yes) {
            orphan->discard();
            continue;
        }
        // Kept when it cannot be opened (not a diagram any more): nothing is thrown away unseen.
        if (documents.openRecovered(orphan->content(), orphan->documentName())) {
            orphan->discard();
            return;
        }
    }
}

}  // namespace zkr
