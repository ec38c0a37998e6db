/*
 * Shows a searchable list of suppliers with their balances and hands the picked one to the cart.
 * The supplier controller does the filtering and loading: typing is passed to it, and its changed
 * signal makes rebuild() refill the row model and choose which of three stacked pages to show. A
 * row carries its text, colour and position as item data, which the delegate paints and a click
 * hands to choose(). Adding a supplier closes the picker first and reaches the cart later through
 * the navigator's result callback. openFor() wraps the whole visit in a pause of the barcode
 * listener.
 */
#include "widget/purchases/custom_purchases_supplier_dialog.h"

#include "controller/purchases/purchase_cart_base.h"
#include "controller/purchases/purchase_entry_controller.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"
#include "widget/barcode_cart/next_scan.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Name on the first line; "Balance : ", amount and word in the balance's
// colour on the second.
class SupplierRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Two text lines plus 20 pixels of air. paint() takes 6 off the top and bottom and halves the
    // rest, so the two must change together: with a line spacing of 16 the row is 52 high, the
    // text area 40, and each line gets 20.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // No width of its own: the list gives each row its full width, so
        // nothing scrolls sideways.
        return {0, QFontMetrics(option.font).lineSpacing() * 2 + 20};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The view paints its rows with one painter, so pen and font changes must be undone by the
        // restore() at the end or they would leak into the next row.
        p->save();
        if (option.state & QStyle::State_MouseOver) p->fillRect(option.rect, KitPalette::cream);
        p->setPen(KitPalette::line);
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        const bool rtl = option.direction == Qt::RightToLeft;
        // Inset by 40 on both sides, so the same rectangle serves both reading directions. The
        // icon takes 10 of margin and 22 of width on the leading side, which leaves a gap of 8
        // before the text.
        const QRect text = option.rect.adjusted(40, 6, -40, -6);
        const QPixmap person = AppIcons::pixmap(AppIcon::Person, KitPalette::navy, 22);
        // alignedRect() resolves the leading side by the direction, so the icon moves to the right
        // edge in a right-to-left list.
        const QRect iconBox = QStyle::alignedRect(option.direction, Qt::AlignLeading | Qt::AlignVCenter, QSize(22, 22),
                                                  option.rect.adjusted(10, 0, -10, 0));
        p->drawPixmap(iconBox, person);
        const int half = text.height() / 2;
        // The painter follows the list's direction: the leading side is the reading start.
        const Qt::Alignment lead = Qt::AlignLeading | Qt::AlignVCenter;
        QFont bold = option.font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(KitPalette::darkNavy);
        p->drawText(QRect(text.left(), text.top(), text.width(), half), lead, index.data(Qt::DisplayRole).toString());
        p->setFont(option.font);
        const QString label = txt("118");
        const QString balance = index.data(CustomPurchasesSupplierDialog::BalanceTextRole).toString();
        const QRect second(text.left(), text.top() + half, text.width(), half);
        p->setPen(KitPalette::grey);
        p->drawText(second, lead, label);
        // Measured with the plain font that draws the label. The bold font of the name line would
        // give another width and misplace the amount.
        const int labelWidth = QFontMetrics(option.font).horizontalAdvance(label);
        p->setPen(index.data(CustomPurchasesSupplierDialog::BalanceColorRole).value<QColor>());
        // The amount starts where the label ends. With a label 60 wide, left-to-right moves the
        // left edge 60 to the right, and right-to-left pulls the right edge 60 to the left; the
        // leading alignment then puts the text against that edge.
        p->drawText(rtl ? second.adjusted(0, 0, -labelWidth, 0) : second.adjusted(labelWidth, 0, 0, 0), lead, balance);
        p->restore();
    }
};

