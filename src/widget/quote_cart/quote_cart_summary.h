#pragma once

#include <optional>

#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

#include <QWidget>

#include <functional>

class CartLinesModel;
class QuoteCartController;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The quotation cart's panel: the header (the tax-inclusive chip, delete
// all, the note while prices include tax, the customer and the additional
// number) over the lines as a painted list, or the empty state. Everything
// is read from the cart each time it changes. The local panel shows each
// line's prices before tax with its " (incl.)" mark; the online panel the
// line's own amounts with its add-ons, and the net and tax in its note.
class QuoteCartSummary : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> pickCustomer;
        std::function<void(int row)> editLine;  // none: the pencil does nothing
    };
    QuoteCartSummary(QuoteCartController* cart, bool online, Actions actions, QWidget* parent = nullptr);

    void refresh();

    // What the local and online tiles show for a line.
    static LocalCustomSalesCartItemsTile::Texts localTexts(const QuoteCartController& cart,
                                                           const CartItemsModel& line, int index);
    static LocalCustomSalesCartItemsTile::Texts onlineTexts(const CartItemsModel& line, int index);
    // 2.0, 2.5: the shortest decimal form with at least one digit after the point.
    static QString quantityText(double quantity);
    QString noteText() const;

    QPushButton* taxInclusiveChip() const { return m_taxChip; }
    QPushButton* deleteAllChip() const { return m_deleteAll; }
    QLabel* taxNote() const { return m_note; }
    QLineEdit* customerField() const { return m_customer; }
    QLineEdit* deliveryField() const { return m_delivery; }
    QListView* lines() const { return m_lines; }
    QLabel* lineCount() const { return m_count; }
    LocalCustomSalesCartItemsTile* tiles() const { return m_tiles; }
    bool showsEmptyState() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _buildHeader();
    QWidget* _buildCartList();
    QWidget* _buildEmptyState();

    QuoteCartController* m_cart;
    bool m_online;
    std::optional<bool> m_shownInclusive;
    Actions m_actions;
    QPushButton* m_taxChip = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QLabel* m_note = nullptr;
    QLineEdit* m_customer = nullptr;
    QLineEdit* m_delivery = nullptr;
    QStackedWidget* m_body = nullptr;
    QListView* m_lines = nullptr;
    QLabel* m_count = nullptr;
    CartLinesModel* m_model = nullptr;
    LocalCustomSalesCartItemsTile* m_tiles = nullptr;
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
