#include "widget/items/item_panel_dialog.h"

#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/icon_title.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/rounded_button_sheet.h"
#include "widget/items/item_section_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// What the card leaves free around it inside the window.
constexpr int kWindowMargin = 16;
}  // namespace

ItemPanelDialog::ItemPanelDialog(AppIcon icon, const QString& title, int maxWidth, QWidget* parent) : QDialog(parent) {
    // Over the window it dims the page, as every dialog does.
    dimBehind(this);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    outer->setAlignment(Qt::AlignCenter);
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("itemPanel"));
    m_panel->setStyleSheet(QStringLiteral("QWidget#itemPanel { background: white; border-radius: 14px; }"));
    m_panel->setMaximumWidth(maxWidth);
    m_maxWidth = maxWidth;
    outer->addWidget(m_panel, 0, Qt::AlignCenter);
    m_column = paddedColumn(m_panel, {16, 12, 16, 14}, 10);

    auto* head = new QHBoxLayout;
    m_title = addIconTitle(head, icon, 24, titleBesideIcon(title));
    m_title->setObjectName(QStringLiteral("itemPanelTitle"));
    m_close = new QPushButton;
    m_close->setObjectName(QStringLiteral("itemPanelClose"));
    m_close->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::grey, 20));
    m_close->setFlat(true);
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    head->addWidget(m_close);
    m_column->addLayout(head);

    m_body = new QVBoxLayout;
    m_body->setSpacing(8);
    m_column->addLayout(m_body, 1);
}

QPushButton* ItemPanelDialog::addFooterButton(const QString& text, std::function<void()> onPressed, bool filled) {
    auto* b = new QPushButton(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(RoundedButtonSheet::of(filled, KitPalette::navy));
    connect(b, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
    m_column->addWidget(b);
    return b;
}

void ItemPanelDialog::openOver(QWidget* from) {
    // A kept dialog opened again over the same window is already its layer.
    QWidget* host = dialogHost(from);
    if (!host || parentWidget() != host || windowType() != Qt::SubWindow) embedInWindow(this, from);
    open();
}

void ItemPanelDialog::setPanelMaxHeight(int height) {
    m_panelCap = height;
    fitPanel();
}

void ItemPanelDialog::fitPanel() {
    const int room = isWindow() ? m_panelCap : height() - 2 * kWindowMargin;
    m_panel->setMaximumHeight(qMax(120, qMin(m_panelCap, room)));
    // The card is as wide as it may be, within the window: sized to its
    // content it cut its fields' labels ("Amount Received (0 for
    // scrapping…") and squeezed rows of choices.
    const int across = isWindow() ? m_maxWidth : width() - 2 * kWindowMargin;
    m_panel->setMinimumWidth(qMax(0, qMin(m_maxWidth, across)));
}

void ItemPanelDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    fitPanel();
}

void ItemPanelDialog::mousePressEvent(QMouseEvent* e) {
    if (!m_panel->geometry().contains(e->position().toPoint())) {
        if (m_outsideCloses) reject();
        return;
    }
    QDialog::mousePressEvent(e);
}
