/*
 * Supplies the add-line dialog with items from the server instead of the local store. The
 * constructor only passes the loader made by serverItems() to the base dialog, which runs it and
 * fills its proposals from the answer.
 */
#include "widget/purchases_invoice/online/online_purchase_register_dialogs.h"

#include "core/class/crud_outcome.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/items_data/online_items_data.h"

#include <QJsonArray>

OnlineCustomAddInvoiceItemDialog::OnlineCustomAddInvoiceItemDialog(AddAction onAdd, const std::optional<QString>& branchId,
                                                                   bool canViewAllBranches, QWidget* parent)
    : CustomAddInvoiceItemDialog(std::move(onAdd), serverItems(branchId, canViewAllBranches), parent) {}

// Being static, this can be called before the base class is constructed. The lambda copies its
// arguments, as it may run after they are gone.
CustomAddInvoiceItemDialog::ProductLoader OnlineCustomAddInvoiceItemDialog::serverItems(
    const std::optional<QString>& branchId, bool canViewAllBranches) {
    return [branchId, canViewAllBranches](QObject* receiver, ProductsDone done) {
        const QString userType = prefs().getString(QStringLiteral("userType"));
        QVariantMap fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
        // A user kept to branch "3" sends branch_id "3"; without a branch, or with an empty one,
        // the field is left out.
        if (!canViewAllBranches && branchId && !branchId->isEmpty()) fields.insert(QStringLiteral("branch_id"), *branchId);
        if (!Crud::get()) {
            done(std::nullopt);
            return;
        }
        OnlineItemsData(Crud::get()).getData(fields, receiver, [done](const CrudResult& r) {
            // An empty list and std::nullopt differ for the dialog: the first just offers no
            // items, the second shows an error message.
            const StatusRequest status = CrudOutcome::ofList(r);
            if (status == StatusRequest::success) done(r.data.value(QStringLiteral("data")).toArray().toVariantList());
            else if (status == StatusRequest::empty) done(QVariantList());
            else done(std::nullopt);
        });
    };
}
