#pragma once

#include "controller/sales/sales_invoice_view_controller.h"
#include "data/model/item_addons.h"
#include "data/model/item_unit.h"
#include "data/model/items_model.h"
#include "widget/items/item_panel_dialog.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class CustomLocalSalesChoseUnits;
class PosItemBrowser;
class Controller;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;
class RegisterItemListModel;
class RegisterKeyboard;

// Adds one line to the invoice a register shows (local store or company
// server): an item from the point of sale's item browser, its unit, its add-ons, a quantity and a price. The
// dialog checks the line only; the register controller adds it (lock,
// stock, totals, journal) and tells the outcome, so the dialog shows no
// message of its own on success.
//
// With the on-screen keyboard on, quantity and price change only through
// its keys, the plus and minus buttons and the unit; with a fixed price the
// keys leave the price alone, as at the till.
class RegisterAddItemDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    enum class Target { Search, Quantity, Price };
    // Add-ons in the order ticked: shown name -> {"quantity", "price"}.
    using AddonsSelection = QList<QPair<QString, QVariantMap>>;

    // What the dialog works with: the item browser, the item form
    // controller's units and add-ons of the chosen item, and the register.
    struct Source {
        PosItemBrowser* browser = nullptr;
        Controller* unitsOwner = nullptr;  // its changed() redraws the unit list
        std::function<const QList<ItemUnit>&()> units;
        std::function<const QList<ItemAddons>&()> addons;
        std::function<std::optional<QString>()> selectedUnit;
        std::function<void(const std::optional<QString>&)> setSelectedUnit;
        // Reads the item's units, then its add-ons; done once both are in.
        std::function<void(const QString& itemId, std::function<void()> done)> load;
        std::function<qint64()> invoiceId;
        // What a sale may take of the item in the unit (SaleStock); none, or
        // no reader: nothing to ask.
        std::function<std::optional<double>(const ItemsModel& item, const std::optional<QString>& unit)> stockToSell;
        // The register's addNewItemToInvoice.
        std::function<void(const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& name,
                           const QString& unit, double addonsTotal, double quantity, double lineTotal, double unitPrice)>
            add;

        // The unit side from either system's item add controller: its units,
        // add-ons and chosen unit, its changed() for the unit list.
        template <class Items> void takeUnitsOf(Items* items) {
            unitsOwner = items;
            units = [items]() -> const QList<ItemUnit>& { return items->itemUnits(); };
            addons = [items]() -> const QList<ItemAddons>& { return items->itemAddons(); };
            selectedUnit = [items]() -> std::optional<QString> { return items->selectedUnit(); };
            setSelectedUnit = [items](const std::optional<QString>& u) { items->setSelectedUnit(u); };
        }
        // The invoice and the adding from either system's sales register;
        // nothing once the register is gone.
        template <class Register> void addThrough(Register* controller) {
            const QPointer<Register> c = controller;
            invoiceId = [c]() -> qint64 { return c && c->currentInvoice ? c->currentInvoice->id.value_or(0) : 0; };
            add = [c](const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& name,
                      const QString& unit, double addonsTotal, double quantity, double lineTotal, double unitPrice) {
                if (c)
                    c->addNewItemToInvoice(addons, invoiceId, itemId, name, unit, addonsTotal, quantity, lineTotal,
                                           unitPrice);
            };
        }
    };

    explicit RegisterAddItemDialog(SalesInvoiceViewControllerImp* controller, QWidget* parent = nullptr);
    RegisterAddItemDialog(Source source, QWidget* parent = nullptr);

    // --- state ---------------------------------------------------------------
    Target target() const { return m_target; }
    QString searchText() const { return m_search; }
    QString quantityText() const { return m_quantity; }
    QString priceText() const { return m_price; }
    bool keyboardOn() const { return m_keyboardOn; }
    bool priceEditable() const { return m_priceEditable; }
    const std::optional<ItemsModel>& selectedItem() const { return m_item; }
    const std::optional<QString>& selectedUnit() const { return m_unit; }
    const AddonsSelection& selectedAddons() const { return m_addons; }
    double addonsTotal() const { return m_addonsTotal; }
    // quantity × price + add-ons, the texts read as decimals (0 when unreadable).
    double total() const;

    // --- what the controls do ---------------------------------------------------
    void setTarget(Target target);
    void setSearch(const QString& text);
    void selectItemAt(int row);
    void clearItem();
    void chooseUnit(const QString& name);
    void toggleAddon(const QString& shownName, double price);
    void addonPlus(const QString& shownName);
    void addonMinus(const QString& shownName);
    void quantityPlus();
    void quantityMinus();
    void pressKey(const QString& key);
    void pressEnterKey();
    void submit();

    // --- parts, for the page's tests -----------------------------------------
    QLineEdit* searchField() const { return m_searchField; }
    QListView* itemList() const { return m_list; }
    QLineEdit* quantityField() const { return m_quantityField; }
    QLineEdit* priceField() const { return m_priceField; }
    QLabel* totalLabel() const { return m_totalLabel; }
    QLabel* addonsBadge() const { return m_addonsBadge; }
    RegisterKeyboard* keyboard() const { return m_keyboard; }
    QPushButton* addButton() const { return m_addButton; }
    // The badge of price × quantity of a ticked add-on; nullptr when not ticked.
    QLabel* addonBadge(const QString& shownName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString addonShownName(int index) const;
    void redraw();
    void rebuildAddons();
    void recomputeAddons();

    static Source localSource(SalesInvoiceViewControllerImp* controller, QObject* owner);
    void build();

    Source m_s;

    Target m_target = Target::Search;
    QString m_search;
    QString m_quantity;
    QString m_price;
    bool m_keyboardOn = true;
    bool m_priceEditable = false;
    std::optional<ItemsModel> m_item;
    std::optional<QString> m_unit;
    AddonsSelection m_addons;
    double m_addonsTotal = 0;

    QLineEdit* m_searchField = nullptr;
    QListView* m_list = nullptr;
    RegisterItemListModel* m_model = nullptr;
    QLabel* m_noResults = nullptr;
    QWidget* m_selectedCard = nullptr;
    QLabel* m_selectedName = nullptr;
    QWidget* m_unitSection = nullptr;
    CustomLocalSalesChoseUnits* m_units = nullptr;
    QWidget* m_addonsSection = nullptr;
    QToolButton* m_addonsHeader = nullptr;
    QLabel* m_addonsBadge = nullptr;
    QWidget* m_addonsBody = nullptr;
    QWidget* m_addonRows = nullptr;
    QWidget* m_quantityRow = nullptr;
    QLineEdit* m_quantityField = nullptr;
    QLineEdit* m_priceField = nullptr;
    QLabel* m_totalLabel = nullptr;
    RegisterKeyboard* m_keyboard = nullptr;
    QPushButton* m_addButton = nullptr;
};
