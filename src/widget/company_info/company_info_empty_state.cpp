/*
 * Builds a centred column of icon, title, text and button inside a framed panel, and forwards a
 * click on the button to the callback given to the constructor. It keeps no state besides the
 * button pointer.
 */
#include "widget/company_info/company_info_empty_state.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QLabel>
#include <QVBoxLayout>

CompanyInfoEmptyState::CompanyInfoEmptyState(std::function<void()> onAdd, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("companyInfoEmpty"));
    // Limited to this object by name, since the labels inside are QFrames as well and would match
    // a bare QFrame selector.
    setStyleSheet(QStringLiteral("QFrame#companyInfoEmpty { background: white; border: 1px solid %1; border-radius: 16px; }")
                      .arg(KitPalette::line.name()));
    auto* v = paddedColumn(this, {32, 40, 32, 40}, 12);
    auto* circle = new QLabel(this);
    circle->setFixedSize(112, 112);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(AppIcons::pixmap(AppIcon::Business, KitPalette::navy, 56));
    // The radius of 56px is half of the fixed 112px size, which makes the square label a circle;
    // change the two together.
    circle->setStyleSheet(QStringLiteral("background: %1; border-radius: 56px;")
                              .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    v->addWidget(circle, 0, Qt::AlignHCenter);
    auto* title = new QLabel(txt("355"), this);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 18px; border: none;")
                             .arg(KitPalette::darkNavy.name()));
    v->addWidget(title);
    auto* line = new QLabel(txt("356"), this);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(KitPalette::grey.name()));
    v->addWidget(line);
    m_add = new KitButton(txt("160"), AppIcon::Plus, this);
    m_add->setObjectName(QStringLiteral("addCompanyButton"));
    m_add->setMinimumHeight(48);
    // The lambda holds its own copy of onAdd, so the caller's may go away; an empty one makes a
    // click do nothing.
    connect(m_add, &QPushButton::clicked, this, [onAdd] {
        if (onAdd) onAdd();
    });
    v->addWidget(m_add, 0, Qt::AlignHCenter);
}
