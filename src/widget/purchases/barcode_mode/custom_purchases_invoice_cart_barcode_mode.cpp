/*
 * Runs the barcode view of a purchase cart: a code field, a table of the cart's lines, shortcut
 * buttons and a keypad. A scanned code goes to scan, which gets the item from the entry
 * controller, records the cart's lines and opens the add dialog; when the cart then signals a
 * change, onCartChanged selects the new or altered line. Keys and row clicks work on m_state,
 * which holds the selection and the keypad's visibility, and refresh brings the widgets in line
 * afterwards. Cart and entry controller may each be missing, so handlers check for them.
 */
#include "widget/purchases/barcode_mode/custom_purchases_invoice_cart_barcode_mode.h"

#include "controller/sales/payment_options.h"
#include "controller/purchases/purchase_cart_base.h"
#include "controller/purchases/purchase_entry_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/barcode_cart/barcode_columns.h"
#include "widget/barcode_cart/barcode_lines_model.h"
#include "widget/barcode_cart/barcode_shortcut_grid.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases/custom_purchases_supplier_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace {

// Identifies a line by item and unit, for comparing the cart before and after a scan. The control
// character between them keeps pairs apart: without it, id 1 with unit 2A and id 12 with unit A
// would both read 12A.
QString purchaseBarcodeLineKey(const CartItemsModel& line) {
    return line.items.itemsId.value_or(QString()) + QChar(0x1F) + line.unit.value_or(QString());
}

// The selected row carries a gold bar on its leading edge.
class PurchaseBarcodeRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The background goes first and the bar last, since the base class paints the cell in between
    // and would cover a bar drawn earlier.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != 0 || !index.data(BarcodeLinesModel::SelectedRole).toBool()) return;
        QRect bar = option.rect;
        // Both branches give a bar 4 pixels wide. QRect's right edge is inclusive: in a cell from
        // 0 to 99, the left edge moves to 96, leaving 96 to 99.
        if (option.direction == Qt::RightToLeft)
            bar.setLeft(bar.right() - 3);
        else
            bar.setWidth(4);
        painter->fillRect(bar, KitPalette::gold);
    }
};

QPushButton* purchaseShortcutButton(const char* ar, const char* en, const char* keyName, const QString& name) {
    auto* b = new QPushButton(QString::fromUtf8(keyName) + QLatin1Char('\n') + translateDatabase(ar, en));
    b->setObjectName(name);
    // A button that took the focus on a click would pull it from the code field or the table, and
    // onFocusChanged would then switch the barcode listener off.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(44);
    b->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %2; "
                                    "border-radius: 8px; font-weight: bold; }")
                         .arg(KitPalette::css(KitPalette::darkNavy), KitPalette::css(KitPalette::line)));
    return b;
}

}  // namespace

