/*
 * Loads the local cost centers into a tree and deletes single centers from it. A load runs
 * synchronously from the cleared lists to a final status of empty, success or failure. A delete
 * goes to the store first and touches the displayed tree only after the store has accepted it.
 */
#include "controller/local_controller/cost_centers/local_cost_centers_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/cost_centers/cost_center_refusal.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"
#include "core/services/sqlite/sql_runner.h"

#include <QDebug>

#include <exception>

// The first changed() announces the loading state and the second the result. done runs after the
// second one, on failure as well, so a caller must check the status.
void LocalCostCentersViewControllerImp::getData(std::function<void()> done) {
    clearLists();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        QList<CostCenterModel> centers = LocalCostCentersData().getRecords();
        if (centers.isEmpty()) {
            setStatus(StatusRequest::empty);
        } else {
            // The centers are set first because buildTree takes no argument and works from what is
            // held.
            setCenters(std::move(centers));
            buildTree();
            setStatus(StatusRequest::success);
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "cost centers load failed:" << QString::fromUtf8(e.what());
        // Drops whatever was set before the exception, so a failure leaves no partial tree.
        clearLists();
        setStatus(StatusRequest::failure);
    }
    Q_EMIT changed();
    if (done) done();
}

void LocalCostCentersViewControllerImp::performDelete(const QString& id) {
    const QString title = translateDatabase("خطأ", "Error");
    try {
        LocalCostCentersData().deleteData(id);
    } catch (const CostCenterRefusal& refusal) {
        CustomDefaultDialogs::error(title, refusal.displayText());
        Q_EMIT changed();
        return;
    } catch (const SqlRunner::Error& e) {
        CustomDefaultDialogs::error(title, e.message());
        Q_EMIT changed();
        return;
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(title, QString::fromUtf8(e.what()));
        Q_EMIT changed();
        return;
    }
    // Reached only when deleteData returned normally; the other paths return early and keep the
    // center in view.
    dropDeleted(id);
    Q_EMIT changed();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم حذف المركز بنجاح", "Cost center deleted successfully"));
}
