#pragma once

#include "data/model/items_model.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QPointer>
#include <QWidget>

class HandlingDataView;
class MainLayout;
class PageScanner;
class ModernTableView;
class PosCategoriesBar;
class PosItemBrowser;
class PosItemsGrid;
class PosItemsModel;
class QuoteCartBarcodeMode;
class QuoteCartBottomBar;
class QuoteCartController;
class QuoteCartSummary;
class QLineEdit;
class QPushButton;
class QStackedWidget;
struct MainLayoutArgs;

// The quotation cart screen of either system: the items (search, the
// categories, a grid of cards or a table) on three fifths of the width, the
// quotation's panel on two fifths and the bottom bar under both. A tapped
// item opens the quotation's add-to-cart dialog. The point of sale's item
// browser of the system gives the items; nothing is sold here.
class QuoteCartPage : public QWidget {
    Q_OBJECT
public:
    ~QuoteCartPage() override;

    enum class Content { Grid, Table, Empty };
    Content content() const;
    bool isTableView() const { return m_tableView; }
    bool isBarcodeMode() const { return m_barcodeMode; }

    MainLayout* frame() const { return m_frame; }
    QLineEdit* searchField() const { return m_search; }
    PosCategoriesBar* categories() const { return m_categories; }
    PosItemsGrid* grid() const { return m_grid; }
    ModernTableView* table() const { return m_table; }
    HandlingDataView* itemArea() const { return m_area; }
    QuoteCartSummary* summary() const { return m_summary; }
    QuoteCartBottomBar* bottomBar() const { return m_bottomBar; }
    QPushButton* viewToggle() const { return m_viewToggle; }
    QPushButton* modeToggle() const { return m_modeToggle; }
    QuoteCartBarcodeMode* barcodeMode() const { return m_barcodePanel; }
    PosItemBrowser* browser() const { return m_browser; }
    QuoteCartController* cart() const { return m_cart; }
    // The add or edit dialog opened last, while it is open (a closed one is
    // kept hidden for the next item or line).
    CartLineDialog* cartDialog() const;

    // The quotation's add-to-cart dialog for the item (online: once its units
    // and add-ons came).
    virtual void openItem(const ItemsModel& item) = 0;
    // The line's edit dialog (the panel's pencil).
    virtual void editLine(int row) = 0;

protected:
    QuoteCartPage(PosItemBrowser* browser, QuoteCartController* cart, bool online, QWidget* parent);
    // Made by the subclass once it stands: the frame is the system's.
    void build();
    virtual MainLayout* makeFrame(QWidget* body, const MainLayoutArgs& args) = 0;
    void closeOpenDialog();
    void setCartDialog(CartLineDialog* dialog) { m_cartDialog = dialog; }
    // An item picked or scanned is still being fetched for its dialog.
    virtual bool lookingUp() const { return false; }
    PageScanner* scanner() const { return m_scanner; }
    bool online() const { return m_online; }

private:
    QWidget* _buildHeaderButtons();
    QWidget* _buildItemsPanel();
    QWidget* _buildEmptyItems(QStackedWidget* stack);
    void _buildContent();
    void _refreshViewToggle();
    void _refreshModeToggle();

    PosItemBrowser* m_browser;
    QuoteCartController* m_cart;
    bool m_online;
    bool m_tableView = false;
    bool m_barcodeMode = false;
    MainLayout* m_frame = nullptr;
    QLineEdit* m_search = nullptr;
    PosCategoriesBar* m_categories = nullptr;
    PosItemsModel* m_model = nullptr;
    QStackedWidget* m_stack = nullptr;
    PosItemsGrid* m_grid = nullptr;
    ModernTableView* m_table = nullptr;
    HandlingDataView* m_area = nullptr;
    QuoteCartSummary* m_summary = nullptr;
    QuoteCartBottomBar* m_bottomBar = nullptr;
    QPushButton* m_viewToggle = nullptr;
    QPushButton* m_modeToggle = nullptr;
    QStackedWidget* m_workArea = nullptr;
    QuoteCartBarcodeMode* m_barcodePanel = nullptr;
    QPointer<CartLineDialog> m_cartDialog;
    PageScanner* m_scanner = nullptr;
};