// A cart passed in wins over the entry controller's own; with neither, the view stays empty.
// m_state is built from m_cart, so m_cart has to be declared before it in the class. refresh runs
// last because it touches the table, the panels and the top bar.
CustomPurchasesInvoiceCartBarcodeMode::CustomPurchasesInvoiceCartBarcodeMode(
    PurchaseCartBase* cart, PurchaseEntryController* entry, QWidget* parent)
    : BarcodeCartModeBase(parent),
      m_cart(cart ? cart : (entry ? entry->purchaseCart() : nullptr)),
      m_entry(entry),
      m_state(m_cart) {
    setObjectName(QStringLiteral("purchaseBarcodeModeCart"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(buildTopBar());

    auto* row = new QHBoxLayout;
    m_panelArea = buildPanels();
    row->addWidget(m_panelArea, 1);

    // The model asks for the list each time through this weak pointer, so it reads the cart's live
    // lines and gets null once the cart is gone.
    QPointer<PurchaseCartBase> lines = m_cart;
    m_model = new BarcodeLinesModel([lines]() -> const QList<CartItemsModel>* { return lines ? &lines->cartItems : nullptr; },
                                    &m_state, this);
    m_model->setLayout(false, true);
    m_model->setLook({.selectedBackground = KitPalette::darkNavy,
                      .selectedText = QColor(Qt::white),
                      .editedBackground = KitPalette::darkNavy,
                      .editedText = KitPalette::gold});
    makeLinesTable(QStringLiteral("purchaseBarcodeTable"), m_model);
    m_table->setItemDelegate(new PurchaseBarcodeRowDelegate(m_table));
    m_table->setShowGrid(false);
    BarcodeColumns::fitToWidth(m_table, [model = m_model] { return model->shares(); });
    m_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: white; font-weight: bold; border: none; padding: 6px; }")
            .arg(KitPalette::css(KitPalette::darkNavy)));
    // Mouse events of a table arrive at its viewport, and eventFilter needs them to record where a
    // row was clicked.
    m_table->viewport()->installEventFilter(this);
    connect(m_table, &QTableView::clicked, this, &CustomPurchasesInvoiceCartBarcodeMode::onRowClicked);

    stackTableOver(emptyCartView(QStringLiteral("purchaseBarcodeEmptyCart"), QStringLiteral("purchaseBarcodeEmptyText")));
    // Only the shares count, so hiding the panels leaves the table's width.
    m_panelArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_tableStack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Stretch 2 against the panels' 1: of 900 pixels, spacing aside, the table gets 600 and the
    // panels 300.
    row->addWidget(m_tableStack, 2);
    column->addLayout(row, 1);

    // Runs once after the focus has left the code field and the table, and switches the entry
    // controller's barcode listener back on.
    m_refocus.setSingleShot(true);
    m_refocus.setInterval(kRefocusMs);
    connect(&m_refocus, &QTimer::timeout, this, [this] {
        if (m_entry) m_entry->setBarcodeListenerActive(true);
    });
    // This signal reports focus moves in the whole application, so onFocusChanged has to sort out
    // the ones that matter here.
    connect(qApp, &QApplication::focusChanged, this, &CustomPurchasesInvoiceCartBarcodeMode::onFocusChanged);

    installEventFilter(this);
    if (m_cart) connect(m_cart, &Controller::changed, this, &CustomPurchasesInvoiceCartBarcodeMode::onCartChanged);
    refresh();
}

// Qt drops an object's connections in the QObject destructor, which runs after the QWidget
// destructor has deleted the children. That is too late here, so the signal is cut by hand first.
CustomPurchasesInvoiceCartBarcodeMode::~CustomPurchasesInvoiceCartBarcodeMode() {
    // The children's deletion moves the focus; this half-destroyed part must
    // not hear of it.
    disconnect(qApp, nullptr, this, nullptr);
    m_refocus.stop();
}

