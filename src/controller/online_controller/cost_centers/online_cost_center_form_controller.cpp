/*
 * Runs the part of the online cost center forms that adding and editing share: start-up, the
 * parent choices and the save. onInit reads the routed center before it asks for parents, because
 * the reply handler needs that center's id to leave out its subtree. A save takes its body from
 * buildFields and goes out through post, both supplied by the derived forms; it then shows the
 * server's refusal, or leaves for the view route and reloads the tree there.
 */
#include "controller/online_controller/cost_centers/online_cost_center_form_controller.h"

#include "controller/cost_centers/cost_center_tree.h"
#include "controller/online_controller/cost_centers/online_cost_centers_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"

#include <QDebug>
#include <QJsonArray>

#include <exception>

void OnlineCostCenterFormController::onInit() {
    if (isEdit()) readRouteCenter();
    m_branches.ensureBranchesInitialized();
    loadParentCostCenters();
}

void OnlineCostCenterFormController::loadParentCostCenters() {
    Q_EMIT changed();
    // "admin" stands in only where no "userType" is stored; a stored value is sent as it is.
    const QString userType =
        prefs().contains(QStringLiteral("userType")) ? prefs().getString(QStringLiteral("userType")) : QStringLiteral("admin");
    Crud::FormFields fields{{QStringLiteral("user_type"), userType}, {QStringLiteral("is_active"), QStringLiteral("1")}};
    const std::optional<QString>& branch = m_branches.selectedBranchId();
    // Without a branch the key is left out of the request altogether, not sent empty.
    if (branch && !branch->isEmpty()) fields.append({QStringLiteral("branch_id"), *branch});
    OnlineCostCentersData().getActiveCostCenters(fields, this, [this](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            try {
                // A "data" that is missing or no array reads as an empty list, so the parents are
                // then set to none and no error is raised.
                const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
                QList<CostCenterModel> all;
                all.reserve(data.size());
                for (const QJsonValue& v : data) all.append(CostCenterModel::fromJson(v.toObject().toVariantMap()));
                // The edited center and everything below it would close a loop.
                QSet<qint64> excluded;
                // Worked out over the whole list before any center is dropped. With 1 above 2
                // above 3 and center 2 being edited, excluded is {2, 3} and only 1 is offered.
                if (isEdit() && costCenter() && costCenter()->id) excluded = CostCenterTree::subtreeOf(all, *costCenter()->id);
                QList<CostCenterModel> parents;
                // A center without an id cannot be matched against the excluded set, so it stays
                // in.
                for (const CostCenterModel& c : all)
                    if (!c.id || !excluded.contains(*c.id)) parents.append(c);
                setParents(std::move(parents));
            } catch (const std::exception& e) {
                // The list stays empty; the edit form keeps its loading sign.
                qWarning().noquote() << "cost center parents: unreadable reply:" << QString::fromUtf8(e.what());
                Q_EMIT changed();
                return;
            }
        }
        // Also reached when the reply was not accepted, so a refused load does not leave the edit
        // form waiting.
        if (isEdit()) setLoadingParents(false);
        Q_EMIT changed();
    });
}

void OnlineCostCenterFormController::runSave() {
    Q_EMIT changed();
    // Texts and route are fetched before the request and captured by value, so the reply handler
    // asks the form for none of them.
    const QString title = translateDatabase("نجاح", "Success");
    const QString errorTitle = translateDatabase("خطأ", "Error");
    const QString done = successText();
    const QString failed = failedText();
    const QString route = viewRoute();
    post(buildFields(), [this, title, errorTitle, done, failed, route](const CrudResult& r) {
        if (!r.isSuccess()) {
            endSave();
            CustomDefaultDialogs::error(errorTitle, r.error.isEmpty() ? failed : r.error);
            return;
        }
        // The request got through but the server refused it: its own "message" is shown if it is a
        // non-empty string, otherwise the form's text.
        if (!CrudOutcome::succeeded(r.data)) {
            const QJsonValue message = r.data.value(QStringLiteral("message"));
            endSave();
            CustomDefaultDialogs::error(errorTitle,
                                        message.isString() && !message.toString().isEmpty() ? message.toString() : failed);
            return;
        }
        // Ends the saving state before the route changes; after that the handler uses only its
        // captured copies.
        endSave();
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(route);
        // A registered tree controller gets the success dialog as the callback of its reload;
        // without one the dialog opens at once.
        if (auto* tree = Services::find<OnlineCostCentersViewControllerImp>())
            tree->getData([title, done] { CustomDefaultDialogs::success(title, done); });
        else
            CustomDefaultDialogs::success(title, done);
    });
}

Crud::FormFields OnlineCostCenterFormController::centerFields(const QString& firstName, const QString& firstValue,
                                                              bool active) const {
    // No chosen parent is posted as an empty "parent_id", so the key is present either way.
    const std::optional<qint64> parent = selectedParentId();
    return {
        {firstName, firstValue},
        {QStringLiteral("code"), code.text()},
        {QStringLiteral("name_ar"), nameAr.text()},
        {QStringLiteral("name_en"), englishName()},
        {QStringLiteral("parent_id"), parent ? QString::number(*parent) : QString()},
        {QStringLiteral("level"), QString::number(level())},
        {QStringLiteral("manager_name"), managerName.text()},
        {QStringLiteral("is_active"), active ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("description"), description.text()},
    };
}
