#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/document_totals.h"
#include "data/model/items_model.h"
#include "data/model/purchase_order_model.h"
#include "data/model/supplier_model.h"

#include <QList>
#include <QString>

#include <optional>

// The state every purchase-order form holds, in both systems: the header's
// texts, supplier and percents, the catalogue of the item picker, the lines
// and the amounts shown under them. A subclass loads suppliers and items
// from its store or server and saves the order.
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

    virtual bool isLocal() const = 0;
    virtual bool isEdit() const = 0;
    // saveOrder on an add form, saveEdit on an edit form.
    virtual void save() = 0;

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
    explicit PurchaseOrderFormController(QObject* parent = nullptr);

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

private:
    QList<quint64> m_lineKeys;
    quint64 m_nextKey = 1;
};