QWidget* CustomPurchasesInvoiceCartBarcodeMode::buildTopBar() {
    auto* bar = new QWidget;
    bar->setFixedHeight(46);
    auto* lay = new QHBoxLayout(bar);
    lay->setContentsMargins(0, 0, 0, 0);

    m_supplier = new QLineEdit;
    m_supplier->setObjectName(QStringLiteral("purchaseBarcodeSupplier"));
    // The text is only a display of the cart's supplier, set by refresh. A press on the field
    // opens the supplier dialog from eventFilter.
    m_supplier->setReadOnly(true);
    m_supplier->setPlaceholderText(txt("115"));
    m_supplier->setToolTip(txt("115"));
    m_supplier->addAction(AppIcons::icon(AppIcon::Person, KitPalette::navy, 18), QLineEdit::LeadingPosition);
    m_supplier->addAction(AppIcons::icon(AppIcon::ChevronDown, KitPalette::grey, 18), QLineEdit::TrailingPosition);
    m_supplier->installEventFilter(this);
    lay->addWidget(m_supplier, 3);

    auto* strip = new QWidget;
    strip->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(KitPalette::css(KitPalette::darkNavy)));
    auto* stripLay = new QHBoxLayout(strip);
    stripLay->setContentsMargins(4, 4, 4, 4);
    m_code = new QLineEdit;
    m_code->setObjectName(QStringLiteral("purchaseBarcodeCode"));
    m_code->setPlaceholderText(txt("247"));
    m_code->setStyleSheet(QStringLiteral("background: white; border-radius: 6px; padding: 4px;"));
    m_code->addAction(AppIcons::icon(AppIcon::Qr, KitPalette::navy, 18), QLineEdit::LeadingPosition);
    m_code->installEventFilter(this);
    // Key presses pass through eventFilter first, so Return gets here only when m_state has not
    // taken it.
    connect(m_code, &QLineEdit::returnPressed, this, [this] { scan(m_code->text()); });
    stripLay->addWidget(m_code);
    lay->addWidget(strip, 3);

    auto* totalBox = new QWidget;
    auto* totalLay = new QHBoxLayout(totalBox);
    totalLay->setContentsMargins(6, 0, 6, 0);
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("purchaseBarcodeTotal"));
    m_total->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    totalLay->addWidget(m_total);
    totalLay->addWidget(new DynamicCurrencyImage(16, 16));
    lay->addWidget(totalBox, 2);

    m_deleteAll = BarcodeShortcutGrid::deleteAllButton(QStringLiteral("purchaseBarcode"));
    connect(m_deleteAll, &QPushButton::clicked, this, [this] {
        // An empty cart ends here, so no success message appears for a clear that removed nothing.
        if (!m_cart || m_cart->cartItems.isEmpty()) return;
        m_cart->clearCart();
        // The selection in m_state refers to a row by its index, so the state has to hear that the
        // rows are gone before refresh uses it.
        m_state.afterClear();
        CustomDefaultDialogs::success(txt("127"), txt("250"));
        refresh();
    });
    lay->addWidget(m_deleteAll);

    m_keypadToggle =
        BarcodeShortcutGrid::stateKeypadToggle(this, QStringLiteral("purchaseBarcode"), m_state, [this] { refresh(); });
    lay->addWidget(m_keypadToggle);
    return bar;
}

// Builds an outer area that stays in the layout and, inside it, m_panels, which refresh shows or
// hides. Hiding the outer one instead would hand its width to the table.
QWidget* CustomPurchasesInvoiceCartBarcodeMode::buildPanels() {
    // The area keeps its third of the width while the panels are hidden.
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("purchaseBarcodePanelArea"));
    auto* areaLay = new QVBoxLayout(area);
    areaLay->setContentsMargins(0, 0, 6, 0);
    m_panels = new QWidget;
    auto* lay = new QVBoxLayout(m_panels);
    lay->setContentsMargins(0, 0, 0, 0);

    // The two callbacks add what m_state cannot do alone: moving the focus to the code field and
    // opening the edit dialog. Each acts only when the state's own button method returns true.
    const QList<std::function<void()>> acts = BarcodeShortcutGrid::lineActs(
        m_state,
        [this] {
            if (m_state.backButton()) focusCodeSoon();
        },
        [this] {
            if (m_state.saveButton() && m_entry) m_entry->showEditCartItemDialog(m_cart, m_state.selected());
        });
    // Taken from the list's size, so the navy button follows the end of the list when acts are
    // added, while the red one stays tied to index 4.
    const int last = int(acts.size()) - 1;
    const auto make = [last](const BarcodeShortcutGrid::Shortcut& s, const QString& name, int i) {
        QPushButton* b = purchaseShortcutButton(s.ar, s.en, s.key, name);
        // Delete in red and save across the row in navy stand out from the rest.
        if (i == last || i == 4)
            b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; font-weight: bold; }")
                                 .arg(KitPalette::css(i == last ? KitPalette::darkNavy : KitPalette::red)));
        return b;
    };
    lay->addLayout(BarcodeShortcutGrid::shortcutGrid(this, QStringLiteral("purchaseBarcode"), acts, make, [this] { refresh(); }));
    QWidget* pad = BarcodeShortcutGrid::stateKeypad(
        this, QStringLiteral("purchaseBarcode"), m_state, [this] { refresh(); },
        QStringLiteral("QPushButton { color: %1; font-weight: bold; }").arg(KitPalette::css(KitPalette::gold)));
    lay->addWidget(pad);
    lay->addStretch(1);
    areaLay->addWidget(BarcodeShortcutGrid::shrinkable(m_panels));
    return area;
}

