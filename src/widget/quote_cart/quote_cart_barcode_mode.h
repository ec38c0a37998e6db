#pragma once

#include "widget/quote_cart/quote_barcode_state.h"

#include <QWidget>

#include <functional>

class BarcodeLinesModel;
class PosItemBrowser;
class QuoteCartController;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

// The quotation cart's barcode mode, in the items' place: a code field
// whose Enter opens the add dialog of the item with that barcode, the cart's
// lines as a table walked with the arrows, F11 to type a line's quantity
// (keys or the numpad), Delete for every line of the item, and the shortcut
// and numpad panels that the toggle hides.
class QuoteCartBarcodeMode : public QWidget {
    Q_OBJECT
public:
    using OpenItem = std::function<void(const ItemsModel& item)>;
    QuoteCartBarcodeMode(QuoteCartController* cart, PosItemBrowser* browser, bool online, OpenItem openItem,
                         QWidget* parent = nullptr);

    void refresh();
    // A submitted code: the item's add dialog, or why not ("105").
    void _addByBarcode(const QString& text);

    const QuoteBarcodeState& state() const { return m_state; }
    QLineEdit* codeField() const { return m_code; }
    QTableView* table() const { return m_table; }
    BarcodeLinesModel* model() const { return m_model; }
    QPushButton* panelToggle() const { return m_toggle; }
    QWidget* panels() const { return m_panels; }
    QLabel* emptyLabel() const { return m_empty; }
    bool showsEmptyCart() const;
    // The shown quantity cell of a row (the typed digits on the selected row).
    QString quantityCell(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* _buildBarcodeField();
    QWidget* _buildShortcuts();
    QWidget* _buildNumpad();
    void _focusCode();
    void _rowClicked(const QModelIndex& index);

    QuoteCartController* m_cart;
    PosItemBrowser* m_browser;
    bool m_online;
    OpenItem m_openItem;
    QuoteBarcodeState m_state;
    QLineEdit* m_code = nullptr;
    QPushButton* m_toggle = nullptr;
    QWidget* m_panels = nullptr;
    QWidget* m_panelsScroll = nullptr;
    QStackedWidget* m_body = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_empty = nullptr;
    BarcodeLinesModel* m_model = nullptr;
    int m_shownRows = 0;
    // While a key is handled the cart's own change signal waits: the key's
    // end repaints only the rows it touched.
    bool m_inKey = false;
};

class LocalCustomQuoteInvoiceCartBarcodeMode : public QuoteCartBarcodeMode {
    Q_OBJECT
public:
    LocalCustomQuoteInvoiceCartBarcodeMode(QuoteCartController* cart, PosItemBrowser* browser, OpenItem openItem,
                                           QWidget* parent = nullptr)
        : QuoteCartBarcodeMode(cart, browser, false, std::move(openItem), parent) {}
};

class OnlineCustomQuoteInvoiceCartBarcodeMode : public QuoteCartBarcodeMode {
    Q_OBJECT
public:
    OnlineCustomQuoteInvoiceCartBarcodeMode(QuoteCartController* cart, PosItemBrowser* browser, OpenItem openItem,
                                            QWidget* parent = nullptr)
        : QuoteCartBarcodeMode(cart, browser, true, std::move(openItem), parent) {}
};