// Builds a centred icon over a line of text for the times when there are no rows to show. The
// widget is made without a parent; the stacked widget that it is added to takes ownership.
QWidget* purchaseSupplierState(AppIcon icon, const QString& text) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addStretch();
    auto* i = new QLabel;
    i->setPixmap(AppIcons::pixmap(icon, KitPalette::grey, 40));
    i->setAlignment(Qt::AlignCenter);
    l->addWidget(i);
    auto* t = new QLabel(text);
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    l->addWidget(t);
    l->addStretch();
    return w;
}

}  // namespace

CustomPurchasesSupplierDialog::CustomPurchasesSupplierDialog(PurchaseCartBase* cart,
                                                                       PurchaseEntryController* entry, QWidget* parent)
    : ItemPanelDialog(AppIcon::People, txt("115"), 480, parent), m_cart(cart) {
    setObjectName(QStringLiteral("purchaseSupplierDialog"));
    // While a supplier is being picked, a scan is no purchase's: its keys
    // search the list as typed.
    setProperty(kTakesScans, true);
    panel()->setMinimumWidth(480);
    setPanelMaxHeight(600);
    // Without an entry controller m_suppliers stays null, the add route stays empty and zero
    // balances keep the default colour. The later methods check for the first two.
    if (entry) {
        m_suppliers = entry->supplierList();
        m_addRoute = entry->supplierAddRoute();
        m_zeroOrange = entry->zeroBalanceInOrange();
    }

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("purchaseSupplierSearch"));
    m_search->setPlaceholderText(txt("116"));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    body()->addWidget(m_search);

    // rebuild() picks pages by number, so the order of adding matters: 0 is loading, 1 is no
    // suppliers, 2 is the list.
    m_states = new QStackedWidget;
    m_states->addWidget(purchaseSupplierState(AppIcon::Refresh, txt("258")));
    m_states->addWidget(purchaseSupplierState(AppIcon::People, txt("117")));
    // A view does not own its model, so the dialog is made the parent here. The delegate below is
    // likewise parented to the list, as setItemDelegate() takes no ownership either.
    m_rows = new QStandardItemModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("purchaseSupplierList"));
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new SupplierRowDelegate(m_list));
    m_list->setMouseTracking(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Valid because the delegate's height depends on the font alone and not on the row's data. A
    // row of varying height would need this turned off.
    m_list->setUniformItemSizes(true);
    m_list->setMinimumHeight(300);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_states->addWidget(m_list);
    body()->addWidget(m_states, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch();
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("purchaseSupplierCancel"));
    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), txt("110"));
    m_add->setObjectName(QStringLiteral("purchaseSupplierAdd"));
    m_add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 14px; }")
                             .arg(KitPalette::css(KitPalette::navy)));
    footer->addWidget(cancel);
    footer->addWidget(m_add);
    body()->addLayout(footer);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &CustomPurchasesSupplierDialog::addSupplier);
    // Nothing is filtered here. The rows change when the controller emits changed and rebuild()
    // runs.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_suppliers) m_suppliers->search(text);
    });
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex& index) { choose(index.data(IndexRole).toInt()); });
    if (m_suppliers) connect(m_suppliers, &Controller::changed, this, &CustomPurchasesSupplierDialog::rebuild);
    // Fills the list from what the controller already holds, without waiting for its next signal.
    rebuild();
}

// The word carries the sign, so the amount is shown without one: -12.5 is formatted as 12.5 and
// followed by the word for a negative balance. Exactly zero takes a fixed text.
QString CustomPurchasesSupplierDialog::balanceText(double balance) {
    if (balance > 0) return Money::text(balance) + QLatin1Char(' ') + txt("260");
    if (balance < 0) return Money::text(-balance) + QLatin1Char(' ') + txt("259");
    return QStringLiteral("0.00 ") + txt("317");
}

// Tests the sign in the same way as balanceText(), so that word and colour agree; a change to one
// needs the same change in the other.
QColor CustomPurchasesSupplierDialog::balanceColor(double balance, bool zeroInOrange) {
    if (balance > 0) return KitPalette::red;
    if (balance < 0) return KitPalette::green;
    return zeroInOrange ? KitPalette::carrot : KitPalette::gold;
}