// Brings every part in line with the cart and m_state. The model is reloaded first, because
// scrollTo at the end needs an index that matches the current rows. A missing cart counts as empty
// with a total of 0.
void CustomPurchasesInvoiceCartBarcodeMode::refresh() {
    m_model->reload();
    const bool hasLines = m_cart && !m_cart->cartItems.isEmpty();
    showCartParts(hasLines, m_cart ? m_cart->totalAmount() : 0, m_state.keypadShown());
    m_panels->setVisible(m_state.keypadShown());
    m_keypadToggle->setToolTip(m_state.keypadShown() ? translateDatabase("إخفاء لوحة المفاتيح", "Hide keypad")
                                                     : translateDatabase("إظهار لوحة المفاتيح", "Show keypad"));
    if (m_cart) m_supplier->setText(m_cart->supplierNameController.text());
    if (m_state.hasSelected()) m_table->scrollTo(m_model->index(m_state.selected(), 0));
}

void CustomPurchasesInvoiceCartBarcodeMode::focusCodeSoon() {
    m_code->clear();
    m_code->setFocus();
    // Again once the page is laid out: a page shown later takes the focus back.
    QTimer::singleShot(0, m_code, [code = m_code] { code->setFocus(); });
}

// Carries out the focus move that m_state asked for; Keep leaves the focus where it is. The
// refresh follows in every case, as the key may have changed lines, selection or keypad.
void CustomPurchasesInvoiceCartBarcodeMode::afterKey(PurchaseBarcodeCartState::Focus focus) {
    if (focus == PurchaseBarcodeCartState::Focus::Table)
        m_table->setFocus();
    else if (focus == PurchaseBarcodeCartState::Focus::Code)
        focusCodeSoon();
    refresh();
}

// The result doubles as eventFilter's: true swallows the key, false lets it go on to the widget,
// so ordinary typing still reaches the code field.
bool CustomPurchasesInvoiceCartBarcodeMode::handleKeyPress(QKeyEvent* event) {
    PurchaseBarcodeCartState::Focus focus = PurchaseBarcodeCartState::Focus::Keep;
    const auto key = PurchaseBarcodeCartState::keyOf(event);
    if (!m_state.handleKey(key, PurchaseBarcodeCartState::digitOf(event), &focus)) return false;
    // A key the state has taken ends the wait for a scanned line, so a later cart change does not
    // move the selection away from what the user is doing.
    m_pending.reset();
    afterKey(focus);
    return true;
}

bool CustomPurchasesInvoiceCartBarcodeMode::eventFilter(QObject* watched, QEvent* event) {
    const bool ours = watched == this || watched == m_code || watched == m_table || watched == m_supplier;
    if (event->type() == QEvent::KeyPress && ours) return handleKeyPress(static_cast<QKeyEvent*>(event));
    // The filter sees the release before the table turns it into clicked, so onRowClicked finds
    // the position of its own click here.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_table->viewport())
        m_lastClick = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_code) {
            // A press in the code field starts a new entry, so the selection and any awaited scan
            // are dropped. The event is not swallowed, and the field still takes focus and cursor.
            m_state.clearSelection();
            m_pending.reset();
            refresh();
        } else if (watched == m_supplier && m_cart) {
            CustomPurchasesSupplierDialog::openFor(m_cart, m_entry, this);
            return true;
        }
    }
    return BarcodeCartModeBase::eventFilter(watched, event);
}

