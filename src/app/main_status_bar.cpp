#include "main_status_bar.h"

#include <QLabel>

namespace zkr {

MainStatusBar::MainStatusBar(QWidget *parent)
    : QStatusBar(parent), codePanel_(new QLabel(QStringLiteral("OK"), this)),
      messagePanel_(new QLabel(this))
{
    setObjectName(QStringLiteral("statusBar"));
    codePanel_->setObjectName(QStringLiteral("codePanel"));
    messagePanel_->setObjectName(QStringLiteral("messagePanel"));
    codePanel_->setMinimumWidth(codePanel_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")));
    codePanel_->setAlignment(Qt::AlignCenter);
    messagePanel_->setTextFormat(Qt::PlainText);
    codePanel_->setTextFormat(Qt::PlainText);
    addWidget(codePanel_);
    addWidget(messagePanel_, 1);

    // The line shows only what statusHandler wrote: a tool tip's status text would otherwise
    // cover both panels while the pointer rests on a button or a menu item.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            clearMessage();
    });
}

QString MainStatusBar::textOfCode(std::int32_t code)
{
    switch (code) {
    case StatusOk: return QStringLiteral("OK");
    case StatusErr: return QStringLiteral("ERR");
    case StatusSel: return QStringLiteral("SEL");
    case StatusDrw: return QStringLiteral("DRW");
    case StatusClr: return QStringLiteral("CLR");
    case StatusOpn: return QStringLiteral("OPN");
    case StatusSav: return QStringLiteral("SAV");
    case StatusExp: return QStringLiteral("EXP");
    case StatusCpy: return QStringLiteral("CPY");
    case StatusPrn: return QStringLiteral("PRN");
    default: return {};
    }
}

void MainStatusBar::statusHandler(std::int32_t code, const std::string &message)
{
    // A drawing that starts while the pointer rests on a hot spot keeps the hover text; the
    // drawing's closing "OK" replaces it.
    if (codePanel_->text() == QLatin1String("SEL") && (code == StatusDrw || code == StatusClr))
        return;
    const QString codeText = textOfCode(code);
    if (!codeText.isEmpty())
        codePanel_->setText(codeText);
    messagePanel_->setText(QString::fromStdString(message));
}

std::string MainStatusBar::codeText() const
{
    return codePanel_->text().toStdString();
}

QString MainStatusBar::codePanelText() const
{
    return codePanel_->text();
}

QString MainStatusBar::messagePanelText() const
{
    return messagePanel_->text();
}

}  // namespace zkr
