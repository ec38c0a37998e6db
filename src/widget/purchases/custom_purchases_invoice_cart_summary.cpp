/*
 * Shows the purchase cart in a narrow column: header chips, a tax note, the supplier field and the
 * lines as a table or an empty card. The constructor builds the fixed widgets once; rebuild then
 * fills them from the cart and runs again whenever the cart or its tax percent text changes.
 * Clicks do not edit the widgets: they change the cart or open a dialog, and the view follows when
 * the cart signals a change. Table rows carry their index in cartItems as key, which the edit and
 * delete callbacks use to find the line.
 */
#include "widget/purchases/custom_purchases_invoice_cart_summary.h"

#include "controller/purchases/purchase_cart_base.h"
#include "controller/purchases/purchase_entry_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases/custom_purchases_supplier_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Whole quantities lose their decimals and others get two: 3.0 gives "3" and 2.5 gives "2.50". The
// 1e15 bound keeps the cast inside qint64's range; larger values, infinity and NaN take the second
// path.
QString purchaseSummaryQuantity(double q) {
    if (std::floor(q) == q && std::fabs(q) < 1e15) return QString::number(qint64(q));
    return QString::number(q, 'f', 2);
}

QWidget* purchaseEmptyCartCard() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("purchaseEmptyCart"));
    auto* l = new QVBoxLayout(w);
    l->addStretch();
    // Created without a parent: l belongs to w, so addWidget hands each label to w, which deletes
    // it.
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::ShoppingCart, KitPalette::grey, 48));
    icon->setAlignment(Qt::AlignCenter);
    l->addWidget(icon);
    auto* title = new QLabel(txt("130"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    l->addWidget(title);
    auto* hint = new QLabel(txt("257"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(KitPalette::css(KitPalette::grey)));
    l->addWidget(hint);
    l->addStretch();
    return w;
}

QPushButton* purchaseChip(const QString& name) {
    auto* b = new QPushButton;
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

CustomPurchasesInvoiceCartSummary::CustomPurchasesInvoiceCartSummary(
    PurchaseCartBase* cart, PurchaseEntryController* entry, QWidget* parent)
    : QWidget(parent), m_cart(cart), m_entry(entry) {
    setObjectName(QStringLiteral("purchaseCartSummary"));
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 8, 6, 8);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::ShoppingCart, KitPalette::navy, 22));
    head->addWidget(icon);
    auto* title = new QLabel(txt("121"));
    title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    head->addWidget(title);
    head->addStretch();
    m_inclusive = purchaseChip(QStringLiteral("purchaseTaxInclusiveChip"));
    // The language is read once at construction; rebuild changes this chip's icon and colours but
    // not its text.
    m_inclusive->setText(MyTranslation::currentLanguage() == QLatin1String("ar") ? QStringLiteral("شامل الضريبة")
                                                                                  : QStringLiteral("Tax included"));
    head->addWidget(m_inclusive);
    m_delete = purchaseChip(QStringLiteral("purchaseDeleteAllChip"));
    m_delete->setText(txt("129"));
    m_delete->setIcon(AppIcons::icon(AppIcon::Delete, KitPalette::red, 16));
    m_delete->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 12px; padding: 3px 8px; }")
                                .arg(KitPalette::css(KitPalette::red)));
    head->addWidget(m_delete);
    column->addLayout(head);

    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("purchaseInclusiveNote"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 4px;")
                              .arg(KitPalette::css(KitPalette::green), KitPalette::css(KitPalette::alpha(KitPalette::green, 0.1))));
    column->addWidget(m_note);

    m_supplier = new QLineEdit;
    m_supplier->setObjectName(QStringLiteral("purchaseSupplierField"));
    // Read-only because the name comes from the cart. A line edit has no clicked signal, so
    // eventFilter catches the mouse release and opens the picker.
    m_supplier->setReadOnly(true);
    m_supplier->setPlaceholderText(txt("122"));
    m_supplier->setToolTip(txt("122"));
    m_supplier->setCursor(Qt::PointingHandCursor);
    m_supplier->addAction(AppIcons::icon(AppIcon::Person, KitPalette::navy, 18), QLineEdit::LeadingPosition);
    m_supplier->addAction(AppIcons::icon(AppIcon::ChevronDown, KitPalette::grey, 18), QLineEdit::TrailingPosition);
    m_supplier->installEventFilter(this);
    auto* supplierLabel = new QLabel(txt("122"));
    supplierLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    column->addWidget(supplierLabel);
    column->addWidget(m_supplier);

    auto* listHead = new QHBoxLayout;
    auto* listTitle = new QLabel(txt("256"));
    listTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    listHead->addWidget(listTitle);
    listHead->addStretch();
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("purchaseLineCount"));
    m_count->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 9px; padding: 1px 8px;")
                               .arg(KitPalette::css(KitPalette::navy)));
    listHead->addWidget(m_count);
    column->addLayout(listHead);

    m_body = new QStackedWidget;
    // Added first, so it is page 0, which showsEmptyState and rebuild count on. It is also the
    // page a stack shows at the start, so a summary without a cart stays on it.
    m_body->addWidget(purchaseEmptyCartCard());
    // Name and unit over quantity and price in one cell, as a line tile
    // reads, so the table fits the summary's width.
    m_table = new CustomDataTable({QStringLiteral("#"), txt("256"), QString()});
    m_table->setObjectName(QStringLiteral("purchaseCartLines"));
    // A long name is cut rather than pushing the edit and delete buttons out of view.
    m_table->setElasticColumn(1);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->addWidget(m_table);
    column->addWidget(m_body, 1);

    connect(m_inclusive, &QPushButton::clicked, this, [this] {
        if (m_cart) m_cart->toggleTaxInclusive();
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (!m_cart) return;
        m_cart->clearCart();
        CustomDefaultDialogs::success(txt("127"), txt("128"));
    });
    if (m_cart) {
        connect(m_cart, &Controller::changed, this, &CustomPurchasesInvoiceCartSummary::rebuild);
        // The note prints the percent and the tax amount, so editing the percent has to redraw as
        // well.
        connect(&m_cart->taxPercentController, &TextEditingController::textChanged, this,
                &CustomPurchasesInvoiceCartSummary::rebuild);
    }
    // Fills the view before the first change; with no cart it returns at once and the widgets stay
    // as built.
    rebuild();
}

