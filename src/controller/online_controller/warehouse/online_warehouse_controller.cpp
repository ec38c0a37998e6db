/*
 * Drives the store-room screen over the server by chaining requests, where each list load starts
 * from the callback of the one before. The full load reads branches, then categories, items,
 * vouchers and inventory reports, and works out the statistics once the last reply is in. Item and
 * category writes share one ending: read the answer, show the result, then reload the lists or
 * just clear the loading status. Two branch values are kept apart: the one from m_branches goes
 * into list requests, while m_selectedBranchFilter narrows rows that are already loaded.
 */
#include "controller/online_controller/warehouse/online_warehouse_controller.h"

#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "controller/branches/no_branch_warning.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/shared/main_layout_actions.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

namespace {

const QString kOnlineWarehouseSource = QStringLiteral("OnlineWarehouseController");

// Two levels must agree: the request itself succeeded and the status word in its body matches. A
// request that went through with the word "empty" therefore fails the "success" test while
// r.isSuccess() is still true, which getData() and writeSucceeded() rely on to tell a refusal from
// a failed request.
bool replySays(const CrudResult& r, const char* status) {
    return r.isSuccess() && CrudOutcome::word(r.data) == QLatin1String(status);
}

// A missing "data" field, or one that is no array, turns into an empty list, so a "success" reply
// without rows reads as zero rows and not as an error.
QVariantList replyRows(const CrudResult& r) {
    return r.data.value(QStringLiteral("data")).toArray().toVariantList();
}

// Reads every row or none: a row that cannot be read fails its list.
template <typename T>
std::optional<QList<T>> readWarehouseRows(const QVariantList& rows) {
    // If the third of ten rows throws, the two already read are dropped with the rest and the
    // error is logged. The caller gets nullopt, which differs from an empty list: zero rows read
    // well.
    try {
        QList<T> out;
        for (const QVariant& row : rows) out.append(T::fromJson(row.toMap()));
        return out;
    } catch (const std::exception& e) {
        ErrorLogService::logError(kOnlineWarehouseSource, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

}  // namespace

OnlineWarehouseControllerImp::OnlineWarehouseControllerImp(QObject* parent)
    : WarehouseControllerBase(parent), m_data(sharedCrudOr(this)), m_branchesData(sharedCrudOr(this)) {}

void OnlineWarehouseControllerImp::onInit() {
    // Both steps wait for the branches because listFields() reads the selected branch from
    // m_branches. The load does not depend on the outcome of the check, so it starts even when the
    // warning is shown.
    m_branches.ensureBranchesInitialized([this] {
        checkBranchAvailability();
        loadAllData();
    });
}

void OnlineWarehouseControllerImp::onRevisit() {
    // Nothing is reloaded here; the lists stay as the earlier visit left them.
    m_branches.ensureBranchesInitialized([this] { checkBranchAvailability(); });
}

QString OnlineWarehouseControllerImp::getCurrentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

QVariantMap OnlineWarehouseControllerImp::listFields(bool branchOnlyWhenSelected) const {
    QVariantMap f{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))}};
    // With no branch selected, true leaves branch_id out of the request and false sends it as an
    // empty string. With branch "3" selected, both send "3".
    const QString branch = m_branches.selectedBranchId().value_or(QString());
    if (!branchOnlyWhenSelected || !branch.isEmpty()) f.insert(QStringLiteral("branch_id"), branch);
    return f;
}

void OnlineWarehouseControllerImp::loadAllData(std::function<void()> done) {
    getBranches([this, done] { refreshData(done); });
}

void OnlineWarehouseControllerImp::refreshData(std::function<void()> done) {
    // The requests run one after another, not side by side. A step calls the next however its own
    // request ended, so a failed category load still lets the items load and done still runs. The
    // statistics come last because only then have the lists all been replaced.
    getCategories([this, done] {
        getData([this, done] {
            getTransactions([this, done] {
                getInventoryReports([this, done] {
                    calculateStatistics();
                    emit changed();
                    if (done) done();
                });
            });
        });
    });
}

// The next step is called without a check here and in the other list loads, so callers must pass a
// real function; an empty std::function would throw. The optional done is tested in refreshData()
// instead.
void OnlineWarehouseControllerImp::getBranches(std::function<void()> next) {
    m_branchList.clear();
    m_branchesData.getData(this, [this, next](const CrudResult& r) {
        if (replySays(r, "success"))
            for (const QVariant& row : replyRows(r)) m_branchList.append(BranchesModel::fromJson(row.toMap()));
        emit changed();
        next();
    });
}

void OnlineWarehouseControllerImp::getCategories(std::function<void()> next) {
    m_categories.clear();
    // Categories are the one list asked for without a branch_id when no branch is selected. A
    // failed or unreadable reply leaves the list empty and does not touch the screen's status.
    m_data.getCategories(listFields(true), this, [this, next](const CrudResult& r) {
        if (replySays(r, "success"))
            m_categories = readWarehouseRows<WarehouseCategoryModel>(replyRows(r)).value_or(QList<WarehouseCategoryModel>());
        emit changed();
        next();
    });
}

