#include "widget/returns/return_instructions_dialog.h"

#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {

QLabel* wrappedLabel(const QString& text, const QString& style) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(style);
    return l;
}

QWidget* noticeBox(const QString& objectName, AppIcon icon, const QColor& iconColor, QLabel* text,
                   const QString& boxStyle) {
    auto* box = new QFrame;
    box->setObjectName(objectName);
    box->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(objectName, boxStyle));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 8, 10, 8);
    row->addWidget(AppIcons::label(icon, iconColor, 20), 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return box;
}

}  // namespace

ReturnInstructionsDialog::ReturnInstructionsDialog(const QString& entryRoute, QWidget* parent)
    : ItemPanelDialog(AppIcon::Info, txt("573"), 460, parent) {
    setObjectName(QStringLiteral("returnInstructionsDialog"));
    closeIcon()->hide();
    panel()->setFixedWidth(440);
    body()->addWidget(noticeBox(QStringLiteral("returnRulesWarning"), AppIcon::Info, KitPalette::red,
                                wrappedLabel(txt("574"), QStringLiteral("color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; font-weight: bold;")),
                                QStringLiteral("background: ") + KitPalette::css(KitPalette::errorWash) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::red) + QStringLiteral("; border-radius: 8px;")));
    body()->addWidget(wrappedLabel(txt("575"), QStringLiteral("color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; font-weight: bold;")));
    // A purchase return sends the goods back to the supplier: they leave the stock.
    const bool purchases = entryRoute.contains(QLatin1String("Purchases"), Qt::CaseInsensitive);
    const char* keys[] = {"576", "577", "578", purchases ? "7200" : "579"};
    for (int i = 0; i < 4; ++i) body()->addWidget(_buildInstructionItem(QString::number(i + 1), txt(keys[i])));
    body()->addSpacing(8);
    body()->addWidget(noticeBox(QStringLiteral("returnRulesTip"), AppIcon::Help, KitPalette::navy,
                                wrappedLabel(txt("580"), KitPalette::textSheet(KitPalette::navy)),
                                QStringLiteral("background: ") + KitPalette::css(KitPalette::hoverWash) + QStringLiteral("; border-radius: 8px;")));

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("returnRulesCancel"));
    cancel->setFlat(true);
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; padding: 8px 16px; }"));
    auto* proceed = new QPushButton(txt("581"));
    proceed->setObjectName(QStringLiteral("returnRulesProceed"));
    proceed->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 10px; "
                                          "font-weight: bold; padding: 8px 16px; }"));
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(proceed);
    body()->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(proceed, &QPushButton::clicked, this, [this, entryRoute] {
        // Closed first; the route opens once the click has finished.
        accept();
        QTimer::singleShot(0, [entryRoute] {
            if (Navigator* nav = Navigator::get()) nav->to(entryRoute);
        });
    });
}

ReturnInstructionsDialog* ReturnInstructionsDialog::showFor(const QString& entryRoute, QWidget* from) {
    auto* dialog = new ReturnInstructionsDialog(entryRoute);
    dialog->openOver(from);
    return dialog;
}

void ReturnInstructionsDialog::mousePressEvent(QMouseEvent* e) {
    // Only the two buttons close it.
    QDialog::mousePressEvent(e);
}

QWidget* ReturnInstructionsDialog::_buildInstructionItem(const QString& number, const QString& text) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 8);
    auto* circle = new QLabel(number);
    circle->setFixedSize(24, 24);
    circle->setAlignment(Qt::AlignCenter);
    circle->setStyleSheet(
        QStringLiteral("background: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; color: white; font-weight: bold; border-radius: 12px; font-size: 12px;"));
    row->addWidget(circle, 0, Qt::AlignTop);
    row->addWidget(wrappedLabel(text, KitPalette::textSheet(KitPalette::neutral20)), 1);
    return item;
}