bool CustomPurchasesInvoiceCartSummary::showsEmptyState() const { return m_body->currentIndex() == 0; }

// Quantity 2.5 at price 4 reads as the first label, 2.50, a bar, the second label and 4 as Money
// writes it.
QString CustomPurchasesInvoiceCartSummary::quantityPriceText(double quantity, double price) {
    return txt("131") + QLatin1Char(' ') + purchaseSummaryQuantity(quantity) + QStringLiteral(" | ") + txt("132") +
           QLatin1Char(' ') + Money::text(price);
}

// percentText is shown as it stands in the percent field, without number formatting, while total
// and tax go through Money. Both languages carry the same values in the same order, so a value
// added to one sentence belongs in the other too.
QString CustomPurchasesInvoiceCartSummary::inclusiveNoteText(const QString& percentText, double total, double tax) {
    if (MyTranslation::currentLanguage() == QLatin1String("ar"))
        return QStringLiteral("الأسعار شاملة الضريبة ") + percentText + QStringLiteral("% — الإجمالي: ") +
               Money::text(total) + QStringLiteral(" | الضريبة: ") + Money::text(tax);
    return QStringLiteral("Prices inclusive of tax ") + percentText + QStringLiteral("% — Net: ") +
           Money::text(total) + QStringLiteral(" | Tax: ") + Money::text(tax);
}

