/*
 * Loads the server's cost center tree and deletes from it. Start-up and a branch change both go
 * through getData, which empties the lists, asks for the selected branch and rebuilds the tree
 * from the reply. performDelete asks for no reload: it drops the center from the lists already
 * held, and only after the server reports success.
 */
#include "controller/online_controller/cost_centers/online_cost_centers_view_controller.h"

#include "controller/online_controller/online_list_load.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

#include <exception>

void OnlineCostCentersViewControllerImp::onInit() {
    QPointer<OnlineCostCentersViewControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (guard) guard->getData();
    });
}

void OnlineCostCentersViewControllerImp::filterByBranch(const std::optional<QString>& branchId) {
    // Both ways of asking for every branch are stored as nullopt, and the choice is stored before
    // getData reads it.
    if (!branchId || *branchId == BranchesMixin::kAll)
        m_branches.setSelectedBranchId(std::nullopt);
    else
        m_branches.setSelectedBranchId(branchId);
    getData();
}

void OnlineCostCentersViewControllerImp::getData(std::function<void()> done) {
    // Emptied before the request, so the centers of the previous branch are not shown while the
    // new ones load.
    clearLists();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Marks this request. If branch A is chosen and then B, and A's reply comes last, isNewest is
    // false for A's serial.
    const quint64 serial = m_loads.start();
    const std::optional<QString>& branch = m_branches.selectedBranchId();
    // Every branch is sent as an empty "branch_id"; the key itself stays in the request.
    const QString branchId = branch && *branch != BranchesMixin::kAll ? *branch : QString();
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branchId}};
    OnlineCostCentersData().getData(fields, this, [this, serial, done](const CrudResult& r) {
        // The row reader holds r by reference, so it has to run before this callback returns.
        OnlineListLoad::end(
            this, m_loads.isNewest(serial), r, [this](StatusRequest s) { setStatus(s); },
            [this, &r] {
                const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
                QList<CostCenterModel> centers;
                centers.reserve(data.size());
                for (const QJsonValue& v : data) centers.append(CostCenterModel::fromJson(v.toObject().toVariantMap()));
                // Stored first, because buildTree takes no argument and works from what the
                // controller holds.
                setCenters(std::move(centers));
                buildTree();
            },
            [this](const std::exception& e) {
                qWarning().noquote() << "cost centers: unreadable reply:" << QString::fromUtf8(e.what());
                // The error may come after setCenters has stored rows, so the lists are emptied
                // again.
                clearLists();
            },
            done);
    });
}

void OnlineCostCentersViewControllerImp::performDelete(const QString& id) {
    // Kept because loading overwrites it. If the request fails, an earlier empty returns as empty,
    // but an earlier loading becomes success, or the view would go on waiting.
    const StatusRequest before = statusRequest();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    OnlineCostCentersData().deleteData({{QStringLiteral("id"), id}}, this, [this, id, before](const CrudResult& r) {
        const QString failed = translateDatabase("فشل حذف المركز", "Failed to delete cost center");
        if (!r.isSuccess()) {
            // No answer: the tree stays as it was and usable; the dialog says why.
            setStatus(before == StatusRequest::loading ? StatusRequest::success : before);
            Q_EMIT changed();
            CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), failed);
            return;
        }
        if (CrudOutcome::succeeded(r.data)) {
            dropDeleted(id);
            setStatus(StatusRequest::success);
            Q_EMIT changed();
            CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                          translateDatabase("تم حذف المركز بنجاح", "Cost center deleted successfully"));
            return;
        }
        // The server answered but refused. Its message is shown unless it is blank, and the status
        // returns to success because the tree is still valid.
        const QJsonValue message = r.data.value(QStringLiteral("message"));
        const QString text = message.isString() && !message.toString().trimmed().isEmpty() ? message.toString() : failed;
        setStatus(StatusRequest::success);
        Q_EMIT changed();
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), text);
    });
}
