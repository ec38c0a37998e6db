#pragma once

#include <functional>

#include "widget/barcode_cart/barcode_cart_mode_base.h"
#include "widget/sales/barcode_mode/barcode_cart_state.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <optional>

class BarcodeCartModel;
class ItemsModel;
class ItemUnit;
class SalesCartBase;
class PosItemBrowser;
class QLineEdit;
class QPushButton;

// The keyboard-driven cart of the point of sale, for a cashier with a
// barcode scanner: a code field into which codes are scanned, the cart as a
// table with one selectable line, and shortcut buttons with a keypad to type
// the selected line's quantity or price. In fixed-price mode (the setting
// "use_barcode") a scanned item goes straight into the cart at its first
// priced unit; otherwise the scan opens the add-to-cart dialog.
//
// Scanned codes are found by the browser's exact barcode look-up (the first
// item in the catalogue's order wins), so a scan costs the same in a
// catalogue of a hundred thousand items as in one of ten.
class CustomSalesInvoiceCartBarcodeMode : public BarcodeCartModeBase {
    Q_OBJECT
public:
    // cart / browser: the ones the sale's route registered when not given.
    explicit CustomSalesInvoiceCartBarcodeMode(SalesCartBase* cart = nullptr,
                                                    PosItemBrowser* browser = nullptr,
                                                    QWidget* parent = nullptr);

    bool isFixedPriceMode() const;
    const BarcodeCartState& state() const { return m_state; }
    BarcodeCartModel* model() const { return m_model; }

    // What submitting the code field does.
    void scan(const QString& code);
    // The item with that trimmed barcode, first in the catalogue's order
    // (kept until the next look-up); null when none.
    const ItemsModel* findByBarcode(const QString& code);
    // The item's own units, else its rows of "items_units" in stored order;
    // nullopt when the read fails.
    std::optional<QList<ItemUnit>> unitsFor(const ItemsModel& item);

    // Where the units of a scanned item come from when they are not on this
    // machine (the online point of sale asks the server); done gets nullopt
    // when the read failed.
    using UnitsDone = std::function<void(const std::optional<QList<ItemUnit>>&)>;
    using UnitsReader = std::function<void(const ItemsModel& item, UnitsDone done)>;
    void setUnitsReader(UnitsReader reader) { m_unitsReader = std::move(reader); }
    // What a scan does outside fixed-price mode; the add-to-cart dialog of
    // the item when not set.
    void setOpenItem(std::function<void(const ItemsModel&)> open) { m_openItem = std::move(open); }
    // What the "Enter" button does for the selected line; the local edit
    // dialog when not set.
    void setEditLine(std::function<void(int line)> edit) { m_editLine = std::move(edit); }
    // What a click on the customer field opens; this machine's customers
    // when not set.
    void setPickCustomer(std::function<void()> pick) { m_pickCustomer = std::move(pick); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusCodeSoon() override;

private:
    QWidget* buildTopBar();
    QWidget* buildKeypadPane();
    void refresh();
    void afterKey(BarcodeCartState::Focus focus);
    bool handleKeyPress(QKeyEvent* event);
    void openEditForSelected();
    void editLine(int line);
    void addFixedPrice(const ItemsModel& item);
    void addFixedPriceWith(ItemsModel item, const std::optional<QList<ItemUnit>>& read);
    void onRowClicked(const QModelIndex& index);

    QPointer<SalesCartBase> m_cart;
    QPointer<PosItemBrowser> m_browser;
    UnitsReader m_unitsReader;
    std::function<void(int)> m_editLine;
    std::function<void(const ItemsModel&)> m_openItem;
    std::function<void()> m_pickCustomer;
    BarcodeCartState m_state;
    BarcodeCartModel* m_model = nullptr;

    QLineEdit* m_customer = nullptr;
    QPushButton* m_tax = nullptr;
    QWidget* m_keypadPane = nullptr;

    // The item the last look-up found.
    std::optional<ItemsModel> m_found;
};
