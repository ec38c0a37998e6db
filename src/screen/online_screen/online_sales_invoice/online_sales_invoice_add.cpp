#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"

#include "controller/sales/sales_cart_controller.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/online_items/online_item_choices.h"
#include "widget/online_items/online_item_image_loader.h"
#include "widget/online_sales_cart/online_custom_sales_customer_dialog.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/custom_sales_invoice_items_list.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QHBoxLayout>

OnlineSalesInvoiceAdd::OnlineSalesInvoiceAdd(QWidget* parent) : SalesInvoiceAddPage(AppSystem::Online, parent) {
    setObjectName(QStringLiteral("OnlineSalesInvoiceAdd"));
    // The item form's controller only fetches units and add-ons here; kept
    // with the page, so the item form's own start (and its branch warning)
    // never runs beside the cart's.
    m_choices = new OnlineItemChoices(this);
    m_browser = Services::find<SalesInvoiceAddControllerImp>();
    m_cart = Services::find<SalesCartController>();
    m_cart->pageOpened();
    build(m_browser, m_cart);
}

OnlineSalesInvoiceAdd::~OnlineSalesInvoiceAdd() {
    m_choices->cancel();
    closeOpenDialog();
}

bool OnlineSalesInvoiceAdd::isLoadingItem() const { return m_choices->isLoading(); }

void OnlineSalesInvoiceAdd::addTitleButtons(QWidget* bar, QHBoxLayout* row) {
    addLinkedInvoicesButton(bar, row, QStringLiteral("/onlineZatcaInvoices"));
}

void OnlineSalesInvoiceAdd::addItem() {
    QPointer<SalesInvoiceAddControllerImp> browser = m_browser;
    showOnlineAddItemDialog(this, [browser] {
        if (browser) browser->showAllItems();
    });
}

void OnlineSalesInvoiceAdd::pickCustomer() { OnlineCustomSalesCustomerDialog::showFor(*m_cart, this); }

void OnlineSalesInvoiceAdd::prepareBarcodeMode(CustomSalesInvoiceCartBarcodeMode* mode) {
    // A scanned item is sold in the units the server listed with it (none:
    // it is not sold), never another item's units fetched meanwhile.
    mode->setUnitsReader([](const ItemsModel& item, CustomSalesInvoiceCartBarcodeMode::UnitsDone done) {
        done(item.units.value_or(QList<ItemUnit>()));
    });
    mode->setOpenItem([this](const ItemsModel& item) { showAddToCartDialog(item); });
    mode->setEditLine([this](int row) { editLine(row); });
    mode->setPickCustomer([this] { pickCustomer(); });
}

void OnlineSalesInvoiceAdd::prepareItems() {
    // The cards' pictures are the server's, fetched as cards come into view.
    PosItemsGrid* grid = items()->grid();
    grid->cards()->pictures().setRemote(
        [grid](const QString& name, std::function<void(const QImage&)> done) {
            OnlineItemImageLoader::load(name, grid, std::move(done));
        },
        [grid] { grid->viewport()->update(); });
}

void OnlineSalesInvoiceAdd::showAddToCartDialog(const ItemsModel& item) {
    closeOpenDialog();
    QPointer<OnlineSalesInvoiceAdd> self(this);
    m_choices->load(item.itemsId.value_or(QString()), [self, item](const CartLineChoices& choices) {
        if (!self) return;
        self->setCartDialog(SalesCartDialogs::showAddToCartDialog(self, item, self->m_cart, choices));
        self->scanner()->lookupDone();
    });
}

void OnlineSalesInvoiceAdd::editLine(int cartRow) {
    if (!isCartRow(cartRow)) return;
    closeOpenDialog();
    // The line's item's units and add-ons as the server has them now, so
    // its unit and add-ons can be changed.
    const QString id = m_cart->cartItems.at(cartRow).items.itemsId.value_or(QString());
    QPointer<OnlineSalesInvoiceAdd> self(this);
    m_choices->load(id, [self, cartRow, id](const CartLineChoices& choices) {
        // The line may have gone while its choices were on their way.
        if (!self || cartRow >= self->m_cart->cartItems.size() ||
            self->m_cart->cartItems.at(cartRow).items.itemsId.value_or(QString()) != id)
            return;
        self->setCartDialog(SalesCartDialogs::showEditCartItemDialog(self->m_cart, cartRow, self, choices));
    });
}

void OnlineSalesInvoiceAdd::codeNotFound() { m_choices->cancel(); }
