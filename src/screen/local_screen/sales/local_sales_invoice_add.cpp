#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/zatca/zatca_log_viewer.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/sales/barcode_mode/local_custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"
#include "widget/sales/customer_picker/local_custom_sales_customer_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The route's lazy binding builds each controller at its first lookup; a
// page made outside its route registers its own.
template <class C> C* posController() {
    if (C* found = Services::find<C>()) return found;
    return Services::put<C>(new C);
}

}  // namespace

LocalSalesInvoiceAdd::LocalSalesInvoiceAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalSalesInvoiceAdd"));
    setFocusPolicy(Qt::StrongFocus);
    m_units = LocalAddItemsControllerImp::findOrCreate();
    m_browser = posController<LocalSalesInvoiceAddControllerImp>();
    m_cart = posController<LocalSalesCartController>();

    m_frame = new CustomLocalMainLayout(_buildBody(), {.showBackButton = true,
                                                       .title = QStringLiteral("616"),
                                                       .onBack = [this] { _back(); },
                                                       .actions = _buildCompactToolbar()});
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_frame);
    m_scanner = new PageScanner(this, {.onCode = [this](const QString& code) { _processScannedBarcode(code); },
                                       .standsAside = [this](QWidget* focus) {
                                           // The barcode cart's code field reads its own codes,
                                           // and a line's quantity or price being typed takes the keys.
                                           auto* mode = qobject_cast<LocalCustomSalesInvoiceCartBarcodeMode*>(
                                               m_barcodeMode.data());
                                           return mode && mode->isVisible() &&
                                                  (focus == mode->codeField() ||
                                                   mode->state().mode() != BarcodeLineEditor::EditMode::None);
                                       }});
    if (auto* mode = qobject_cast<LocalCustomSalesInvoiceCartBarcodeMode*>(m_barcodeMode.data())) {
        connect(mode, &LocalCustomSalesInvoiceCartBarcodeMode::scanStarting, m_scanner, &PageScanner::closeErrorDialog);
        connect(mode, &LocalCustomSalesInvoiceCartBarcodeMode::scanRefused, m_scanner, &PageScanner::watchErrorDialog);
    }
}

LocalSalesInvoiceAdd::~LocalSalesInvoiceAdd() {
    _closeOpenDialog();
}

QWidget* LocalSalesInvoiceAdd::_buildCompactToolbar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("posTitleBar"));
    bar->setMinimumWidth(560);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (prefs().getBool(QStringLiteral("link_zatca"), false)) {
        auto* linked = new QPushButton(translateDatabase("فواتير الربط", "Linked Invoices"), bar);
        linked->setObjectName(QStringLiteral("linkedInvoicesButton"));
        connect(linked, &QPushButton::clicked, this, [] { Navigator::get()->to(QStringLiteral("/localZatcaInvoices")); });
        row->addWidget(linked);
        row->addWidget(new ZatcaLogButton(bar));
    }
    m_toolbar = new PosToolbar(m_browser, bar);
    row->addWidget(m_toolbar, 1);
    return bar;
}

QWidget* LocalSalesInvoiceAdd::_buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_items = new InvoiceItemsLayout(
        m_browser, m_cart,
        {.itemTapped = [this](int row) {
             if (row >= 0 && row < m_browser->filteredCount()) _onItemTapped(m_browser->filteredAt(row));
         },
         .addItem = [this] { _showAddItemDialog(); },
         .pickCustomer = [this] { _showCustomerDialog(); },
         .editLine = [this](int row) { _onEditLine(row); }},
        body);
    column->addWidget(m_items, 1);
    // The barcode cart ("use_barcode") takes the items' place.
    if (prefs().getBool(QStringLiteral("use_barcode"), false)) {
        m_barcodeMode = new LocalCustomSalesInvoiceCartBarcodeMode(m_cart, m_browser, body);
        m_items->hide();
        column->addWidget(m_barcodeMode, 1);
    }
    m_bottomBar = new SalesBottomBar(m_cart, [this](SalesCartBase& c) { _showInvoiceOptionsDialog(c); }, body);
    column->addWidget(m_bottomBar);
    return body;
}

void LocalSalesInvoiceAdd::_onItemTapped(const ItemsModel& item) {
    _closeOpenDialog();
    m_cartDialog = SalesCartDialogs::showAddToCartDialog(this, item, m_cart);
}

void LocalSalesInvoiceAdd::_onEditLine(int cartRow) {
    if (cartRow < 0 || cartRow >= m_cart->cartItems.size()) return;
    _closeOpenDialog();
    m_cartDialog = SalesCartDialogs::showEditCartItemDialog(m_cart, cartRow, this);
}

void LocalSalesInvoiceAdd::_showInvoiceOptionsDialog(SalesCartBase& cart) {
    showInvoiceOptionsDialog(cart, this);
}

void LocalSalesInvoiceAdd::_showCustomerDialog() { showSalesCustomerDialog(*m_cart, this); }

void LocalSalesInvoiceAdd::_showAddItemDialog() {
    QPointer<LocalSalesInvoiceAddControllerImp> browser = m_browser;
    showAddItemDialog(this, [browser] {
        if (browser) browser->showAllItems();
    });
}

void LocalSalesInvoiceAdd::_closeOpenDialog() {
    if (m_cartDialog) m_cartDialog->close();
    m_cartDialog.clear();
}

void LocalSalesInvoiceAdd::_back() { Navigator::get()->offAllNamed(QStringLiteral("/localSalesInvoiceView")); }

void LocalSalesInvoiceAdd::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !(focus == this || isAncestorOf(focus))) setFocus();
}

void LocalSalesInvoiceAdd::_processScannedBarcode(const QString& code) {
    _closeOpenDialog();
    m_scanner->closeErrorDialog();
    if (auto* mode = qobject_cast<LocalCustomSalesInvoiceCartBarcodeMode*>(m_barcodeMode.data());
        mode && mode->isVisible()) {
        mode->scan(code);
        return;
    }
    const ItemsModel* found = BarcodeScanBuffer::findByBarcode(m_browser->allItems(), code);
    if (!found) {
        CustomDefaultDialogs::error(txt("105"), txt("262") + code + txt("261"));
        m_scanner->watchErrorDialog();
        return;
    }
    _onItemTapped(*found);
}
