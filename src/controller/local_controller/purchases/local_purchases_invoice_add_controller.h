#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node.h"
#include "core/class/status_request.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/model/item_unit.h"
#include "data/model/items_model.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <optional>

class LocalPurchasesCartController;

// The item side of the purchase entry page: categories, every item, the
// chosen category and the search text, the items the grid shows, the two
// line dialogs' rules, and the flag that lets the hidden barcode input hold
// the keyboard.
//
// The loads are synchronous on the interface thread, so the grid always
// shows the answer of the last request. The dialogs themselves are widgets:
// the page hands its openers over (setDialogOpeners) and reports their
// closing (dialogClosed); everything they decide is decided here.
class LocalPurchasesInvoiceAddControllerImp : public Controller {
    Q_OBJECT
public:
    static constexpr int kResumeMs = 10000;

    // Opens the add-to-cart dialog for an item whose units are loaded.
    using AddToCartOpener = std::function<void(const ItemsModel& item)>;
    // Opens the edit dialog for line `index` of the cart.
    using EditLineOpener = std::function<void(LocalPurchasesCartController* cart, int index)>;

    explicit LocalPurchasesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~LocalPurchasesInvoiceAddControllerImp() override;

    // Loads the categories, then every item; watches the search field.
    void onInit() override;
    void onClose() override;

    const QList<QVariantMap>& categories() const { return m_categories; }
    const std::optional<int>& selectedCategoryIndex() const { return m_categoryIndex; }
    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<ItemsModel>& allItems() const { return m_allItems; }
    const QList<ItemsModel>& filteredItems() const { return m_filteredItems; }
    const QString& searchQuery() const { return m_searchQuery; }
    // "show_images", read once.
    bool showImages() const { return m_showImages; }

    void getCategories();
    // "All": no category, the whole catalogue read again, the search applied.
    // A failing read keeps the items loaded before.
    void showAllItems();
    // Both names and the barcode, lower-cased, never trimmed; over every item
    // whatever category is chosen. Does not notify.
    void filterData();
    void setSearchQuery(const QString& text);
    void changeCategories(int index, const QString& categoryId);
    void getItems(const QString& categoryId);

    // The first item of the whole catalogue whose trimmed barcode equals the
    // trimmed code exactly (case included); unit barcodes take no part.
    std::optional<ItemsModel> itemByBarcode(const QString& code) const;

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
    void setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine);
    // Pauses the barcode input, loads the item's units into the item-form
    // controller with the first one chosen (in the interface language), and
    // opens the dialog. Quantity starts at "1", the price empty.
    void showAddToCartDialog(const ItemsModel& item);
    void showEditCartItemDialog(LocalPurchasesCartController* cart, int index);
    // Either dialog closed, whichever way: the barcode input comes back.
    void dialogClosed();
    // The add dialog's save: with a quantity and price above 0 the line goes
    // to the cart in the unit chosen in the item-form controller (none for an
    // item without units) and true is returned; otherwise error "225".
    bool submitAddToCart(const ItemsModel& item, const QString& quantityText, const QString& priceText);
    // The edit dialog's save: the line changes in place and the stored cart
    // follows; otherwise error "106".
    bool submitEditLine(LocalPurchasesCartController* cart, int index, const QString& quantityText,
                        const QString& priceText);
    // The quick new-item dialog comes with the item form's quick add.
    void setAddItemDialogOpener(std::function<void()> opener) { m_addItemOpener = std::move(opener); }
    void showAddItemDialog();

    // The names the unit chooser offers, in stored order.
    static QStringList unitNames(const QList<ItemUnit>& units);
    // Plus (+1) or minus (−1 above 1 only) on a quantity text; an unreadable
    // text counts as 1. Whole results as plain digits, others with two decimals.
    static QString stepQuantity(const QString& text, int step);
    // "2.0" for 2, "2.5" for 2.5: how the edit dialog starts.
    static QString editQuantityText(double quantity);
    // The text as a number, or fallback when it is none.
    static double readNumber(const QString& text, double fallback);
    static LocalPurchasesCartController* cart();

Q_SIGNALS:
    void barcodeListenerActiveChanged(bool active);

private:
    void setStatus(StatusRequest status) { m_status = status; }
    static QList<ItemsModel> itemsOf(const QVariant& rows);

    LocalPurchasesInvoiceData m_data;
    QList<QVariantMap> m_categories;
    std::optional<int> m_categoryIndex;
    std::optional<QString> m_categoryId;
    StatusRequest m_status = StatusRequest::none;
    QList<ItemsModel> m_allItems;
    // Trimmed own barcode -> position of its first item in m_allItems, made
    // once a load, so a scan is one lookup whatever the catalogue's size.
    QHash<QString, int> m_barcodeIndex;
    QList<ItemsModel> m_filteredItems;
    QString m_searchQuery;
    bool m_showImages = true;
    bool m_listening = true;
    QTimer m_resumeTimer;
    AddToCartOpener m_addToCart;
    EditLineOpener m_editLine;
    std::function<void()> m_addItemOpener;
};

using LocalPurchasesInvoiceAddController = LocalPurchasesInvoiceAddControllerImp;
