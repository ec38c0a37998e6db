/*
 * Prepares a dialog as a modal layer and gives it an outer layout with one centred card, so the
 * dialog must not have a layout yet.
 */
#include "widget/general/card_dialog.h"

#include "widget/general/dialog_host.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QVBoxLayout>

QFrame* layCardDialog(QDialog* dialog, QWidget* from, const QString& cardName) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    embedInWindow(dialog, from);
    dialog->setLayoutDirection(QGuiApplication::layoutDirection());
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* card = new QFrame(dialog);
    card->setObjectName(cardName);
    // The name in the selector keeps the white, rounded look off frames and labels inside the
    // card.
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border-radius: 16px; }").arg(cardName));
    outer->addWidget(card, 0, Qt::AlignCenter);
    return card;
}
