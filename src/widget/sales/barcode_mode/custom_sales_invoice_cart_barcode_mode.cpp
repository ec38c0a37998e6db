/*
 * Joins the sales cart, the keyboard state and the item lookup in one screen for selling by
 * barcode. A submitted code is looked up, then either opens the add dialog or, in fixed-price
 * mode, goes into the cart with a priced unit. Key presses pass through the event filter to the
 * state, which changes the selection or the cart, and the screen is then redrawn. refresh() brings
 * the view in line with the cart, the state and the preferences, and also runs when the cart
 * signals a change.
 */
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"

#include "controller/sales/sales_cart_controller.h"
#include "controller/sales/payment_options.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/model/item_unit.h"
#include "widget/barcode_cart/barcode_shortcut_grid.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/barcode_mode/barcode_cart_model.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"
#include "widget/sales/customer_picker/custom_sales_customer_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace {

QPushButton* shortcutButton(const QString& word, const QString& keyName, const QString& name) {
    auto* b = new QPushButton(word + QLatin1Char('\n') + keyName);
    b->setObjectName(name);
    // Without a focus policy a click leaves the focus where it was, so the next scan or key still
    // lands in the code field or the table.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(44);
    return b;
}

// The key code is tried first: Qt::Key_5 gives "5" whatever text the event carries. Otherwise a
// single character counts when Unicode classes it as a digit, and it is passed on as typed.
// Anything else gives an empty string, which the state reads as "no digit".
QString digitOf(const QKeyEvent* e) {
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) return QString(QChar(u'0' + (e->key() - Qt::Key_0)));
    const QString t = e->text();
    return t.size() == 1 && t.at(0).isDigit() ? t : QString();
}

}  // namespace

