#pragma once

#include <QWidget>

#include <functional>

class CartLinesModel;
class LocalCustomSalesCartItemsTile;
class SalesCartBase;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The cart panel beside the items: the header (title, the tax-inclusive
// chip, delete-all, the customer and additional-number fields) and the lines
// as a painted list, or the empty state. Every value is read from the cart
// when it changes.
class LocalCustomSalesInvoiceCartSummary : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> pickCustomer;
        std::function<void(int row)> editLine;
    };
    LocalCustomSalesInvoiceCartSummary(SalesCartBase* cart, Actions actions, QWidget* parent = nullptr);

    void refresh();

    QPushButton* taxInclusiveChip() const { return m_taxChip; }
    QPushButton* deleteAllChip() const { return m_deleteAll; }
    QLabel* taxNote() const { return m_note; }
    QLineEdit* customerField() const { return m_customer; }
    QLineEdit* deliveryField() const { return m_delivery; }
    QListView* lines() const { return m_lines; }
    LocalCustomSalesCartItemsTile* tiles() const { return m_tiles; }
    bool showsEmptyState() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _buildHeader();
    QWidget* _buildItemsList();
    QWidget* _buildEmptyState();

    SalesCartBase* m_cart;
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
