#pragma once

#include <QWidget>

#include <functional>

class HandlingDataView;
class LocalCustomSalesInvoiceCartSummary;
class SalesCartBase;
class PosItemBrowser;
class ModernTableView;
class PosCategoriesBar;
class PosItemsGrid;
class PosItemsModel;
class QStackedWidget;

// The item side of the point of sale: the categories bar and the items (a
// grid of cards, or a compact list with the setting "show_images" off, or
// the no-results state of a search that found nothing) on the left, the cart
// panel 400 wide on the right.
class InvoiceItemsLayout : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCartWidth = 400;

    struct Actions {
        std::function<void(int filteredRow)> itemTapped;
        std::function<void()> addItem;
        std::function<void()> pickCustomer;
        std::function<void(int cartRow)> editLine;
    };
    InvoiceItemsLayout(PosItemBrowser* browser, SalesCartBase* cart, Actions actions,
                       QWidget* parent = nullptr);

    enum class Content { Grid, List, Empty };
    Content content() const;
    PosItemsGrid* grid() const { return m_grid; }
    ModernTableView* table() const { return m_table; }
    PosCategoriesBar* categories() const { return m_categories; }
    LocalCustomSalesInvoiceCartSummary* cartSummary() const { return m_summary; }
    HandlingDataView* itemArea() const { return m_area; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void _buildContent();
    QWidget* _buildEmptyState(QWidget* parent);

    PosItemBrowser* m_browser;
    Actions m_actions;
    PosItemsModel* m_model;
    PosCategoriesBar* m_categories;
    QStackedWidget* m_stack;
    PosItemsGrid* m_grid;
    ModernTableView* m_table;
    HandlingDataView* m_area;
    LocalCustomSalesInvoiceCartSummary* m_summary;
};