void OnlineWarehouseControllerImp::getData(std::function<void()> next) {
    m_items.clear();
    setStatus(StatusRequest::loading);
    m_data.getItems(listFields(false), this, [this, next](const CrudResult& r) {
        // The item load alone decides the status. A failed request passes on its own status, an
        // unreadable row gives failure, the word "empty" gives empty, and any other word gives
        // failure. A "success" with zero rows stays success, since the optional holds an empty
        // list.
        if (!r.isSuccess()) {
            m_statusRequest = r.status;
        } else if (replySays(r, "success")) {
            const auto rows = readWarehouseRows<WarehouseItemModel>(replyRows(r));
            m_items = rows.value_or(QList<WarehouseItemModel>());
            m_statusRequest = rows ? StatusRequest::success : StatusRequest::failure;
        } else if (replySays(r, "empty")) {
            m_statusRequest = StatusRequest::empty;
        } else {
            m_statusRequest = StatusRequest::failure;
        }
        // Runs on failure too, so the filtered rows do not outlive the items cleared at the start.
        rebuildItemFilters();
        next();
    });
}

void OnlineWarehouseControllerImp::getTransactions(std::function<void()> next) {
    m_transactions.clear();
    m_data.getTransactions(listFields(false), this, [this, next](const CrudResult& r) {
        if (replySays(r, "success"))
            m_transactions =
                readWarehouseRows<WarehouseTransactionModel>(replyRows(r)).value_or(QList<WarehouseTransactionModel>());
        // Rebuilt before changed() goes out, so listeners that read the filtered vouchers find
        // them in step with the new list.
        rebuildVoucherFilters();
        emit changed();
        next();
    });
}

void OnlineWarehouseControllerImp::getInventoryReports(std::function<void()> next) {
    m_isLoadingReports = true;
    m_data.getInventoryReports(listFields(false), this, [this, next](const CrudResult& r) {
        // Unlike the other lists, the reports are not cleared before the request, so the old ones
        // stay readable until the reply replaces them. A failed reply empties the list.
        m_inventoryReports = replySays(r, "success")
                                 ? readWarehouseRows<InventoryReportModel>(replyRows(r)).value_or(QList<InventoryReportModel>())
                                 : QList<InventoryReportModel>();
        m_isLoadingReports = false;
        emit changed();
        next();
    });
}

void OnlineWarehouseControllerImp::filterByBranch(const std::optional<QString>& branchId) {
    // Works on the rows in memory and sends no request. Items and vouchers are both rebuilt
    // because the one filter serves both.
    m_selectedBranchFilter = branchId;
    rebuildItemFilters();
    rebuildVoucherFilters();
    emit changed();
}

void OnlineWarehouseControllerImp::resetFilters() {
    // Cleared before the base's part, so whatever that reads through branchFilter() already finds
    // no branch.
    m_selectedBranchFilter.reset();
    WarehouseControllerBase::resetFilters();
}

void OnlineWarehouseControllerImp::checkBranchAvailability() {
    if (BranchManager::hasSelectedBranch()) return;
    const bool warehouseUser = PermissionService::isWarehouse();
    const DialogPresenter::Request r = NoBranchWarning::request(QStringLiteral("warehouseNoBranch"), !warehouseUser);
    // The answer itself is ignored: either button leads away, to the sign-in route for a warehouse
    // user and to the online home for others. The callback captures nothing, so it does not depend
    // on this controller still existing.
    DialogPresenter::get()->show(r, [](bool) {
        // Read again: the answer may come after the session changed.
        const bool warehouse = PermissionService::isWarehouse();
        if (Navigator* nav = Navigator::get())
            nav->offAllNamed(warehouse ? QStringLiteral("/systemLogin") : QStringLiteral("/onlineHome"));
    });
}

void OnlineWarehouseControllerImp::showLogoutDialog() {
    MainLayoutActions::askSignOut({QStringLiteral("id"), QStringLiteral("userName"), QStringLiteral("name"),
                                   QStringLiteral("userType"), QStringLiteral("branch_id"),
                                   QStringLiteral("local_step"), QStringLiteral("online_step")});
}

bool OnlineWarehouseControllerImp::readyToAdd() {
    if (BranchManager::hasSelectedBranch()) return true;
    CustomDefaultDialogs::error(txt("105"), txt("1351"));
    return false;
}

// When the request itself failed, message is left untouched. The callers here start it empty, and
// that is what selects their fallback text.
bool OnlineWarehouseControllerImp::writeSucceeded(const CrudResult& r, QString* message) {
    if (replySays(r, "success")) return true;
    if (r.isSuccess()) *message = r.data.value(QStringLiteral("message")).toString();
    return false;
}

