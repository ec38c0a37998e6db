#include "widget/employees/staff_page_parts.h"

#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/printing_overlay.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace StaffPageParts {

QWidget* statCard(const QString& objectName, const QString& labelKey, AppIcon icon, const QColor& colour, QLabel** value,
                  int currencySize) {
    auto* card = new QFrame;
    card->setObjectName(objectName);
    card->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
                            .arg(objectName, KitPalette::css(KitPalette::alpha(colour, 0.06)),
                                 KitPalette::css(KitPalette::alpha(colour, 0.3))));
    auto* h = new QHBoxLayout(card);
    h->addWidget(AppIcons::label(icon, colour, 28));
    auto* v = new QVBoxLayout;
    auto* label = new QLabel(txt(labelKey));
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(KitPalette::css(KitPalette::grey)));
    v->addWidget(label);
    auto* row = new QHBoxLayout;
    *value = new QLabel(QStringLiteral("0"));
    (*value)->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: bold;").arg(KitPalette::css(colour)));
    row->addWidget(*value);
    if (currencySize > 0) row->addWidget(new DynamicCurrencyImage(currencySize, currencySize));
    row->addStretch(1);
    v->addLayout(row);
    h->addLayout(v, 1);
    return card;
}

QPushButton* filledButton(AppIcon icon, const QString& text, const QColor& colour, const QString& objectName) {
    auto* b = new QPushButton(AppIcons::icon(icon, Qt::white), text);
    b->setObjectName(objectName);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(KitPalette::css(colour), KitPalette::css(KitPalette::grey)));
    return b;
}

QLineEdit* searchField(const QString& objectName, const QString& placeholderKey) {
    auto* search = new QLineEdit;
    search->setObjectName(objectName);
    search->setPlaceholderText(txt(placeholderKey));
    search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey), QLineEdit::LeadingPosition);
    return search;
}

QPushButton* clearButton(const QString& objectName, const QString& tipKey) {
    auto* clear = new QPushButton(AppIcons::icon(AppIcon::Close, KitPalette::navy), QString());
    clear->setObjectName(objectName);
    clear->setToolTip(txt(tipKey));
    return clear;
}

PrintingOverlay* framePage(QWidget* page, HandlingDataView* view, const MainLayoutArgs& args, bool online) {
    QWidget* frame = online ? static_cast<QWidget*>(new CustomOnlineMainLayout(view, args))
                            : static_cast<QWidget*>(new CustomLocalMainLayout(view, args));
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    auto* overlay = new PrintingOverlay(page);
    overlay->hide();
    return overlay;
}

void showPrinting(QWidget* overlay, const QWidget* page, bool printing) {
    overlay->setGeometry(page->rect());
    overlay->setVisible(printing);
    if (printing) overlay->raise();
}

QWidget* detailBox(const QList<QWidget*>& rows) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("detailBox"));
    box->setStyleSheet(QStringLiteral("#detailBox { background: %1; border: 1px solid %2; border-radius: 8px; }")
                           .arg(KitPalette::css(KitPalette::cream), KitPalette::css(KitPalette::line)));
    auto* b = new QVBoxLayout(box);
    for (QWidget* r : rows) b->addWidget(r);
    return box;
}

}  // namespace StaffPageParts
