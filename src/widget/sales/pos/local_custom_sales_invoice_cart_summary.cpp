#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"

#include "controller/local_controller/sales/sales_cart_base.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/pos/cart_lines_model.h"
#include "widget/sales/pos/cart_summary_parts.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"
#include "widget/sales/pos/pos_text_binding.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

LocalCustomSalesInvoiceCartSummary::LocalCustomSalesInvoiceCartSummary(SalesCartBase* cart, Actions actions,
                                                                       QWidget* parent)
    : QWidget(parent), m_cart(cart), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("cartSummary"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#cartSummary { background: #F8F6F0; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(_buildHeader());
    m_body = new QStackedWidget(this);
    m_body->addWidget(_buildEmptyState());
    m_body->addWidget(_buildItemsList());
    column->addWidget(m_body, 1);
    connect(m_cart, &Controller::changed, this, &LocalCustomSalesInvoiceCartSummary::refresh);
    refresh();
}

QWidget* LocalCustomSalesInvoiceCartSummary::_buildHeader() {
    QFrame* card = CartSummaryParts::card(this);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->addWidget(CartSummaryParts::icon(AppIcon::ShoppingCart, KitPalette::navy, 20, card));
    auto* title = new QLabel(txt("417"), card);
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: #162447;"));
    row->addWidget(title);
    row->addStretch(1);
    m_taxChip = new QPushButton(card);
    m_taxChip->setObjectName(QStringLiteral("taxInclusiveChip"));
    m_taxChip->setCursor(Qt::PointingHandCursor);
    connect(m_taxChip, &QPushButton::clicked, this, [this] { m_cart->toggleTaxInclusive(); });
    row->addWidget(m_taxChip);
    m_deleteAll = CartSummaryParts::deleteAllChip(card);
    connect(m_deleteAll, &QPushButton::clicked, this, [this] {
        m_cart->clearCart();
        CustomDefaultDialogs::success(txt("127"), txt("128"));
    });
    row->addWidget(m_deleteAll);
    column->addLayout(row);

    m_note = CartSummaryParts::taxNote(card);
    column->addWidget(m_note);

    auto* fields = new QHBoxLayout;
    m_customer = new QLineEdit(card);
    m_customer->setObjectName(QStringLiteral("customerField"));
    m_customer->setReadOnly(true);
    m_customer->setCursor(Qt::PointingHandCursor);
    m_customer->addAction(AppIcons::icon(AppIcon::ChevronDown, KitPalette::grey, 14), QLineEdit::TrailingPosition);
    bindPosLineEdit(m_customer, &m_cart->customerNameController);
    m_customer->installEventFilter(this);
    fields->addWidget(CartSummaryParts::labelledField(txt("418"), AppIcon::Person, m_customer, card), 1);
    m_delivery = new QLineEdit(card);
    m_delivery->setObjectName(QStringLiteral("deliveryField"));
    m_delivery->setInputMethodHints(Qt::ImhDigitsOnly);
    bindPosLineEdit(m_delivery, &m_cart->deliveryNumberController);
    fields->addWidget(CartSummaryParts::labelledField(txt("444"), AppIcon::Truck, m_delivery, card), 1);
    column->addLayout(fields);
    return card;
}

