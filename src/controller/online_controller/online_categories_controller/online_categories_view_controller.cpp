/*
 * Loads the branch's categories from the server and keeps them twice: the full list, and the
 * filtered one that search derives from it. Loads, deletions and printer updates change the full
 * list after the server's answer, copy it to the filtered one and then emit changed. Loads are
 * numbered so that a late answer can't overwrite a newer one. The forms come back through
 * reloadRegistered, which either starts a load or joins the one already running.
 */
#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"

#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/crud_access.h"

#include <QJsonArray>
#include <QPointer>

#include <memory>

OnlineCategoriesViewControllerImp::OnlineCategoriesViewControllerImp(QObject* parent)
    : Controller(parent), m_data(sharedCrudOr(this)) {}

void OnlineCategoriesViewControllerImp::reloadRegistered(std::function<void()> then) {
    auto* c = Services::find<OnlineCategoriesViewControllerImp>();
    if (!c) {
        if (then) then();
        return;
    }
    // Not loading means no answer is on its way, so a request of its own is needed and getData
    // takes over then().
    if (c->m_statusRequest != StatusRequest::loading) {
        c->getData(std::move(then));
        return;
    }
    // The list its route has just made is reading already (its onInit): then
    // waits for that answer rather than a second request.
    auto link = std::make_shared<QMetaObject::Connection>();
    *link = connect(c, &Controller::changed, c, [c, link, then] {
        // Other calls, such as search, emit changed too while the load is out, so the status
        // decides whether the answer is in. The connection sits in a shared pointer because the
        // lambda has to cut it after its first use, or then() would run again at each later
        // change.
        if (c->m_statusRequest == StatusRequest::loading) return;
        disconnect(*link);
        if (then) then();
    });
}

QString OnlineCategoriesViewControllerImp::currentBranchId() {
    const auto id = BranchManager::getSelectedBranchId();
    return id && !id->isEmpty() ? *id : QStringLiteral("1");
}

bool OnlineCategoriesViewControllerImp::branchGuard() {
    // The id alone can't tell the fallback "1" from a selected branch whose id is "1". With branch
    // "1" selected, hasSelectedBranch() is true and the guard passes. With none selected, the id
    // is also "1" but the guard stops.
    if (currentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return false;
    }
    return true;
}

void OnlineCategoriesViewControllerImp::getData(std::function<void()> done) {
    if (!branchGuard()) {
        // done() runs on this path as well, because a caller waiting for the reload would
        // otherwise never go on.
        if (done) done();
        return;
    }
    m_categoriesList.clear();
    m_statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    const quint64 load = m_loads.start();
    m_data.getData({{QStringLiteral("branch_id"), currentBranchId()}}, this, [this, done, load](const CrudResult& r) {
        // A form's reload can overlap the list's own start-up load: only the
        // newest answer is taken, so no category is listed twice.
        if (!m_loads.isNewest(load)) {
            // With loads 1 and 2 both out, the answer to load 1 changes neither list nor status,
            // but its caller is still told that it is over.
            if (done) done();
            return;
        }
        if (!r.isSuccess()) {
            m_statusRequest = r.status;
        } else {
            // A request that went through can still carry a refusal or an empty list, so the
            // reply's own status is read before its rows.
            const StatusRequest status = CrudOutcome::ofListReply(r.data);
            if (status == StatusRequest::success) {
                m_statusRequest = StatusRequest::success;
                QList<CategoriesModel> loaded;
                for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                    loaded.append(CategoriesModel::fromJson(v.toObject().toVariantMap()));
                m_categoriesList = std::move(loaded);
                m_filteredCategories = m_categoriesList;
            } else {
                m_statusRequest = status;
            }
        }
        // The status is final before this signal, since reloadRegistered's waiting lambda reads it
        // here to decide whether the load is over.
        Q_EMIT changed();
        if (done) done();
    });
}

void OnlineCategoriesViewControllerImp::search(const QString& text) {
    // Spaces at the ends and letter case don't count: " TeA " finds "Iced tea". Blank text gives
    // the full list back.
    const QString needle = text.trimmed().toLower();
    if (needle.isEmpty()) {
        m_filteredCategories = m_categoriesList;
    } else {
        QList<CategoriesModel> kept;
        // The search starts from the full list each time, not from the last result, so a shorter
        // text brings rows back.
        for (const CategoriesModel& m : m_categoriesList)
            if (m.nameAr.value_or(QString()).toLower().contains(needle) ||
                m.nameEn.value_or(QString()).toLower().contains(needle))
                kept.append(m);
        m_filteredCategories = std::move(kept);
    }
    Q_EMIT changed();
}

void OnlineCategoriesViewControllerImp::goToAddCategories() {
    if (Navigator* nav = Navigator::get()) nav->to(QString::fromLatin1(kAddRoute));
}

void OnlineCategoriesViewControllerImp::goToEditCategories(const CategoriesModel& category) {
    // The edit form's onInit reads the category under this same key, "categoriesModel".
    if (Navigator* nav = Navigator::get())
        nav->to(QString::fromLatin1(kEditRoute), QVariantMap{{QStringLiteral("categoriesModel"), category.toJson()}});
}

void OnlineCategoriesViewControllerImp::deleteCategories(const QString& id) {
    // The status is not set to loading here, so the list keeps its state while the server is
    // asked.
    m_data.deleteData({{QStringLiteral("id"), id}}, this, [this, id](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) {
            // The server still has the category, so the row stays.
            const QString message = r.data.value(QStringLiteral("message")).toString();
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("8") : message);
            return;
        }
        m_categoriesList.removeIf([&id](const CategoriesModel& m) { return m.id.value_or(QString()) == id; });
        m_filteredCategories = m_categoriesList;
        Q_EMIT changed();
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    });
}

// Unlike getData's, this done is called without a check, so callers must pass a real function. It
// gets false when the branch guard stops the call or the server refuses.
void OnlineCategoriesViewControllerImp::updateCategoryPrinter(const CategoriesModel& c, std::function<void(bool)> done) {
    if (!branchGuard()) {
        done(false);
        return;
    }
    // Unset fields still go out with a default: a category without printer data sends empty
    // address and name fields, type "network" and enable_printing "0".
    const QVariantMap fields{
        {QStringLiteral("id"), c.id.value_or(QString())},
        {QStringLiteral("printer_ip"), c.printerIp.value_or(QString())},
        {QStringLiteral("printer_name"), c.printerName.value_or(QString())},
        {QStringLiteral("printer_mac_address"), c.printerMacAddress.value_or(QString())},
        {QStringLiteral("printer_type"), c.printerType.value_or(QStringLiteral("network"))},
        {QStringLiteral("enable_printing"), c.enablePrinting.value_or(false) ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("branch_id"), currentBranchId()},
    };
    m_data.updatePrinterSettings(fields, this, [this, c, done](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) {
            done(false);
            return;
        }
        for (CategoriesModel& m : m_categoriesList) {
            if (m.id != c.id) continue;
            // The whole record is replaced by the caller's copy, not just its printer fields, so
            // the caller should pass a complete category. If the id is no longer listed, nothing
            // changes here and done still gets true, since the server has saved it.
            m = c;
            m_filteredCategories = m_categoriesList;
            Q_EMIT changed();
            break;
        }
        done(true);
    });
}

void OnlineCategoriesViewControllerImp::savePrinterSettings(const CategoriesModel& category) {
    updateCategoryPrinter(category, [](bool saved) {
        if (saved)
            CustomDefaultDialogs::success(txt("24"), txt("1514"));
        else
            CustomDefaultDialogs::error(txt("105"), txt("1515"));
    });
}
