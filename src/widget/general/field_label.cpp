/*
 * Lays out an accent bar, an icon square, the label text and a star in one row. The star is a
 * separate label, so text() returns the label without it and shortening the text leaves it
 * visible.
 */
#include "widget/general/field_label.h"

#include "widget/general/app_icons.h"
#include "widget/general/elided_label.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

FieldLabel::FieldLabel(const QString& text, AppIcon icon, bool required, QWidget* parent)
    : QWidget(parent), m_required(required) {
    setObjectName(QStringLiteral("fieldLabel"));
    auto* h = paddedRow(this, 0, 8);
    auto* accent = new QFrame(this);
    accent->setFixedSize(3, 16);
    accent->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(KitPalette::gold.name()));
    h->addWidget(accent);
    auto* square = new QLabel(this);
    square->setFixedSize(24, 24);
    square->setAlignment(Qt::AlignCenter);
    square->setPixmap(AppIcons::pixmap(icon, KitPalette::navy, 14, layoutDirection()));
    square->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;")
                              .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    h->addWidget(square);
    m_text = new ElidedLabel(text, this);
    m_text->setObjectName(QStringLiteral("fieldLabelText"));
    QFont f = font();
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    m_text->setFont(f);
    m_text->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
    m_text->setToolTip(text);
    // Short labels keep their full width, while longer ones may shrink to 40 pixels: a 14 pixel
    // text gets 16, a 120 pixel text gets 40.
    m_text->setMinimumWidth(qMin(QFontMetrics(f).horizontalAdvance(text) + 2, 40));
    // Replaces the Ignored policy ElidedLabel sets for itself, so the layout takes the text's own
    // width into account.
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Stops the text from taking the spare width, which keeps the star right beside it; the
    // stretch at the end takes the rest.
    m_text->setMaximumWidth(QFontMetrics(f).horizontalAdvance(text) + 4);
    h->addWidget(m_text, 1);
    // Created even when not required, so setRequired() only has to show or hide it.
    m_star = new QLabel(QStringLiteral("*"), this);
    m_star->setObjectName(QStringLiteral("requiredMark"));
    m_star->setFont(f);
    m_star->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    m_star->setVisible(required);
    h->addWidget(m_star);
    h->addStretch();
}

void FieldLabel::setRequired(bool on) {
    m_required = on;
    m_star->setVisible(on);
}

QString FieldLabel::text() const { return m_text->text(); }
