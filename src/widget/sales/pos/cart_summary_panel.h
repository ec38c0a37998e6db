#pragma once

#include "widget/general/app_icons.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CartLines;
class CartLinesModel;
class TextEditingController;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The cart panel beside the items, whichever document the cart makes: the
// header (the tax-inclusive chip, delete-all, the note while prices include
// tax, the customer and additional-number fields) over the lines as a painted
// list, or the empty state. Everything is read from the cart each time it
// changes; a derived panel gives its cart's fields, hooks and texts.
class CartSummaryPanel : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> pickCustomer;
        std::function<void(int row)> editLine;  // none: the pencil does nothing
    };
    // What the panel reaches of its cart beyond its lines.
    struct Wiring {
        TextEditingController* customerName = nullptr;
        TextEditingController* deliveryNumber = nullptr;
        std::function<void()> toggleTaxInclusive;
        std::function<void()> clearCart;
        std::function<QString()> noteText;  // read only while the note shows
    };
    // How the panel looks.
    struct Look {
        QString objectName;
        bool titled = false;  // the cart's icon and title head the header
        // The chip's text, Arabic and English, read at each repaint.
        QString chipAr;
        QString chipEn;
        QString deliveryPlaceholder;
        AppIcon emptyIcon = AppIcon::ShoppingCart;
        QString emptyText;
        QString emptyHint;
        // Tiles all of one height (no add-on box): the list then never
        // measures every tile to repaint one.
        bool uniformLines = false;
        LocalCustomSalesCartItemsTile::TextsOf textsOf;  // none: the tile's own
    };
    CartSummaryPanel(CartLines* cart, Wiring wiring, const Look& look, Actions actions, QWidget* parent = nullptr);

    void refresh();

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
    QWidget* _buildHeader(const Look& look);
    QWidget* _buildCartList(const Look& look);
    QWidget* _buildEmptyState(const Look& look);

    CartLines* m_cart;
    Wiring m_wiring;
    Actions m_actions;
    QString m_chipAr;
    QString m_chipEn;
    std::optional<bool> m_shownInclusive;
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
