/*
 * Builds a card with a heading and hands back the column for its content, with the card either
 * loose or filling a host.
 */
#include "widget/general/titled_card.h"

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

// The card has no parent yet: the caller owns it until a layout or parent takes it. body must not
// be null.
QFrame* titledCard(const QString& title, QVBoxLayout** body, const QString& objectName) {
    auto* card = new QFrame;
    card->setObjectName(objectName);
    // QLabel is a QFrame too: without the name in the selector the heading would get the border as
    // well.
    card->setStyleSheet(
        (QStringLiteral("QFrame#%1 { background: white; border: 1px solid ") + KitPalette::css(KitPalette::divider) + QStringLiteral("; border-radius: 10px; }")).arg(objectName));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    auto* heading = new QLabel(title);
    heading->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    v->addWidget(heading);
    *body = v;
    return card;
}

QVBoxLayout* fillWithTitledCard(QWidget* host, const QString& title, const QString& objectName) {
    QVBoxLayout* body = nullptr;
    QFrame* card = titledCard(title, &body, objectName);
    // host must not have a layout yet, as Qt refuses a second one.
    auto* root = new QVBoxLayout(host);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(card);
    return body;
}
