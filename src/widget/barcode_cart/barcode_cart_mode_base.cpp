/*
 * Supplies the table, the empty cart and the redraw that the barcode modes share, leaving the scan
 * itself to subclasses. A subclass first calls makeLinesTable, then stackTableOver, which uses
 * that table, and creates the total and the two buttons before its first showCartParts. The empty
 * cart is laid over the table's viewport and shown or hidden there; it is not a second page of the
 * stack.
 */
#include "widget/barcode_cart/barcode_cart_mode_base.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

void BarcodeCartModeBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    focusCodeSoon();
}

void BarcodeCartModeBase::showCartParts(bool hasLines, double total, bool keypadShown) {
    // The empty cart is the one optional part here; the total and both buttons must already exist.
    if (m_emptyCart) m_emptyCart->setVisible(!hasLines);
    m_total->setText(txt("189") + QStringLiteral(": ") + Money::text(total));
    m_deleteAll->setEnabled(hasLines);
    m_keypadToggle->setText(keypadShown ? QStringLiteral("⌨✕") : QStringLiteral("⌨"));
}

void BarcodeCartModeBase::makeLinesTable(const QString& name, QAbstractItemModel* model) {
    m_table = new QTableView;
    m_table->setObjectName(name);
    m_table->setModel(model);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setFocusPolicy(Qt::StrongFocus);
    // The filter sits on the table, which receives the keys once it has the focus, and not on its
    // viewport, where mouse events arrive.
    m_table->installEventFilter(this);
}

QStackedWidget* BarcodeCartModeBase::stackTableOver(QWidget* emptyCart) {
    m_tableStack = new QStackedWidget;
    m_tableStack->addWidget(m_table);
    // In the table's body, so its header stays over the empty cart and says
    // what a scanned line will show.
    m_emptyCart = emptyCart;
    // A layout on the viewport keeps the empty cart at the viewport's size through every resize.
    auto* body = new QVBoxLayout(m_table->viewport());
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(emptyCart);
    return m_tableStack;
}

QWidget* BarcodeCartModeBase::emptyCartView(const QString& name, const QString& textName) {
    auto* empty = new QWidget;
    empty->setObjectName(name);
    auto* column = new QVBoxLayout(empty);
    column->addStretch(1);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("barcodeEmptyCartIcon"));
    icon->setPixmap(AppIcons::pixmap(AppIcon::ShoppingCart, KitPalette::grey, 48));
    icon->setAlignment(Qt::AlignCenter);
    // A radius of 40 on a fixed square of 80 makes the background a circle.
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 40px;").arg(KitPalette::css(KitPalette::cream)));
    icon->setFixedSize(80, 80);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* none = new QLabel(txt("253"));
    none->setObjectName(textName);
    none->setAlignment(Qt::AlignCenter);
    none->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: bold;").arg(KitPalette::css(KitPalette::darkNavy)));
    column->addWidget(none);
    auto* hint = new QLabel(txt("254"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    column->addWidget(hint);
    column->addStretch(1);
    return empty;
}

// For a cell from x 100 to 179 the centre is 139: x 120 leads when reading left to right, x 150
// when reading right to left. The centre pixel itself counts as trailing in both.
bool BarcodeCartModeBase::onLeadingHalf(const QModelIndex& index, const QPoint& at) const {
    const QRect cell = m_table->visualRect(index);
    return layoutDirection() == Qt::RightToLeft ? at.x() > cell.center().x() : at.x() < cell.center().x();
}
