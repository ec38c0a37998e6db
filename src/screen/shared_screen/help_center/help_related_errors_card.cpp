#include "screen/shared_screen/help_center/help_related_errors_card.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// An error's code is its text key; keep only its digits in case a key ever
// carries a prefix.
QString codeOf(const QString& key) {
    QString digits;
    for (const QChar c : key)
        if (c.isDigit()) digits.append(c);
    return digits;
}

}  // namespace

HelpRelatedErrorsCard::HelpRelatedErrorsCard(const QStringList& errorKeys, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("helpRelatedErrors"));
    setStyleSheet(QStringLiteral("#helpRelatedErrors{background:%1;border:1px solid %2;border-radius:8px;}")
                      .arg(KitPalette::css(KitPalette::alpha(KitPalette::red, 0.05)),
                           KitPalette::css(KitPalette::alpha(KitPalette::red, 0.3))));
    auto* column = paddedColumn(this, {10, 8, 10, 8}, 6);

    auto* head = new QHBoxLayout;
    auto* sign = new QLabel(this);
    sign->setPixmap(AppIcons::pixmap(AppIcon::Cancel, KitPalette::red, 16, layoutDirection()));
    auto* heading = new QLabel(txt("6007"), this);
    heading->setObjectName(QStringLiteral("helpRelatedErrorsHeading"));
    heading->setStyleSheet(QStringLiteral("font-weight:bold;color:%1;").arg(KitPalette::red.name()));
    head->addWidget(sign);
    head->addWidget(heading, 1);
    column->addLayout(head);

    for (const QString& key : errorKeys) {
        const QString code = codeOf(key);
        auto* chip = new QLabel(code, this);
        chip->setObjectName(QStringLiteral("helpErrorChip"));
        chip->setStyleSheet(QStringLiteral("QLabel{background:%1;color:white;border-radius:4px;padding:1px 8px;"
                                           "font-size:11px;font-weight:bold;}")
                                .arg(KitPalette::red.name()));
        auto* line = new QHBoxLayout;
        line->addWidget(chip);
        line->addStretch(1);
        column->addLayout(line);
        m_codes.append(code);
    }
}
