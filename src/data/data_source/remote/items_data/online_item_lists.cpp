#include "data/data_source/remote/items_data/online_item_lists.h"

#include "core/services/my_services.h"
#include "data/data_source/remote/items_data/online_items_rows.h"

#include <QJsonArray>
#include <QJsonObject>

Crud::FormFields OnlineItemLists::requestFields(bool seesAll, const std::optional<QString>& branchId) {
    const QString type = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields f{{QStringLiteral("user_type"), type.isEmpty() ? QStringLiteral("user") : type}};
    if (!seesAll && branchId) f.append({QStringLiteral("branch_id"), *branchId});
    return f;
}

OnlineItemLists::Read OnlineItemLists::readAllItems(const CrudResult& r, StatusRequest unreadable) {
    if (!r.isSuccess()) return {r.status, std::nullopt};
    CrudListReader::Outcome outcome;
    QList<ItemsModel> items = OnlineItemsRows::fromReply(QByteArrayView(r.body), &outcome);
    if (!outcome.ok) return {unreadable, std::nullopt};
    // "empty" is a catalogue read that holds nothing: the panel shows its
    // empty state, not a failure over the items of an earlier load.
    const StatusRequest said = CrudOutcome::ofListReply(outcome.envelope);
    if (said == StatusRequest::empty) return {said, QList<ItemsModel>()};
    if (said != StatusRequest::success) return {said, std::nullopt};
    if (!outcome.dataIsList) return {StatusRequest::failure, QList<ItemsModel>()};
    return {StatusRequest::success, std::move(items)};
}

OnlineItemLists::Read OnlineItemLists::readCategoryItems(const CrudResult& r) {
    if (!r.isSuccess()) return {r.status, std::nullopt};
    const StatusRequest said = CrudOutcome::ofList(r);
    if (said == StatusRequest::empty) return {said, QList<ItemsModel>()};
    if (said != StatusRequest::success) return {said, std::nullopt};
    const QJsonValue data = r.data.value(QStringLiteral("data"));
    if (data.isArray()) return {StatusRequest::success, OnlineItemsRows::fromArray(data.toArray())};
    if (data.isObject()) return {StatusRequest::success, OnlineItemsRows::fromArray(QJsonArray{data})};
    return {StatusRequest::success, std::nullopt};
}

StatusRequest OnlineItemLists::readCategories(const CrudResult& r, QList<QVariantMap>& out) {
    const StatusRequest said = CrudOutcome::ofList(r, kCategoriesReading);
    if (said != StatusRequest::success) return said;
    const QJsonValue data = r.data.value(QStringLiteral("categories")).toObject().value(QStringLiteral("data"));
    if (data.isArray())
        for (const QJsonValue& v : data.toArray())
            if (v.isObject()) out.append(v.toObject().toVariantMap());
    return StatusRequest::success;
}
