#pragma once

#include "widget/sales/pos/cart_summary_panel.h"

class QuoteCartController;

// The quotation cart's panel: the cart panel with the quotation's empty
// state. The local panel shows each line's prices before tax with its
// " (incl.)" mark; the online panel the line's own amounts with its add-ons,
// and the net and tax in its note.
class QuoteCartSummary : public CartSummaryPanel {
    Q_OBJECT
public:
    QuoteCartSummary(QuoteCartController* cart, bool online, Actions actions, QWidget* parent = nullptr);

    // What the local and online tiles show for a line.
    static LocalCustomSalesCartItemsTile::Texts localTexts(const QuoteCartController& cart,
                                                           const CartItemsModel& line, int index);
    static LocalCustomSalesCartItemsTile::Texts onlineTexts(const CartItemsModel& line, int index);
    // 2.0, 2.5: the shortest decimal form with at least one digit after the point.
    static QString quantityText(double quantity);
    QString noteText() const;

private:
    QuoteCartController* m_quote;
    bool m_online;
};

class LocalCustomQuoteInvoiceCartSummary : public QuoteCartSummary {
    Q_OBJECT
public:
    LocalCustomQuoteInvoiceCartSummary(QuoteCartController* cart, Actions actions, QWidget* parent = nullptr)
        : QuoteCartSummary(cart, false, std::move(actions), parent) {}
};

class OnlineCustomQuoteInvoiceCartSummary : public QuoteCartSummary {
    Q_OBJECT
public:
    OnlineCustomQuoteInvoiceCartSummary(QuoteCartController* cart, Actions actions, QWidget* parent = nullptr)
        : QuoteCartSummary(cart, true, std::move(actions), parent) {}
};
