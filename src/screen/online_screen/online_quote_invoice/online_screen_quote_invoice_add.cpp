/*
 * Runs the shared quote cart page with units and add-ons that are loaded before a dialog opens.
 * Picking an item or editing a line starts a load through loadChoices, and the dialog opens from
 * its callback. Page and cart may have changed in the meantime, so the callbacks check them again.
 */
#include "screen/online_screen/online_quote_invoice/online_screen_quote_invoice_add.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/barcode_cart/page_scanner.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/online_items/online_item_choices.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"


OnlineScreenQuoteInvoiceAdd::OnlineScreenQuoteInvoiceAdd(QWidget* parent)
    : QuoteCartPage(Services::find<SalesInvoiceAddControllerImp>(),
                    Services::find<QuoteCartController>(), true, parent) {
    setObjectName(QStringLiteral("OnlineScreenQuoteInvoiceAdd"));
    // The item form's controller only fetches units and add-ons here; kept
    // with the page, so the item form's own start never runs beside the cart's.
    m_choices = new OnlineItemChoices(this);
    // Called here and not in the base constructor, from which virtual calls such as makeFrame
    // would not reach this class. m_choices must exist first, because isLoadingItem uses it
    // unchecked.
    build();
}

OnlineScreenQuoteInvoiceAdd::~OnlineScreenQuoteInvoiceAdd() { m_choices->cancel(); }

bool OnlineScreenQuoteInvoiceAdd::isLoadingItem() const { return m_choices->isLoading(); }

ItemAddController* OnlineScreenQuoteInvoiceAdd::units() const { return m_choices->units(); }

// The cast holds because the constructor gives the base page a QuoteCartController as its cart.
QuoteCartController* OnlineScreenQuoteInvoiceAdd::quoteCart() const {
    return static_cast<QuoteCartController*>(cart());
}

MainLayout* OnlineScreenQuoteInvoiceAdd::makeFrame(QWidget* body, const MainLayoutArgs& args) {
    return new CustomOnlineMainLayout(body, args);
}

// Closes the open dialog first, so that a dialog for an earlier item doesn't stay up during the
// new load.
void OnlineScreenQuoteInvoiceAdd::loadChoices(const QString& id, std::function<void(const CartLineChoices&)> done) {
    closeOpenDialog();
    m_choices->load(id, std::move(done));
}

void OnlineScreenQuoteInvoiceAdd::openItem(const ItemsModel& item) {
    QPointer<OnlineScreenQuoteInvoiceAdd> self(this);
    // The item is captured by value, since the caller's reference may be gone when the choices
    // arrive. The scanner is told that the lookup is done only after the dialog is set.
    loadChoices(item.itemsId.value_or(QString()), [self, item](const CartLineChoices& choices) {
        if (!self) return;
        self->setCartDialog(SalesCartDialogs::showAddToCartDialogForQuoteOnline(self, item, self->cart(), choices));
        self->scanner()->lookupDone();
    });
}

// Ignores a row outside the cart, then remembers the row together with its item id. If row 2 held
// id 17 and an earlier line is removed during the load, row 2 is either past the end or holds the
// next line; with a different id there, no dialog opens.
void OnlineScreenQuoteInvoiceAdd::editLine(int row) {
    if (row < 0 || row >= cart()->cartItems.size()) return;
    QPointer<OnlineScreenQuoteInvoiceAdd> self(this);
    const QString id = cart()->cartItems.at(row).items.itemsId.value_or(QString());
    loadChoices(id, [self, row, id](const CartLineChoices& choices) {
        // The line may have gone while its choices were on their way.
        if (!self || row >= self->cart()->cartItems.size() ||
            self->cart()->cartItems.at(row).items.itemsId.value_or(QString()) != id)
            return;
        self->setCartDialog(SalesCartDialogs::showEditCartItemDialogForQuoteOnline(self->cart(), row, self, choices));
    });
}
