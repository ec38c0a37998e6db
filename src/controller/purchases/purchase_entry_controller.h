#pragma once

#include "controller/parties/party_list_controller.h"
#include "controller/sales/pos_item_browser.h"
#include "core/class/focus_node.h"
#include "data/model/item_unit.h"
#include "data/model/items_model.h"
#include "data/model/supplier_model.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <optional>

class PurchaseCartBase;

// The item side of a purchase entry page, shared by the local and the
// online page: the item browser of a point of sale (categories, the chosen
// category and the search text, the items the grid shows, a scan's item:
// PosItemBrowser), the two line dialogs' rules, and the one flag (with its
// one resume timer) that lets the hidden barcode input hold the keyboard.
// The screen parts of widget/purchases work on this class alone.
//
// The dialogs themselves are widgets: the page hands its openers over
// (setLineDialogOpeners) and reports their closing (dialogClosed);
// everything they decide is decided here.
class PurchaseEntryController : public PosItemBrowser {
    Q_OBJECT
public:
    static constexpr int kResumeMs = 10000;

    // Opens the add-to-cart dialog for an item whose units are loaded.
    using AddToCartOpener = std::function<void(const ItemsModel& item)>;
    // Opens the edit dialog for line `index` of the cart.
    using LineEditOpener = std::function<void(PurchaseCartBase* cart, int index)>;

    explicit PurchaseEntryController(std::unique_ptr<ItemBrowse> browse, QObject* parent = nullptr);
    ~PurchaseEntryController() override;

    void onClose() override;

    // "show_images", read once.
    bool showImages() const { return m_showImages; }

    // --- the hidden barcode input's flag --------------------------------------
    bool barcodeListenerActive() const { return m_listening; }
    void setBarcodeListenerActive(bool on);
    // A field that needs the keyboard gained the focus: no scan is taken
    // until it lets go (any pending resume is cancelled).
    void pauseBarcodeListener();
    // A watched field lost the focus: the input comes back kResumeMs later,
    // counted from the last field left.
    void resumeBarcodeListenerLater();
    bool isResumePending() const { return m_resumeTimer.isActive(); }
    // kResumeMs unless set (tests shorten it).
    void setResumeDelay(int ms) { m_resumeTimer.setInterval(ms); }
    // Pauses while node has the focus and resumes kResumeMs after it left.
    void watchFocus(FocusNode* node);
    FocusNode searchFocusNode;

    // --- the line dialogs -----------------------------------------------------
    void setLineDialogOpeners(AddToCartOpener addToCart, LineEditOpener editLine);
    // Pauses the barcode input, loads the item's units with the first one
    // chosen (in the interface language), and opens the dialog. Quantity
    // starts at "1", the price empty.
    virtual void showAddToCartDialog(const ItemsModel& item) = 0;
    void showEditCartItemDialog(PurchaseCartBase* cart, int index);
    // Either dialog closed, whichever way: the barcode input comes back.
    void dialogClosed();
    // The add dialog's save: with a quantity and price above 0 the line goes
    // to the cart in the unit chosen (none for an item without units) and
    // true is returned; otherwise error "225". `added` tells which line it
    // went to (appended or merged).
    bool submitAddToCart(const ItemsModel& item, const QString& quantityText, const QString& priceText);
    // The edit dialog's save: the line changes in place and the stored cart
    // follows; otherwise error "106".
    bool submitEditLine(PurchaseCartBase* cart, int index, const QString& quantityText, const QString& priceText);
    // The quick new-item dialog comes with the item form's quick add.
    void setAddItemDialogOpener(std::function<void()> opener) { m_addItemOpener = std::move(opener); }
    void showAddItemDialog();

    // The cart of this page (registered on first use).
    virtual PurchaseCartBase* purchaseCart() const = 0;
    // The item's unit names the chooser offers and the chosen one.
    virtual QStringList offeredUnits() const = 0;
    virtual std::optional<QString> chosenUnit() const = 0;
    virtual void chooseUnit(const QString& unit) = 0;

    // The supplier picker's list (the registered one, made on first use),
    // the route that adds a supplier, and whether a zero balance shows in
    // orange (online) rather than gold.
    virtual SupplierViewController* supplierList() const = 0;
    virtual QString supplierAddRoute() const = 0;
    virtual bool zeroBalanceInOrange() const { return false; }

    // The names the unit chooser offers, in stored order.
    static QStringList unitNames(const QList<ItemUnit>& units);
    // Plus (+1) or minus (−1 above 1 only) on a quantity text; an unreadable
    // text counts as 1. Whole results as plain digits, others with two decimals.
    static QString stepQuantity(const QString& text, int step);
    // "2.0" for 2, "2.5" for 2.5: how the edit dialog starts.
    static QString editQuantityText(double quantity);
    // The text as a number, or fallback when it is none.
    static double readNumber(const QString& text, double fallback);

Q_SIGNALS:
    void barcodeListenerActiveChanged(bool active);
    // The add dialog put a line into the cart: the line's position.
    void lineAdded(int index);

protected:
    bool opensAddToCart(const ItemsModel& item);
    void setShowImages(bool on) { m_showImages = on; }

private:
    bool m_showImages = true;
    bool m_listening = true;
    QTimer m_resumeTimer;
    AddToCartOpener m_addToCart;
    LineEditOpener m_editLine;
    std::function<void()> m_addItemOpener;
};