// The row is checked against the cart because its lines may have changed since the table was last
// reloaded. Any click on a valid row also ends the wait for a scanned line.
void CustomPurchasesInvoiceCartBarcodeMode::onRowClicked(const QModelIndex& index) {
    if (!index.isValid() || !m_cart || index.row() >= m_cart->cartItems.size()) return;
    m_pending.reset();
    if (m_model->columnAt(index.column()) == BarcodeLinesModel::Column::Operations) {
        // Edit on the leading half of the cell, delete on the trailing half.
        if (onLeadingHalf(index, m_lastClick)) {
            if (m_entry) m_entry->showEditCartItemDialog(m_cart, index.row());
        } else {
            m_state.removeLine(index.row());
        }
        refresh();
        return;
    }
    // Keys pressed next should act on the chosen row, so the table takes the focus.
    m_table->setFocus();
    m_state.tapRow(index.row());
    refresh();
}

// Tracks whether the focus is in the code field or the table. Moving from the code field to the
// supplier field switches the listener off and starts the timer; moving from code to table only
// stops it. A move between two other widgets returns early and so does not restart the wait.
void CustomPurchasesInvoiceCartBarcodeMode::onFocusChanged(QWidget* old, QWidget* now) {
    // Qt passes a null widget when the focus comes from or goes to nowhere in the application,
    // hence the check.
    const auto holds = [this](QWidget* w) { return w && (w == m_code || w == m_table); };
    if (!holds(old) && !holds(now)) return;
    if (holds(now)) {
        m_refocus.stop();
        return;
    }
    if (m_entry) m_entry->setBarcodeListenerActive(false);
    m_refocus.start();
}

// While a scan is awaited, looks for the first line of the scanned item that is new or differs
// from the record made in scan, and selects it. If there is none, the scan stays awaited for the
// next change.
void CustomPurchasesInvoiceCartBarcodeMode::onCartChanged() {
    if (m_pending && m_cart) {
        const QList<CartItemsModel>& lines = m_cart->cartItems;
        for (int i = 0; i < lines.size(); ++i) {
            const CartItemsModel& line = lines.at(i);
            if (line.items.itemsId.value_or(QString()) != m_pending->itemId) continue;
            const auto was = m_pending->before.constFind(purchaseBarcodeLineKey(line));
            // A line recorded with quantity 2 and price 5 is skipped while both are the same; at
            // quantity 3 it counts as the scanned one. A line missing from the record is new and
            // counts at once.
            if (was != m_pending->before.constEnd() && was->first == line.quantity && was->second == line.price) continue;
            // Once this is reset, the loop must not go round again, since its test reads
            // m_pending; the break below sees to that.
            m_pending.reset();
            m_state.select(i);
            QTimer::singleShot(0, m_table, [table = m_table] { table->setFocus(); });
            break;
        }
    }
    refresh();
}

// Blank text is dropped without any signal. Otherwise scanStarting comes before the lookup, and
// scanRefused follows if no item is found or there is no cart.
void CustomPurchasesInvoiceCartBarcodeMode::scan(const QString& text) {
    const QString code = text.trimmed();
    if (code.isEmpty()) return;
    emit scanStarting();
    std::optional<ItemsModel> item;
    try {
        if (m_entry) item = m_entry->itemWithBarcode(code);
    } catch (const std::exception&) {
        item.reset();
    }
    if (!item || !m_cart) {
        CustomDefaultDialogs::warning(txt("123"), txt("249"), QStringLiteral("249"));
        emit scanRefused();
        return;
    }
    // The record has to be complete and stored before the dialog opens, because onCartChanged
    // compares against it as soon as the cart changes.
    PendingScan pending{item->itemsId.value_or(QString()), {}};
    for (const CartItemsModel& line : m_cart->cartItems)
        pending.before.insert(purchaseBarcodeLineKey(line), {line.quantity, line.price});
    m_pending = std::move(pending);
    // The dialog takes the keyboard; the table gets it back when the line lands.
    m_entry->showAddToCartDialog(*item);
    // Only an accepted code is cleared here; after a refusal this method leaves the text in the
    // field.
    m_code->clear();
    refresh();
}