// m_state is built from m_cart, so m_cart has to stay declared before it. The parts are created
// before the first refresh(), which uses the model, the table, the tax button, the customer field
// and the keypad pane without checking them.
CustomSalesInvoiceCartBarcodeMode::CustomSalesInvoiceCartBarcodeMode(SalesCartBase* cart,
                                                                               PosItemBrowser* browser,
                                                                               QWidget* parent)
    : BarcodeCartModeBase(parent),
      m_cart(cart ? cart : Services::find<SalesCartController>()),
      m_browser(browser ? static_cast<PosItemBrowser*>(browser)
                        : static_cast<PosItemBrowser*>(Services::find<SalesInvoiceAddControllerImp>())),
      m_state(m_cart) {
    setObjectName(QStringLiteral("barcodeCartMode"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(buildTopBar());
    auto* row = new QHBoxLayout;
    m_keypadPane = BarcodeShortcutGrid::shrinkable(buildKeypadPane());
    row->addWidget(m_keypadPane, 1);

    m_model = new BarcodeCartModel(m_cart, &m_state, this);
    makeLinesTable(QStringLiteral("barcodeCartTable"), m_model);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(m_table, &QTableView::clicked, this, &CustomSalesInvoiceCartBarcodeMode::onRowClicked);

    row->addWidget(stackTableOver(emptyCartView(QStringLiteral("barcodeEmptyCartView"), QStringLiteral("barcodeEmptyCart"))), 2);
    column->addLayout(row, 1);

    // The widget filters its own events as well, so a key that reaches it directly is handled like
    // one typed in the code field or the table.
    installEventFilter(this);
    if (m_cart) connect(m_cart, &Controller::changed, this, [this] { refresh(); });
    refresh();
}

// Read from the preferences at each call, so a changed setting takes effect at the next scan or
// redraw.
bool CustomSalesInvoiceCartBarcodeMode::isFixedPriceMode() const {
    return prefs().getBool(QStringLiteral("use_barcode"), false);
}

QWidget* CustomSalesInvoiceCartBarcodeMode::buildTopBar() {
    auto* bar = new QWidget;
    bar->setFixedHeight(42);
    auto* lay = new QHBoxLayout(bar);
    lay->setContentsMargins(0, 0, 0, 0);

    m_customer = new QLineEdit;
    m_customer->setObjectName(QStringLiteral("barcodeCustomer"));
    // The field only shows the name; a press on it is caught in eventFilter, which opens the
    // customer picker.
    m_customer->setReadOnly(true);
    m_customer->setPlaceholderText(txt("414"));
    m_customer->installEventFilter(this);
    lay->addWidget(m_customer, 3);

    m_code = new QLineEdit;
    m_code->setObjectName(QStringLiteral("barcodeCode"));
    m_code->setPlaceholderText(txt("247"));
    m_code->addAction(AppIcons::icon(AppIcon::Qr, KitPalette::navy, 18), QLineEdit::LeadingPosition);
    m_code->installEventFilter(this);
    connect(m_code, &QLineEdit::returnPressed, this, [this] { scan(m_code->text()); });
    lay->addWidget(m_code, 3);

    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("barcodeTotal"));
    m_total->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    lay->addWidget(m_total, 2);

    m_tax = new QPushButton;
    m_tax->setObjectName(QStringLiteral("barcodeTaxInclusive"));
    m_tax->setFocusPolicy(Qt::NoFocus);
    connect(m_tax, &QPushButton::clicked, this, [this] {
        if (m_cart) m_cart->toggleTaxInclusive();
    });
    lay->addWidget(m_tax);

    m_deleteAll = BarcodeShortcutGrid::deleteAllButton(QStringLiteral("barcode"));
    connect(m_deleteAll, &QPushButton::clicked, this, [this] {
        // An empty cart returns early, so no success message appears when nothing was deleted.
        if (!m_cart || m_cart->cartItems.isEmpty()) return;
        m_cart->clearCart();
        CustomDefaultDialogs::success(txt("127"), txt("250"));
        m_state.clearSelection();
        refresh();
    });
    lay->addWidget(m_deleteAll);

    m_keypadToggle =
        BarcodeShortcutGrid::stateKeypadToggle(this, QStringLiteral("barcode"), m_state, [this] { refresh(); });
    lay->addWidget(m_keypadToggle);
    return bar;
}

QWidget* CustomSalesInvoiceCartBarcodeMode::buildKeypadPane() {
    auto* pane = new QWidget;
    auto* lay = new QVBoxLayout(pane);
    lay->setContentsMargins(0, 0, 0, 0);
    const QList<std::function<void()>> acts = BarcodeShortcutGrid::lineActs(
        m_state,
        [this] {
            m_state.backButton();
            focusCodeSoon();
        },
        [this] {
            // saveButton() commits an open edit itself and returns false; the dialog opens only
            // for a selected line with no edit in progress.
            if (m_state.saveButton()) openEditForSelected();
        });
    const auto make = [](const BarcodeShortcutGrid::Shortcut& s, const QString& name, int) {
        return shortcutButton(translateDatabase(s.ar, s.en), QString::fromUtf8(s.key), name);
    };
    lay->addLayout(BarcodeShortcutGrid::shortcutGrid(this, QStringLiteral("barcode"), acts, make, [this] { refresh(); }));
    QWidget* pad =
        BarcodeShortcutGrid::stateKeypad(this, QStringLiteral("barcode"), m_state, [this] { refresh(); }, QString());
    lay->addWidget(pad);
    lay->addStretch(1);
    return pane;
}

void CustomSalesInvoiceCartBarcodeMode::refresh() {
    const bool fixed = isFixedPriceMode();
    // The columns are set before the rows are reloaded, and on every refresh, because both depend
    // on preferences that may have changed.
    m_model->setLayout(prefs().getBool(QStringLiteral("use_units"), true), !fixed);
    m_model->reload();
    const bool hasLines = m_cart && !m_cart->cartItems.isEmpty();
    showCartParts(hasLines, m_cart ? m_cart->totalAmount() : 0, m_state.keypadShown());
    const bool inclusive = m_cart && m_cart->taxInclusive;
    m_tax->setText((inclusive ? QStringLiteral("✔ ") : QStringLiteral("○ ")) +
                   translateDatabase("شامل الضريبة", "Tax included"));
    m_keypadPane->setVisible(m_state.keypadShown());
    if (m_cart) m_customer->setText(m_cart->customerNameController.text());
    // Done last, since the selected row must exist in the reloaded model before the table can
    // scroll to it.
    if (m_state.hasSelected()) m_table->scrollTo(m_model->index(m_state.selected(), 0));
}

// The text is cleared at once, but the focus moves on the next turn of the event loop, after the
// click or key being handled has finished with it. The field is the timer's context, so the call
// is dropped if the field is destroyed first.
void CustomSalesInvoiceCartBarcodeMode::focusCodeSoon() {
    m_code->clear();
    QTimer::singleShot(0, m_code, [code = m_code] { code->setFocus(); });
}

void CustomSalesInvoiceCartBarcodeMode::afterKey(BarcodeCartState::Focus focus) {
    if (focus == BarcodeCartState::Focus::Table) {
        if (QWidget* f = focusWidget()) f->clearFocus();
        m_table->setFocus();
    } else if (focus == BarcodeCartState::Focus::Code) {
        focusCodeSoon();
    }
    refresh();
}

// A key the state refuses returns false and goes on to the watched widget. With an edit open, "5"
// is added to the typed value and swallowed; with none, it is typed into the code field.
bool CustomSalesInvoiceCartBarcodeMode::handleKeyPress(QKeyEvent* event) {
    BarcodeCartState::Focus focus = BarcodeCartState::Focus::Keep;
    const BarcodeCartState::Key key = BarcodeCartState::keyOf(event);
    if (!m_state.handleKey(key, digitOf(event), &focus)) return false;
    afterKey(focus);
    // Enter still submits the code field when it has the focus.
    return key != BarcodeCartState::Key::Enter;
}

bool CustomSalesInvoiceCartBarcodeMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == this || watched == m_code || watched == m_table))
        return handleKeyPress(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_code) {
            // The press is not swallowed here: it goes on to the field, which still needs it to
            // take the focus and place the cursor.
            m_state.clearSelection();
            refresh();
        } else if (watched == m_customer && m_cart) {
            if (m_pickCustomer)
                m_pickCustomer();
            else
                showSalesCustomerDialog(*m_cart, this);
            return true;
        }
    }
    return BarcodeCartModeBase::eventFilter(watched, event);
}

