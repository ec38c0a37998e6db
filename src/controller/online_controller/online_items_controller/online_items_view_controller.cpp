#include "controller/online_controller/online_items_controller/online_items_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/crud_access.h"
#include "data/model/json_read.h"

#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <QStringMatcher>

namespace {
QString onlineItemSearchKey(const ItemsModel& m) {
    // A separator no typed text holds, so a match never spans two fields.
    return (m.itemsNameAr.value_or(QString()) + QChar(0x1f) + m.itemsNameEn.value_or(QString()) + QChar(0x1f) +
            m.itemsId.value_or(QString()))
        .toLower();
}
}  // namespace

OnlineItemsViewControllerImp::OnlineItemsViewControllerImp(QObject* parent)
    : Controller(parent), m_itemsData(sharedCrudOr(this)) {}

OnlineItemsViewControllerImp* OnlineItemsViewControllerImp::findOrCreate() {
    if (auto* c = Services::find<OnlineItemsViewControllerImp>()) return c;
    if (Services::isRegistered<OnlineItemsViewControllerImp>()) Services::remove<OnlineItemsViewControllerImp>(true);
    return Services::put<OnlineItemsViewControllerImp>(new OnlineItemsViewControllerImp);
}

void OnlineItemsViewControllerImp::onInit() {
    QPointer<OnlineItemsViewControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->getData();
    });
}

QVariantMap OnlineItemsViewControllerImp::loadFields() const {
    QVariantMap f{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("user"))}};
    if (f.value(QStringLiteral("user_type")).toString().isEmpty()) f[QStringLiteral("user_type")] = QStringLiteral("user");
    if (!m_branches.canViewAllBranches() && m_branches.selectedBranchId())
        f.insert(QStringLiteral("branch_id"), *m_branches.selectedBranchId());
    return f;
}

void OnlineItemsViewControllerImp::getData() {
    m_items.clear();
    rebuildSearchText();
    m_statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    const quint64 serial = ++m_loadSerial;
    m_itemsData.getData(loadFields(), this, [this, serial](const CrudResult& r) {
        if (serial != m_loadSerial) return;  // a newer load owns the list
        if (!r.isSuccess()) {
            m_statusRequest = r.status;
            Q_EMIT changed();
            return;
        }
        m_statusRequest = StatusRequest::success;
        const QString status = r.data.value(QStringLiteral("status")).toString();
        if (status == QLatin1String("success")) {
            takeItems(r.data.value(QStringLiteral("data")).toArray());
            return;
        }
        m_statusRequest = status == QLatin1String("empty") ? StatusRequest::empty : StatusRequest::failure;
        Q_EMIT changed();
    });
}

void OnlineItemsViewControllerImp::takeItems(const QJsonArray& data) {
    QList<ItemsModel> loaded;
    loaded.reserve(data.size());
    for (const QJsonValue& v : data) {
        try {
            loaded.append(ItemsModel::fromJson(v.toObject().toVariantMap()));
        } catch (const JsonRead::RecordReadError& e) {
            // One malformed item must not cost the user the whole list.
            JsonRead::console(QStringLiteral("❌ item skipped: ") + e.message());
        }
    }
    m_items = std::move(loaded);
    rebuildSearchText();
    applyAllFilters();
}

void OnlineItemsViewControllerImp::rebuildSearchText() {
    m_searchText.clear();
    m_keyStarts.clear();
    m_keyStarts.reserve(m_items.size());
    for (const ItemsModel& m : m_items) {
        m_keyStarts.append(m_searchText.size());
        m_searchText += onlineItemSearchKey(m);
        m_searchText += QChar(0x1e);  // ends the item: no match runs into the next one
    }
}

bool OnlineItemsViewControllerImp::passesFilters(const ItemsModel& m) const {
    if (m_currentBranchFilter != BranchesMixin::kAll && m.branchId.value_or(QString()) != m_currentBranchFilter)
        return false;
    if (m_selectedCategoryId && m.categoriesId.value_or(QString()) != *m_selectedCategoryId) return false;
    return true;
}

