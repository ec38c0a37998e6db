/*
 * Lays out the cashier's page around one item browser and one cart, and routes taps and scanned
 * codes to the hooks of the derived page. build() stores both objects, creates the body and the
 * title bar, and then starts the scanner. A scanned code goes to the barcode cart while that is
 * visible; otherwise the browser looks it up and openItem() takes over. The dialog opened last is
 * kept in a guarded pointer, so a new scan or the page's end can close it.
 */
#include "widget/sales/pos/sales_invoice_add_page.h"

#include "controller/sales/pos_item_browser.h"
#include "controller/sales/sales_cart_base.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The layout is not built here: the hooks are pure virtual, and a call from this constructor would
// not reach the derived page's versions.
SalesInvoiceAddPage::SalesInvoiceAddPage(AppSystem system, QWidget* parent) : QWidget(parent), m_system(system) {
    setFocusPolicy(Qt::StrongFocus);
}

SalesInvoiceAddPage::~SalesInvoiceAddPage() { closeOpenDialog(); }

void SalesInvoiceAddPage::build(PosItemBrowser* browser, SalesCartBase* cart) {
    // Both pointers are set first because buildBody() and buildTitleBar() read them.
    m_posBrowser = browser;
    m_posCart = cart;
    m_frame = systemMainLayout(m_system, buildBody(),
                               {.showBackButton = true,
                                .title = QStringLiteral("616"),
                                .onBack = [route = backRoute()] { Navigator::get()->offAllNamed(route); },
                                .actions = buildTitleBar()});
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_frame);
    // Created after the body, because the connections below need the barcode cart that buildBody()
    // may have made.
    m_scanner = new PageScanner(this, {.onCode = [this](const QString& code) {
                                           // The code before is still being looked up: this one waits.
                                           if (lookingUp()) return false;
                                           _processScannedBarcode(code);
                                           return true;
                                       },
                                       .standsAside = [this](QWidget* focus) {
                                           // The barcode cart's code field reads its own codes,
                                           // and a line's quantity or price being typed takes the keys.
                                           auto* mode = qobject_cast<CustomSalesInvoiceCartBarcodeMode*>(
                                               m_barcodeMode.data());
                                           return mode && mode->isVisible() &&
                                                  (focus == mode->codeField() ||
                                                   mode->state().mode() != BarcodeLineEditor::EditMode::None);
                                       }});
    if (auto* mode = qobject_cast<CustomSalesInvoiceCartBarcodeMode*>(m_barcodeMode.data())) {
        connect(mode, &CustomSalesInvoiceCartBarcodeMode::scanStarting, m_scanner, &PageScanner::closeErrorDialog);
        connect(mode, &CustomSalesInvoiceCartBarcodeMode::scanRefused, m_scanner, &PageScanner::watchErrorDialog);
    }
}

QWidget* SalesInvoiceAddPage::buildTitleBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("posTitleBar"));
    bar->setMinimumWidth(560);
    auto* row = paddedRow(bar, 0, 8);
    addTitleButtons(bar, row);
    m_toolbar = new PosToolbar(m_posBrowser, bar);
    row->addWidget(m_toolbar, 1);
    return bar;
}

// Returns whether the button was added, so a derived page can adjust its row. The setting counts
// as off when nothing is stored.
bool SalesInvoiceAddPage::addLinkedInvoicesButton(QWidget* bar, QHBoxLayout* row, const QString& route) {
    if (!prefs().getBool(QStringLiteral("link_zatca"), false)) return false;
    auto* linked = new QPushButton(translateDatabase("فواتير الربط", "Linked Invoices"), bar);
    linked->setObjectName(QStringLiteral("linkedInvoicesButton"));
    connect(linked, &QPushButton::clicked, bar, [route] { Navigator::get()->to(route); });
    row->addWidget(linked);
    return true;
}

QWidget* SalesInvoiceAddPage::buildBody() {
    auto* body = new QWidget;
    auto* column = paddedColumn(body, 0, 0);
    m_items = new InvoiceItemsLayout(
        m_posBrowser, m_posCart,
        {.itemTapped = [this](int row) {
             // The row is checked against the filtered list as it is at the tap: with 12 items
             // shown, rows 0 to 11 pass and others are ignored.
             if (row >= 0 && row < m_posBrowser->filteredCount()) openItem(m_posBrowser->filteredAt(row));
         },
         .addItem = [this] { addItem(); },
         .pickCustomer = [this] { pickCustomer(); },
         .editLine = [this](int row) { editLine(row); }},
        body);
    column->addWidget(m_items, 1);
    // The barcode cart ("use_barcode") takes the items' place.
    if (prefs().getBool(QStringLiteral("use_barcode"), false)) {
        auto* mode = new CustomSalesInvoiceCartBarcodeMode(m_posCart, m_posBrowser, body);
        // The hook runs before m_barcodeMode is set, so an override has to use its argument, as
        // barcodeMode() still returns null. bottomBar() is null here and in prepareItems() too.
        prepareBarcodeMode(mode);
        m_barcodeMode = mode;
        // The items are hidden, not left out, so m_items is valid in either mode.
        m_items->hide();
        column->addWidget(mode, 1);
    }
    prepareItems();
    m_bottomBar = new SalesBottomBar(m_posCart, [this](SalesCartBase& c) { showInvoiceOptionsDialog(c, this); }, body);
    column->addWidget(m_bottomBar);
    return body;
}

// The QPointer turns null if the dialog was already deleted, which makes this harmless to call
// with nothing open, as the destructor may do.
void SalesInvoiceAddPage::closeOpenDialog() {
    if (m_cartDialog) m_cartDialog->close();
    m_cartDialog.clear();
}

bool SalesInvoiceAddPage::isCartRow(int cartRow) const {
    return cartRow >= 0 && cartRow < m_posCart->cartItems.size();
}

void SalesInvoiceAddPage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    QWidget* focus = QApplication::focusWidget();
    // Focus is taken when it lies outside the page, so typed keys arrive here; a field inside the
    // page that already has it keeps it.
    if (!focus || !(focus == this || isAncestorOf(focus))) setFocus();
}

void SalesInvoiceAddPage::_processScannedBarcode(const QString& code) {
    // What the previous code opened is closed first, so a second scan replaces the dialog or error
    // instead of stacking another on it.
    closeOpenDialog();
    m_scanner->closeErrorDialog();
    if (auto* mode = qobject_cast<CustomSalesInvoiceCartBarcodeMode*>(m_barcodeMode.data());
        mode && mode->isVisible()) {
        mode->scan(code);
        return;
    }
    // One read of the barcode's index, whatever search is pending.
    const std::optional<ItemsModel> found = m_posBrowser->itemWithBarcode(code);
    if (!found) {
        // The derived page's hook runs before the error is shown, and the scanner is told to watch
        // the error only once it has been opened.
        codeNotFound();
        CustomDefaultDialogs::errorOverTyped(txt("105"), txt("262") + code + txt("261"), txt("249"));
        m_scanner->watchErrorDialog();
        return;
    }
    openItem(*found);
}
