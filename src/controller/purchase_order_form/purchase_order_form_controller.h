#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/document_totals.h"
#include "data/model/items_model.h"
#include "data/model/purchase_order_model.h"
#include "data/model/supplier_model.h"
#include "data/store/purchase_orders_store.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The purchase-order form of both systems: the header's texts, supplier and
// percents, the catalogue of the item picker, the lines and the amounts
// shown under them; suppliers and items come from its store and the order
// is saved through it. The online store's are a branch's: the branches load
// first (the first branch when none is chosen). The add and edit forms are
// the two kinds below.
//
// Each line carries a key that stays with it while it is in the list, so a
// view over the lines can tell a removed line from a changed one.
class PurchaseOrderFormController : public Controller {
    Q_OBJECT
public:
    StatusRequest statusRequest = StatusRequest::none;
    TextEditingController orderDateCtrl;
    TextEditingController deliveryDateCtrl;
    TextEditingController notesCtrl;
    QList<SupplierModel> suppliers;
    std::optional<SupplierModel> selectedSupplier;
    QList<ItemsModel> allItems;
    double taxPercent = 15;
    double discountPercent = 0;
    bool isTaxInclusive = false;
    QList<PurchaseOrderItemModel> items;

    bool isLocal() const { return !m_store->online(); }
    virtual bool isEdit() const = 0;
    // saveOrder on an add form, saveEdit on an edit form.
    virtual void save() = 0;

    BranchesMixin& branchesMixin() { return *m_branches; }
    void _loadSuppliers();
    void _loadItems();
    // How long a saved local form waits before it leaves for the register.
    void setLeaveDelayForTesting(int ms) { m_leaveDelayMs = ms; }

    void onClose() override;

    void addItem(const PurchaseOrderItemModel& line);
    void updateItem(int index, const PurchaseOrderItemModel& line);
    void removeItem(int index);
    void toggleTaxInclusive(bool value);
    void selectSupplier(const SupplierModel& supplier);
    void setTaxPercent(double value);
    void setDiscountPercent(double value);

    // The line keys, one per entry of `items`, in the same order.
    const QList<quint64>& lineKeys() const { return m_lineKeys; }

    // The amounts: tax and discount are both taken on the net amount.
    // The order's money, rounded to halalas as it is stored and printed: the
    // tax of its lines' sum, which its invoice keeps.
    DocumentTotals totals() const;
    double totalAmount() const;
    double taxAmount() const;
    double discountAmount() const;
    double finalAmount() const;

    // The item's unit names for a line (Arabic names, empties left out).
    static QStringList unitNamesOf(const ItemsModel& item);

protected:
    explicit PurchaseOrderFormController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent = nullptr);

    // Suppliers and items: after the page has shown (a large catalogue never
    // holds the form back), or once the branches have loaded.
    void startLoads();
    // Writes the order: the new order or the edit of m_order.
    void write(bool asNew);
    PurchaseOrderDraft draft(bool asNew) const;
    // The "order" argument of the route that opened the form.
    static PurchaseOrderModel orderArgument();

    // Today as "yyyy-MM-dd".
    void startNew();
    // Takes the route argument "order": percents, flag, lines and texts.
    void startFrom(const PurchaseOrderModel& order, bool keepTaxInclusive);
    // Gives each line the unit names of its catalogue item.
    void _enrichItemsWithUnits();
    // Selects the edited order's supplier in the loaded list.
    void selectOrderSupplier();
    // The edited order's supplier id and name when nothing is selected.
    QString supplierIdText() const;
    QString supplierNameText() const;
    void setItems(const QList<PurchaseOrderItemModel>& lines);
    void setSaveState(StatusRequest status);

    std::optional<PurchaseOrderModel> m_order;

    std::unique_ptr<PurchaseOrdersStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    int m_leaveDelayMs = 1000;

private:
    QList<quint64> m_lineKeys;
    quint64 m_nextKey = 1;
};

class PurchaseOrdersAddController : public PurchaseOrderFormController {
    Q_OBJECT
public:
    explicit PurchaseOrdersAddController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent = nullptr);
    bool isEdit() const override { return false; }
    void onInit() override;
    void save() override { saveOrder(); }
    void saveOrder() { write(true); }
};

class PurchaseOrdersEditController : public PurchaseOrderFormController {
    Q_OBJECT
public:
    explicit PurchaseOrdersEditController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent = nullptr);
    bool isEdit() const override { return true; }
    void onInit() override;
    void save() override { saveEdit(); }
    void saveEdit() { write(false); }
    const std::optional<PurchaseOrderModel>& order() const { return m_order; }
    // The state of the order being edited (the tax-inclusive flag too), as
    // onInit takes it from the route.
    void startEditing(const PurchaseOrderModel& order) { startFrom(order, true); }
};