void CustomPurchasesInvoiceCartSummary::rebuild() {
    if (!m_cart) return;
    // A reference into the live cart, good only for this call; the delete callback below therefore
    // reads the cart again.
    const QList<CartItemsModel>& items = m_cart->cartItems;
    const bool any = !items.isEmpty();
    const bool on = m_cart->isTaxInclusive;
    m_inclusive->setIcon(AppIcons::icon(on ? AppIcon::CheckCircle : AppIcon::None, on ? KitPalette::green : KitPalette::grey, 16));
    m_inclusive->setStyleSheet(
        on ? QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %1; border-radius: 12px; padding: 3px 8px; }")
                 .arg(KitPalette::css(KitPalette::green), KitPalette::css(KitPalette::alpha(KitPalette::green, 0.12)))
           : QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 12px; padding: 3px 8px; }")
                 .arg(KitPalette::css(KitPalette::grey), KitPalette::css(KitPalette::line)));
    m_delete->setVisible(any);
    // The note needs both a line and the flag: with an empty cart there are no prices to explain,
    // and its amounts are not even computed.
    m_note->setVisible(any && on);
    if (any && on)
        m_note->setText(inclusiveNoteText(m_cart->taxPercentController.text(), m_cart->totalAmount(), m_cart->taxAmount()));
    m_supplier->setText(m_cart->supplierNameController.text());
    m_count->setVisible(any);
    m_count->setText(QString::number(items.size()));
    m_body->setCurrentIndex(any ? 1 : 0);

    // The callbacks outlive this call, so they hold guarded pointers that turn null when the cart
    // or controller is deleted, and each tests them before use.
    QPointer<PurchaseCartBase> cart = m_cart;
    QPointer<PurchaseEntryController> entry = m_entry;
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("112"),
                           .look = TableAction::Look::Icon, .color = KitPalette::navy,
                           .onTriggered = [cart, entry](const QVariant& key) {
                               if (cart && entry) entry->showEditCartItemDialog(cart, key.toInt());
                           }};
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("129"),
                             .look = TableAction::Look::Icon, .color = KitPalette::red,
                             .onTriggered = [cart](const QVariant& key) {
                                 const int i = key.toInt();
                                 // The key is the index from the last rebuild; a cart that has
                                 // shrunk since then could leave it past the end.
                                 if (!cart || i < 0 || i >= cart->cartItems.size()) return;
                                 // A copy, because the id and unit must stay readable while
                                 // removeFromCart changes the list.
                                 const CartItemsModel line = cart->cartItems.at(i);
                                 cart->removeFromCart(line.items.itemsId.value_or(QString()), line.unit);
                             }};
    QList<TableRow> rows;
    rows.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        const CartItemsModel& line = items.at(i);
        QString name = translateDatabase(line.items.itemsNameAr.value_or(QString()), line.items.itemsNameEn.value_or(QString()));
        // The same item in two units makes two lines, so the unit is shown with the name to tell
        // them apart; a null or empty unit adds nothing.
        if (line.unit && !line.unit->isEmpty()) name += QStringLiteral(" | ") + txt("158") + QLatin1Char(' ') + *line.unit;
        // The total over the line's buttons, at the tile's end: the two
        // text lines keep the rest of the summary's width.
        TableCell total = TableCell::withActions({edit, remove});
        total.text = Money::text(line.total());
        total.badge = KitPalette::darkNavy;
        total.foreground = Qt::white;
        // The key is the zero-based index while the shown number starts at 1: the first line has
        // key 0 and shows 1.
        rows.append(TableRow{i, {QString::number(i + 1), name + QLatin1Char('\n') + quantityPriceText(line.quantity, line.price),
                                 total}});
    }
    m_table->setRows(std::move(rows));
}

bool CustomPurchasesInvoiceCartSummary::eventFilter(QObject* watched, QEvent* event) {
    // The release opens the picker, not the press, so the click is over before the dialog comes
    // up; returning true keeps the event from the field.
    if (watched == m_supplier && event->type() == QEvent::MouseButtonRelease) {
        openSupplierPicker();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CustomPurchasesInvoiceCartSummary::openSupplierPicker() {
    // Without a cart the click is still consumed by eventFilter but opens nothing.
    if (m_cart) CustomPurchasesSupplierDialog::openFor(m_cart, m_entry, this);
}