QWidget* LocalCustomSalesInvoiceCartSummary::_buildItemsList() {
    QFrame* card = CartSummaryParts::card(this);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    auto* strip = new QHBoxLayout;
    strip->addWidget(CartSummaryParts::icon(AppIcon::Clipboard, KitPalette::navy, 16, card));
    strip->addWidget(new QLabel(txt("256"), card));
    strip->addStretch(1);
    m_count = new QLabel(card);
    m_count->setObjectName(QStringLiteral("lineCount"));
    m_count->setStyleSheet(QStringLiteral("background: #1F3A6E; color: white; border-radius: 9px; padding: 1px 8px;"));
    strip->addWidget(m_count);
    column->addLayout(strip);
    m_model = new CartLinesModel(m_cart, this);
    m_tiles = new LocalCustomSalesCartItemsTile(this);
    m_lines = new QListView(card);
    m_lines->setObjectName(QStringLiteral("cartLines"));
    m_lines->setModel(m_model);
    m_lines->setItemDelegate(m_tiles);
    m_lines->setSpacing(1);
    m_lines->setFrameShape(QFrame::NoFrame);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lines->setMouseTracking(true);
    connect(m_tiles, &LocalCustomSalesCartItemsTile::deleteRequested, this, [this](int row) {
        if (row < 0 || row >= m_cart->cartItems.size()) return;
        m_cart->removeFromCart(m_cart->cartItems.at(row).items.itemsId.value_or(QString()));
    });
    m_tiles->setEditEnabled(bool(m_actions.editLine));
    connect(m_tiles, &LocalCustomSalesCartItemsTile::editRequested, this, [this](int row) {
        if (m_actions.editLine) m_actions.editLine(row);
    });
    column->addWidget(m_lines, 1);
    return card;
}

QWidget* LocalCustomSalesInvoiceCartSummary::_buildEmptyState() {
    QFrame* card = CartSummaryParts::card(this);
    auto* column = new QVBoxLayout(card);
    column->addStretch(1);
    QLabel* icon = CartSummaryParts::icon(AppIcon::ShoppingCart, KitPalette::navy, 56, card);
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto* empty = new QLabel(txt("130"), card);
    empty->setObjectName(QStringLiteral("cartEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("font-weight: bold; color: #162447;"));
    column->addWidget(empty);
    auto* hint = new QLabel(txt("257"), card);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: #6B7280;"));
    column->addWidget(hint);
    column->addStretch(1);
    return card;
}

bool LocalCustomSalesInvoiceCartSummary::showsEmptyState() const { return m_body->currentIndex() == 0; }

bool LocalCustomSalesInvoiceCartSummary::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_customer && event->type() == QEvent::MouseButtonRelease && m_actions.pickCustomer) {
        m_actions.pickCustomer();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LocalCustomSalesInvoiceCartSummary::refresh() {
    const bool hasLines = !m_cart->cartItems.isEmpty();
    const bool inclusive = m_cart->taxInclusive;
    m_taxChip->setIcon(AppIcons::icon(inclusive ? AppIcon::CheckCircle : AppIcon::Cancel,
                                      inclusive ? KitPalette::green : KitPalette::grey, 14));
    m_taxChip->setText(translateDatabase("شامل الضريبة", "Tax included"));
    m_taxChip->setStyleSheet(inclusive ? QStringLiteral("QPushButton { color: #3D6B2A; border: 1px solid #3D6B2A; "
                                                        "border-radius: 12px; padding: 3px 10px; background: "
                                                        "rgba(61,107,42,0.08); }")
                                       : QStringLiteral("QPushButton { color: #8A9BB5; border: 1px solid #E2E6EE; "
                                                        "border-radius: 12px; padding: 3px 10px; background: white; }"));
    m_deleteAll->setVisible(hasLines);
    const QString rate = m_cart->taxPercentController.text();
    const QString total = QString::number(m_cart->totalAmount(), 'f', 2);
    const QString tax = QString::number(m_cart->taxAmount(), 'f', 2);
    m_note->setText(translateDatabase(QStringLiteral("الأسعار شاملة الضريبة ") + rate +
                                          QStringLiteral("% — الإجمالي: ") + total + QStringLiteral(" | الضريبة: ") + tax,
                                      QStringLiteral("Prices inclusive of tax ") + rate + QStringLiteral("% — Net: ") +
                                          total + QStringLiteral(" | Tax: ") + tax));
    m_note->setVisible(inclusive && hasLines);
    m_count->setText(QString::number(m_cart->cartItems.size()));
    m_model->follow();
    m_body->setCurrentIndex(hasLines ? 1 : 0);
}