void OnlineWarehouseControllerImp::afterWrite(bool ok) {
    if (!ok) {
        setStatus(StatusRequest::none);
        return;
    }
    // The loading status set by an add is held until the reload ends. The final none also replaces
    // what getData() left: after the last item is deleted the reload may set empty, and the status
    // still ends as none.
    refreshData([this] { setStatus(StatusRequest::none); });
}

void OnlineWarehouseControllerImp::addCategory(const QString& color) {
    setStatus(StatusRequest::loading);
    QVariantMap fields = categoryFields(color);
    // The base supplies the category's own fields; the branch is added here from the device's
    // default, not from the screen's filter.
    fields.insert(QStringLiteral("branch_id"), getCurrentBranchId());
    m_data.addCategory(fields, this, [this](const CrudResult& r) {
        QString message;
        const bool ok = writeSucceeded(r, &message);
        showWriteResult(ok, txt("1547"), message, QStringLiteral("1548"));
        afterWrite(ok);
    });
}

void OnlineWarehouseControllerImp::addItem(const QString& categoryId) {
    setStatus(StatusRequest::loading);
    const QVariantMap fields{{QStringLiteral("name_ar"), itemNameArController.text()},
                             {QStringLiteral("name_en"), itemNameEnController.text()},
                             {QStringLiteral("category_id"), categoryId},
                             {QStringLiteral("branch_id"), getCurrentBranchId()}};
    m_data.addItem(fields, this, [this](const CrudResult& r) {
        QString message;
        const bool ok = writeSucceeded(r, &message);
        // The item's code comes from the reply, so it is known only after the server has answered.
        // It goes into the success text, after the title and a colon.
        const QString code = JsonRead::textOf(r.data.value(QStringLiteral("code")).toVariant());
        showWriteResult(ok, txt("1565") + QStringLiteral(": ") + code, message, QStringLiteral("238"));
        afterWrite(ok);
    });
}

// Does not set the loading status itself, unlike the two adds, but ends through afterWrite() as
// they do.
void OnlineWarehouseControllerImp::performUpdateItem(const QVariantMap& fields) {
    m_data.updateItem(fields, this, [this](const CrudResult& r) {
        QString message;
        const bool ok = writeSucceeded(r, &message);
        showWriteResult(ok, txt("538"), message, QStringLiteral("1568"));
        afterWrite(ok);
    });
}

void OnlineWarehouseControllerImp::performDeleteItem(const QString& id) {
    m_data.deleteItem(id, this, [this](const CrudResult& r) {
        QString message;
        const bool ok = writeSucceeded(r, &message);
        showWriteResult(ok, txt("265"), message, QStringLiteral("1570"));
        afterWrite(ok);
    });
}

void OnlineWarehouseControllerImp::saveInventoryReport(const QList<WarehouseItemModel>& items, const QString& notes,
                                                       std::function<void(bool)> done) {
    // The lines travel as one text field: two items become a single compact JSON array of the form
    // [{...},{...}] inside the otherwise flat fields.
    const QJsonArray lines = QJsonArray::fromVariantList(inventoryLines(items));
    const QVariantMap fields{{QStringLiteral("branch_id"), getCurrentBranchId()},
                             {QStringLiteral("notes"), notes},
                             {QStringLiteral("items"), QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact))}};
    m_data.saveInventoryReport(fields, this, [this, done](const CrudResult& r) {
        const bool ok = replySays(r, "success");
        if (!ok) {
            if (done) done(false);
            return;
        }
        // Success is reported after the report list has been asked for again, so the caller finds
        // the refreshed list. It means the save was accepted: done(true) runs even if that reload
        // fails and leaves the list empty.
        getInventoryReports([done] {
            if (done) done(true);
        });
    });
}

void OnlineWarehouseControllerImp::loadReportItems(qint64 reportId,
                                                   std::function<void(QList<InventoryReportItemModel>)> done) {
    m_data.getInventoryReportItems(QString::number(reportId), this, [done](const CrudResult& r) {
        QList<InventoryReportItemModel> lines;
        // A refused, failed or unreadable reply gives done an empty list, the same as a report
        // without lines. The lines go straight to the caller and are not kept in the controller.
        if (replySays(r, "success"))
            lines = readWarehouseRows<InventoryReportItemModel>(replyRows(r)).value_or(QList<InventoryReportItemModel>());
        if (done) done(lines);
    });
}

void OnlineWarehouseControllerImp::deleteInventoryReport(qint64 reportId) {
    m_data.deleteInventoryReport(QString::number(reportId), this, [this](const CrudResult& r) {
        if (!replySays(r, "success")) return;
        // The message waits for the reloaded list, so the deleted report is no longer shown from
        // the old one when it appears.
        getInventoryReports([] {
            const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
            CustomDefaultDialogs::success(QString(), arabic ? QStringLiteral("تم حذف تقرير الجرد")
                                                            : QStringLiteral("Inventory report deleted"));
        });
    });
}