// Table rows and cart lines share one index, so the row is used directly on cartItems.
void CustomSalesInvoiceCartBarcodeMode::onRowClicked(const QModelIndex& index) {
    if (!index.isValid() || !m_cart) return;
    if (m_model->columnAt(index.column()) == BarcodeCartModel::Column::Operations) {
        // Edit on the leading half of the cell, delete on the trailing half.
        if (onLeadingHalf(index, m_table->viewport()->mapFromGlobal(QCursor::pos()))) {
            editLine(index.row());
        } else {
            m_cart->removeFromCart(m_cart->cartItems.at(index.row()).items.itemsId.value_or(QString()));
            m_state.clearSelection();
        }
        refresh();
        return;
    }
    // With the focus on the table, the arrows and F keys that follow reach the state through the
    // event filter.
    m_table->setFocus();
    m_state.tapRow(index.row());
    refresh();
}

void CustomSalesInvoiceCartBarcodeMode::openEditForSelected() {
    if (m_state.hasSelected()) editLine(m_state.selected());
}

void CustomSalesInvoiceCartBarcodeMode::editLine(int line) {
    if (m_editLine)
        m_editLine(line);
    else
        SalesCartDialogs::showEditCartItemDialog(m_cart, line, this);
}

// The returned pointer refers to m_found and stays good only until the next lookup. No browser and
// no match both give null.
const ItemsModel* CustomSalesInvoiceCartBarcodeMode::findByBarcode(const QString& code) {
    m_found = m_browser ? m_browser->itemWithBarcode(code) : std::nullopt;
    return m_found ? &*m_found : nullptr;
}

// A blank code is ignored without any signal. Otherwise scanStarting is emitted first, and
// scanRefused follows when the item is unknown or, in fixed-price mode, has no readable units or
// no usable price.
void CustomSalesInvoiceCartBarcodeMode::scan(const QString& text) {
    const QString code = text.trimmed();
    if (code.isEmpty()) return;
    emit scanStarting();
    const ItemsModel* found = findByBarcode(code);
    if (!found) {
        CustomDefaultDialogs::warning(txt("123"), txt("249"), QStringLiteral("249"));
        focusCodeSoon();
        emit scanRefused();
        return;
    }
    // Copied, because the pointer leads into m_found, which another lookup overwrites.
    const ItemsModel item = *found;
    if (!isFixedPriceMode()) {
        if (m_openItem)
            m_openItem(item);
        else
            SalesCartDialogs::showAddToCartDialog(this, item, m_cart);
        focusCodeSoon();
        m_state.selectLast();
        refresh();
        return;
    }
    addFixedPrice(item);
}

