#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"

#include "controller/online_controller/online_sales_cart_controller/online_sales_cart_controller.h"
#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_add_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/online_items/online_item_choices.h"
#include "widget/online_items/online_item_image_loader.h"
#include "widget/online_sales_cart/online_custom_sales_customer_dialog.h"
#include "widget/sales/barcode_mode/local_custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/barcode_scan_buffer.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_invoice_items_list.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The route's lazy binding builds each controller at its first lookup; a
// page made outside its route registers its own.
template <class C> C* onlinePosController() {
    if (C* found = Services::find<C>()) return found;
    return Services::put<C>(new C);
}

}  // namespace

OnlineSalesInvoiceAdd::OnlineSalesInvoiceAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineSalesInvoiceAdd"));
    setFocusPolicy(Qt::StrongFocus);
    // The item form's controller only fetches units and add-ons here; kept
    // with the page, so the item form's own start (and its branch warning)
    // never runs beside the cart's.
    m_choices = new OnlineItemChoices(this);
    m_browser = onlinePosController<OnlineSalesInvoiceAddControllerImp>();
    m_cart = onlinePosController<OnlineSalesCartController>();
    m_cart->pageOpened();

    m_frame = new CustomOnlineMainLayout(_buildBody(), {.showBackButton = true,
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

OnlineSalesInvoiceAdd::~OnlineSalesInvoiceAdd() {
    m_choices->cancel();
    _closeOpenDialog();
}

bool OnlineSalesInvoiceAdd::isLoadingItem() const { return m_choices->isLoading(); }

QWidget* OnlineSalesInvoiceAdd::_buildCompactToolbar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("posTitleBar"));
    bar->setMinimumWidth(560);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (prefs().getBool(QStringLiteral("link_zatca"), false)) {
        auto* linked = new QPushButton(translateDatabase("فواتير الربط", "Linked Invoices"), bar);
        linked->setObjectName(QStringLiteral("linkedInvoicesButton"));
        connect(linked, &QPushButton::clicked, this, [] { Navigator::get()->to(QStringLiteral("/onlineZatcaInvoices")); });
        row->addWidget(linked);
    }
    m_toolbar = new PosToolbar(m_browser, bar);
    row->addWidget(m_toolbar, 1);
    return bar;
}

QWidget* OnlineSalesInvoiceAdd::_buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_items = new InvoiceItemsLayout(
        m_browser, m_cart,
        {.itemTapped = [this](int row) {
             if (row >= 0 && row < m_browser->filteredCount()) showAddToCartDialog(m_browser->filteredAt(row));
         },
         .addItem = [this] {
             QPointer<OnlineSalesInvoiceAddControllerImp> browser = m_browser;
             showOnlineAddItemDialog(this, [browser] {
                 if (browser) browser->showAllItems();
             });
         },
         .pickCustomer = [this] { OnlineCustomSalesCustomerDialog::showFor(*m_cart, this); },
         .editLine = [this](int row) { _onEditLine(row); }},
        body);
    column->addWidget(m_items, 1);
    // The barcode cart ("use_barcode") takes the items' place; a scanned
    // item is sold in the units the server listed with it (none: it is not
    // sold), never another item's units fetched meanwhile.
    if (prefs().getBool(QStringLiteral("use_barcode"), false)) {
        auto* mode = new LocalCustomSalesInvoiceCartBarcodeMode(m_cart, m_browser, body);
        mode->setUnitsReader([](const ItemsModel& item, LocalCustomSalesInvoiceCartBarcodeMode::UnitsDone done) {
            done(item.units.value_or(QList<ItemUnit>()));
        });
        mode->setOpenItem([this](const ItemsModel& item) { showAddToCartDialog(item); });
        mode->setEditLine([this](int row) { _onEditLine(row); });
        mode->setPickCustomer([this] { OnlineCustomSalesCustomerDialog::showFor(*m_cart, this); });
        m_barcodeMode = mode;
        m_items->hide();
        column->addWidget(mode, 1);
    }
    // The cards' pictures are the server's, fetched as cards come into view.
    PosItemsGrid* grid = m_items->grid();
    grid->cards()->pictures().setRemote(
        [grid](const QString& name, std::function<void(const QImage&)> done) {
            OnlineItemImageLoader::load(name, grid, std::move(done));
        },
        [grid] { grid->viewport()->update(); });
    m_bottomBar = new SalesBottomBar(m_cart, [this](SalesCartBase& c) { _showInvoiceOptionsDialog(c); }, body);
    column->addWidget(m_bottomBar);
    return body;
}

void OnlineSalesInvoiceAdd::showAddToCartDialog(const ItemsModel& item) {
    _closeOpenDialog();
    QPointer<OnlineSalesInvoiceAdd> self(this);
    m_choices->load(item.itemsId.value_or(QString()), [self, item](const CartLineChoices& choices) {
        if (self) self->m_cartDialog = SalesCartDialogs::showAddToCartDialog(self, item, self->m_cart, choices);
    });
}

void OnlineSalesInvoiceAdd::_onEditLine(int cartRow) {
    if (cartRow < 0 || cartRow >= m_cart->cartItems.size()) return;
    _closeOpenDialog();
    // The line's item's units and add-ons as the server has them now, so
    // its unit and add-ons can be changed.
    const QString id = m_cart->cartItems.at(cartRow).items.itemsId.value_or(QString());
    QPointer<OnlineSalesInvoiceAdd> self(this);
    m_choices->load(id, [self, cartRow, id](const CartLineChoices& choices) {
        // The line may have gone while its choices were on their way.
        if (!self || cartRow >= self->m_cart->cartItems.size() ||
            self->m_cart->cartItems.at(cartRow).items.itemsId.value_or(QString()) != id)
            return;
        self->m_cartDialog = SalesCartDialogs::showEditCartItemDialog(self->m_cart, cartRow, self, choices);
    });
}

void OnlineSalesInvoiceAdd::_showInvoiceOptionsDialog(SalesCartBase& cart) { showInvoiceOptionsDialog(cart, this); }

void OnlineSalesInvoiceAdd::_closeOpenDialog() {
    if (m_cartDialog) m_cartDialog->close();
    m_cartDialog.clear();
}

void OnlineSalesInvoiceAdd::_back() { Navigator::get()->offAllNamed(QStringLiteral("/onlineSalesInvoiceView")); }

void OnlineSalesInvoiceAdd::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !(focus == this || isAncestorOf(focus))) setFocus();
}

void OnlineSalesInvoiceAdd::_processScannedBarcode(const QString& code) {
    _closeOpenDialog();
    m_scanner->closeErrorDialog();
    if (auto* mode = qobject_cast<LocalCustomSalesInvoiceCartBarcodeMode*>(m_barcodeMode.data());
        mode && mode->isVisible()) {
        mode->scan(code);
        return;
    }
    const ItemsModel* found = BarcodeScanBuffer::findByBarcode(m_browser->allItems(), code);
    if (!found) {
        // A pick still loading is not wanted any more.
        m_choices->cancel();
        CustomDefaultDialogs::error(txt("105"), txt("262") + code + txt("261"));
        m_scanner->watchErrorDialog();
        return;
    }
    showAddToCartDialog(*found);
}
