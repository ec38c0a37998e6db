#pragma once

#include "widget/quote_cart/quote_cart_page.h"

class OnlineItemChoices;
class ItemAddController;
class QuoteCartController;

// The online quotation cart screen ("/online_quote-invoice-add"): a picked
// item's units and add-ons come from the server before its dialog opens
// (the loading card meanwhile; a later pick wins).
class OnlineScreenQuoteInvoiceAdd : public QuoteCartPage {
    Q_OBJECT
public:
    explicit OnlineScreenQuoteInvoiceAdd(QWidget* parent = nullptr);
    ~OnlineScreenQuoteInvoiceAdd() override;

    void openItem(const ItemsModel& item) override;
    void editLine(int row) override;
    QuoteCartController* quoteCart() const;
    bool isLoadingItem() const;
    ItemAddController* units() const;

protected:
    MainLayout* makeFrame(QWidget* body, const MainLayoutArgs& args) override;
    bool lookingUp() const override { return isLoadingItem(); }

private:
    // The item's units, then its add-ons, from the server; done with both
    // unless a later pick came first.
    void loadChoices(const QString& itemId, std::function<void(const CartLineChoices&)> done);

    OnlineItemChoices* m_choices = nullptr;
};