void OnlineItemsViewControllerImp::applyAllFilters() {
    QList<ItemsModel> kept;
    kept.reserve(m_items.size());
    for (const ItemsModel& m : m_items)
        if (passesFilters(m)) kept.append(m);
    m_filteredItems = std::move(kept);
    Q_EMIT changed();
}

void OnlineItemsViewControllerImp::applyBranchFilter(const QString& branchId) {
    m_currentBranchFilter = branchId.isEmpty() ? BranchesMixin::kAll : branchId;
    applyAllFilters();
}

void OnlineItemsViewControllerImp::selectCategory(const QString& value) {
    if (value.isEmpty() || value == BranchesMixin::kAll)
        m_selectedCategoryId.reset();
    else
        m_selectedCategoryId = value;
    applyAllFilters();
}

void OnlineItemsViewControllerImp::clearFilters() {
    m_currentBranchFilter = BranchesMixin::kAll;
    m_selectedCategoryId.reset();
    m_filteredItems = m_items;
    Q_EMIT changed();
}

void OnlineItemsViewControllerImp::search(const QString& text) {
    if (text.isEmpty()) {
        applyAllFilters();
        return;
    }
    const QStringMatcher needle(text.toLower());
    QList<ItemsModel> kept;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = needle.indexIn(m_searchText, from);
        if (at < 0) break;
        const auto next = std::upper_bound(m_keyStarts.cbegin(), m_keyStarts.cend(), at);
        const qsizetype i = (next - m_keyStarts.cbegin()) - 1;
        if (passesFilters(m_items.at(i))) kept.append(m_items.at(i));
        if (next == m_keyStarts.cend()) break;
        from = *next;  // one hit per item is enough
    }
    m_filteredItems = std::move(kept);
    Q_EMIT changed();
}

QList<OnlineItemsViewControllerImp::CategoryChoice> OnlineItemsViewControllerImp::categoryChoices() const {
    QList<CategoryChoice> out{{BranchesMixin::kAll, txt("97")}};
    QSet<QString> seen;
    for (const ItemsModel& m : m_items) {
        const QString id = m.categoriesId.value_or(QString());
        if (seen.contains(id)) continue;
        seen.insert(id);
        out.append({id, translateDatabase(m.categoriesNameAr.value_or(QString()), m.categoriesNameEn.value_or(QString()))});
    }
    return out;
}

void OnlineItemsViewControllerImp::goToAddItems() {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get()) nav->to(QString::fromLatin1(kAddRoute));
}

void OnlineItemsViewControllerImp::goToEditItems(const ItemsModel& item) {
    if (Navigator* nav = Navigator::get())
        nav->to(QString::fromLatin1(kEditRoute), QVariantMap{{QStringLiteral("itemsModel"), item.toJson()}});
}

void OnlineItemsViewControllerImp::deleteItems(const QString& id, const QString& image) {
    if (!PermissionService::guard(PermissionService::canDeleteItems())) return;
    m_deleting = true;
    Q_EMIT changed();
    const QVariantMap fields{{QStringLiteral("id"), id}, {QStringLiteral("image"), image}};
    m_itemsData.deleteData(fields, this, [this, id](const CrudResult& r) {
        m_deleting = false;
        const QString status = r.data.value(QStringLiteral("status")).toString();
        if (!r.isSuccess() || status != QLatin1String("success")) {
            // The row stays: the server still has the item.
            const QString message = r.data.value(QStringLiteral("message")).toString();
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? (r.isSuccess() ? txt("1570") : txt("626")) : message);
            Q_EMIT changed();
            return;
        }
        for (int i = m_items.size() - 1; i >= 0; --i) {
            if (m_items.at(i).itemsId.value_or(QString()) != id) continue;
            m_items.removeAt(i);
        }
        rebuildSearchText();
        m_filteredItems.removeIf([&id](const ItemsModel& m) { return m.itemsId.value_or(QString()) == id; });
        Q_EMIT changed();
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    });
}
