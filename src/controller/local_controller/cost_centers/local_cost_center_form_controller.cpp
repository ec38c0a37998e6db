/*
 * Supplies the parent choices and the save sequence shared by the local cost center forms. A load
 * turns the stored rows into models and filters them into the offered parents. A save has the
 * subclass build and write the row; an exception from either step ends the save with an error
 * dialog and no navigation.
 */
#include "controller/local_controller/cost_centers/local_cost_center_form_controller.h"

#include "controller/cost_centers/cost_center_tree.h"
#include "controller/local_controller/cost_centers/local_cost_centers_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/cost_centers/cost_center_refusal.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

#include <QDebug>
#include <QSet>

#include <exception>

void LocalCostCenterFormController::onInit() {
    // The routed center must be in place before the parents load, because the filter excludes by
    // its id.
    if (isEdit()) readRouteCenter();
    loadParentCostCenters();
}

void LocalCostCenterFormController::loadParentCostCenters() {
    try {
        const QVariantList rows = LocalCostCentersData().getData();
        QList<CostCenterModel> all;
        all.reserve(rows.size());
        for (const QVariant& r : rows) all.append(CostCenterModel::fromJson(r.toMap()));
        // The edited center and everything below it would close a loop.
        QSet<qint64> excluded;
        // With 1 above 2 above 3, editing 2 excludes 2 and 3 and still offers 1. An add excludes
        // nothing.
        if (isEdit() && costCenter() && costCenter()->id) excluded = CostCenterTree::subtreeOf(all, *costCenter()->id);
        QList<CostCenterModel> parents;
        QSet<qint64> kept;
        for (const CostCenterModel& c : all) {
            // A row with no is_active value counts as inactive.
            if (c.is_active.value_or(0) != 1) continue;
            // For a repeated id the first active row wins; rows without an id are not checked for
            // duplicates.
            if (c.id && (excluded.contains(*c.id) || kept.contains(*c.id))) continue;
            if (c.id) kept.insert(*c.id);
            parents.append(c);
        }
        setParents(std::move(parents));
        if (isEdit()) {
            // A parent that is no longer offered (made inactive) shows as none.
            if (selectedParentId() && !kept.contains(*selectedParentId())) clearSelectedParent();
            setLoadingParents(false);
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "cost center parents load failed:" << QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

void LocalCostCenterFormController::runSave() {
    Q_EMIT changed();
    const QString errorTitle = translateDatabase("خطأ", "Error");
    try {
        write(buildRow());
    } catch (const CostCenterRefusal& refusal) {
        CustomDefaultDialogs::error(errorTitle, refusal.displayText());
        endSave();
        return;
    } catch (const SqlRunner::Error& e) {
        CustomDefaultDialogs::error(errorTitle, e.message());
        endSave();
        return;
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(errorTitle, QString::fromUtf8(e.what()));
        endSave();
        return;
    }
    const QString title = translateDatabase("نجاح", "Success");
    // The texts are fetched before navigation; what follows uses only locals and looked-up
    // objects, not this form's members.
    const QString text = successText();
    endSave();
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(viewRoute());
    if (auto* tree = Services::find<LocalCostCentersViewControllerImp>()) tree->getData();
    CustomDefaultDialogs::success(title, text);
}