// Keeps two outcomes apart: nullopt means the read failed, an empty list means the item has no
// units. addFixedPriceWith shows a different message for each. Units already carried by the item
// win, and the local data is then not read.
std::optional<QList<ItemUnit>> CustomSalesInvoiceCartBarcodeMode::unitsFor(const ItemsModel& item) {
    if (item.units && !item.units->isEmpty()) return *item.units;
    QList<ItemUnit> units;
    try {
        for (const QVariant& row : LocalItemsData().getUnitsAndAddonsForItem(item.itemsId.value_or(QString())).units)
            units.append(ItemUnit::fromJson(row.toMap()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return units;
}

void CustomSalesInvoiceCartBarcodeMode::addFixedPrice(const ItemsModel& picked) {
    if (m_unitsReader && !(picked.units && !picked.units->isEmpty())) {
        // The reader may answer after this widget is gone, so the callback holds a guarded pointer
        // and its own copy of the item.
        QPointer<CustomSalesInvoiceCartBarcodeMode> self(this);
        m_unitsReader(picked, [self, picked](const std::optional<QList<ItemUnit>>& read) {
            if (self) self->addFixedPriceWith(picked, read);
        });
        return;
    }
    addFixedPriceWith(picked, unitsFor(picked));
}

void CustomSalesInvoiceCartBarcodeMode::addFixedPriceWith(ItemsModel item,
                                                               const std::optional<QList<ItemUnit>>& read) {
    if (!m_cart) return;
    if (!read) {
        CustomDefaultDialogs::error(txt("105"), translateDatabase("خطأ في تحميل بيانات الصنف", "Error loading item data"));
        focusCodeSoon();
        emit scanRefused();
        return;
    }
    const QList<ItemUnit>& units = *read;
    item.units = units;
    if (units.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), translateDatabase("الصنف لا يحتوي على وحدات", "Item has no units"));
        focusCodeSoon();
        emit scanRefused();
        return;
    }
    // Takes the first unit with a price above zero: prices 0, 12 and 100 give the unit at 12. If
    // none has one, the first unit stays and the check below refuses it.
    ItemUnit unit = units.first();
    for (const ItemUnit& u : units)
        if (SalesCartBase::numberOf(u.unitPrice) > 0) {
            unit = u;
            break;
        }
    const double price = SalesCartBase::numberOf(unit.unitPrice);
    // Written as a negation so that a NaN price is refused too.
    if (!(price > 0)) {
        CustomDefaultDialogs::warning(txt("123"), translateDatabase("سعر الصنف غير صحيح", "Item price is invalid"));
        focusCodeSoon();
        emit scanRefused();
        return;
    }
    // The line the scan adds or merges into is the one selected, so F11 and
    // F12 act on what was just scanned.
    QList<double> before;
    // The quantities are noted before adding, to find out afterwards which line changed. With 2,
    // 1, 4 before and 2, 2, 4 after, the count is the same and index 1 is selected; if a fourth
    // line appears, index 3 is. When no difference is found, the last line is taken.
    before.reserve(m_cart->cartItems.size());
    for (const CartItemsModel& l : m_cart->cartItems) before.append(l.quantity);
    m_cart->addToCart(item, translateDatabase(unit.unitNameAr, unit.unitNameEn), 1, price);
    int touched = int(m_cart->cartItems.size()) - 1;
    if (m_cart->cartItems.size() == before.size())
        for (int i = 0; i < before.size(); ++i)
            if (m_cart->cartItems.at(i).quantity != before.at(i)) {
                touched = i;
                break;
            }
    focusCodeSoon();
    // Selected only after the cart has changed, since selectLine checks the index against the
    // current line count, and before refresh(), which scrolls to it.
    m_state.selectLine(touched);
    refresh();
}
