#pragma once

#include "widget/quote_cart/quote_cart_page.h"

class OnlineItemsAddControllerImp;
class OnlineQuoteCartController;

// The online quotation cart screen ("/online_quote-invoice-add"): a picked
// item's units and add-ons come from the server before its dialog opens
// (the busy pointer meanwhile; a later pick wins).
class OnlineScreenQuoteInvoiceAdd : public QuoteCartPage {
    Q_OBJECT
public:
    explicit OnlineScreenQuoteInvoiceAdd(QWidget* parent = nullptr);
    ~OnlineScreenQuoteInvoiceAdd() override;

    void openItem(const ItemsModel& item) override;
    void editLine(int row) override;
    OnlineQuoteCartController* quoteCart() const;
    bool isLoadingItem() const { return m_loadingItem; }
    OnlineItemsAddControllerImp* units() const { return m_units; }

protected:
    MainLayout* makeFrame(QWidget* body, const MainLayoutArgs& args) override;

private:
    void setLoadingItem(bool on);
    // The item's units, then its add-ons, from the server; done with both
    // unless a later pick came first.
    void loadChoices(const QString& itemId, std::function<void(const CartLineChoices&)> done);

    OnlineItemsAddControllerImp* m_units = nullptr;
    quint64 m_itemTicket = 0;
    bool m_loadingItem = false;
};
