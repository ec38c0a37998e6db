#include "data/model/depreciation_entry_model.h"

#include "core/functions/json_read.h"

#include <QJsonValue>
#include <QStringView>


namespace {

// The same reading over a map or a reply object: get(key) gives the value
// (null when missing).
using Get = DepreciationEntryModel::Getter;

std::optional<qint64> integerOf(const QVariant& v, const char* key) {
    if (JsonRead::isNull(v)) return std::nullopt;
    if (!JsonRead::isInteger(v))
        throw JsonRead::RecordReadError(QStringLiteral("\"%1\" must be an integer").arg(QLatin1StringView(key)));
    return v.toLongLong();
}

std::optional<qint64> entryInteger(const Get& get, const char* key) { return integerOf(get(key), key); }

std::optional<QString> entryString(const Get& get, const char* key) {
    const QVariant v = get(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() != QMetaType::QString)
        throw JsonRead::RecordReadError(QStringLiteral("\"%1\" must be a text").arg(QLatin1StringView(key)));
    return v.toString();
}

// Absent or null: 0; otherwise the text form as a decimal number, empty
// when it is not one.
std::optional<double> entryAmount(const QVariant& v) {
    if (JsonRead::isNull(v)) return 0.0;
    return JsonRead::safeDoubleOrNull(v);
}

DepreciationEntryModel readEntry(const Get& get) {
    DepreciationEntryModel e;
    e.id = entryInteger(get, "id");
    e.journalEntryId = entryInteger(get, "journal_entry_id");
    e.isPosted = entryInteger(get, "is_posted");
    e.periodDate = entryString(get, "period_date");
    e.notes = entryString(get, "notes");
    e.createdAt = entryString(get, "created_at");
    const QVariant assetId = get("asset_id");
    e.assetId = JsonRead::isNull(assetId) ? entryInteger(get, "fixed_asset_id") : integerOf(assetId, "asset_id");
    e.depreciationAmount = entryAmount(get("depreciation_amount"));
    const QVariant accumulated = get("accumulated");
    e.accumulatedDepreciation =
        entryAmount(JsonRead::isNull(accumulated) ? get("accumulated_depreciation") : accumulated);
    e.netBookValue = entryAmount(get("net_book_value"));

    auto held = std::make_shared<FixedAssetModel>();
    FixedAssetModel& a = *held;
    a.id = e.assetId;
    a.assetNumber = entryString(get, "asset_number");
    const auto assetName = entryString(get, "asset_name");
    const auto nameAr = entryString(get, "name_ar");
    const auto nameEn = entryString(get, "name_en");
    a.nameAr = assetName ? assetName : nameAr;
    a.nameEn = nameEn ? nameEn : assetName;
    a.accumulatedDepreciation = e.accumulatedDepreciation;
    a.netBookValue = e.netBookValue;
    e.asset = std::move(held);
    return e;
}

}  // namespace

DepreciationEntryModel DepreciationEntryModel::fromJson(const QVariantMap& map) {
    return readEntry([&map](const char* key) { return map.value(QLatin1StringView(key)); });
}

DepreciationEntryModel DepreciationEntryModel::fromJsonObject(const QJsonObject& object) {
    return readEntry([&object](const char* key) {
        const auto it = object.constFind(QLatin1StringView(key));
        return it == object.constEnd() ? QVariant() : it->toVariant();
    });
}

DepreciationEntryModel DepreciationEntryModel::fromGetter(const Getter& get) { return readEntry(get); }

const std::shared_ptr<const FixedAssetModel>& DepreciationEntryModel::noAsset() {
    static const std::shared_ptr<const FixedAssetModel> none = std::make_shared<const FixedAssetModel>();
    return none;
}

const QStringList& DepreciationEntryModel::keys() {
    static const QStringList list = {QStringLiteral("id"),
                                     QStringLiteral("fixed_asset_id"),
                                     QStringLiteral("period_date"),
                                     QStringLiteral("depreciation_amount"),
                                     QStringLiteral("accumulated_depreciation"),
                                     QStringLiteral("net_book_value"),
                                     QStringLiteral("journal_entry_id"),
                                     QStringLiteral("is_posted"),
                                     QStringLiteral("notes"),
                                     QStringLiteral("created_at")};
    return list;
}

QVariantMap DepreciationEntryModel::toJson() const {
    return {{QStringLiteral("id"), JsonRead::value(id)},
            {QStringLiteral("fixed_asset_id"), JsonRead::value(assetId)},
            {QStringLiteral("period_date"), JsonRead::value(periodDate)},
            {QStringLiteral("depreciation_amount"), JsonRead::value(depreciationAmount)},
            {QStringLiteral("accumulated_depreciation"), JsonRead::value(accumulatedDepreciation)},
            {QStringLiteral("net_book_value"), JsonRead::value(netBookValue)},
            {QStringLiteral("journal_entry_id"), JsonRead::value(journalEntryId)},
            {QStringLiteral("is_posted"), JsonRead::value(isPosted)},
            {QStringLiteral("notes"), JsonRead::value(notes)},
            {QStringLiteral("created_at"), JsonRead::value(createdAt)}};
}