void CustomPurchasesSupplierDialog::rebuild() {
    // Cleared before the early returns, so no row with an outdated position is left behind while
    // another page is shown.
    m_rows->clear();
    if (!m_suppliers) return;
    // Loading is the one status singled out; under the others the number of shown suppliers
    // decides the page.
    if (m_suppliers->statusRequest() == StatusRequest::loading) {
        m_states->setCurrentIndex(0);
        return;
    }
    const int shown = m_suppliers->shownCount();
    if (shown == 0) {
        m_states->setCurrentIndex(1);
        return;
    }
    for (int i = 0; i < shown; ++i) {
        const PartyModel& s = m_suppliers->shownAt(i);
        // One number feeds both the text and the colour, so they cannot disagree about the sign.
        const double b = JsonRead::safeDouble(s.balance.value_or(QString()));
        auto* row = new QStandardItem(s.name.value_or(QString()));
        row->setData(balanceText(b), BalanceTextRole);
        row->setData(balanceColor(b, m_zeroOrange), BalanceColorRole);
        // The position within the filtered list, not within all suppliers. It holds until the
        // filter or the data changes, when rebuild() numbers the rows afresh.
        row->setData(i, IndexRole);
        m_rows->appendRow(row);
    }
    m_states->setCurrentIndex(2);
}

void CustomPurchasesSupplierDialog::choose(int supplierIndex) {
    // The position was stored when the rows were built, so it is checked against the current
    // count: with 3 suppliers shown, 0 to 2 pass and anything else leaves the dialog open.
    if (!m_suppliers || !m_cart || supplierIndex < 0 || supplierIndex >= m_suppliers->shownCount()) return;
    m_cart->selectSupplier(m_suppliers->shownRecord(supplierIndex));
    accept();
}

void CustomPurchasesSupplierDialog::addSupplier() {
    // The callback below runs after the dialog has closed, so it captures this guarded copy and
    // not the dialog. The cart may be destroyed while the form is open, in which case the pointer
    // reads null.
    QPointer<PurchaseCartBase> cart = m_cart;
    reject();
    Navigator* nav = Navigator::get();
    if (!nav) return;
    // The add form returns the saved supplier's row to an invoice that opened it.
    if (m_addRoute.isEmpty()) return;
    nav->to(m_addRoute, QVariantMap{{QStringLiteral("fromInvoice"), true}},
            [cart](const QVariant& result) {
                // A result that is no map turns into an empty one. That, or a row without an id,
                // leaves the cart's supplier as it was.
                const QVariantMap row = result.toMap();
                if (!cart || row.isEmpty() || !row.contains(QStringLiteral("id"))) return;
                cart->selectSupplier(SupplierModel::fromJson(row));
            });
}

CustomPurchasesSupplierDialog* CustomPurchasesSupplierDialog::openFor(PurchaseCartBase* cart,
                                                                                PurchaseEntryController* entryController,
                                                                                QWidget* from) {
    QPointer<PurchaseEntryController> entry = entryController;
    // No parent inside the zoom frame: a dialog made there would be drawn into the scene.
    auto* dialog = new CustomPurchasesSupplierDialog(cart, entryController, nullptr);
    if (entry) entry->pauseBarcodeListener();
    // finished is emitted for accept and reject alike, so each way of closing resumes the
    // listener. The zero timer puts that off until control is back in the event loop. The
    // controller is the context of both the connection and the timer, so neither fires once it is
    // destroyed.
    connect(dialog, &QDialog::finished, entry, [entry] {
        QTimer::singleShot(0, entry, [entry] {
            if (entry) entry->setBarcodeListenerActive(true);
        });
    });
    dialog->openOver(from);
    return dialog;
}
