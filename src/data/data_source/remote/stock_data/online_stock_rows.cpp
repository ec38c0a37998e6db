#include "data/data_source/remote/stock_data/online_stock_rows.h"

#include <QVariantMap>

namespace {

enum StockRowKey { kId, kBranch, kItem, kUnit, kQuantity, kUpdated, kBranchAr, kBranchEn, kItemAr, kItemEn, kBarcode, kPrice };

const std::array<QLatin1StringView, StockModel::kKeyCount>& stockRowKeys() {
    static const std::array<QLatin1StringView, StockModel::kKeyCount> keys = {
        QLatin1StringView("id"),           QLatin1StringView("branch_id"),      QLatin1StringView("items_id"),
        QLatin1StringView("unit_name"),    QLatin1StringView("quantity"),       QLatin1StringView("last_updated"),
        QLatin1StringView("branch_name_ar"), QLatin1StringView("branch_name_en"), QLatin1StringView("item_name_ar"),
        QLatin1StringView("item_name_en"), QLatin1StringView("barcode"),        QLatin1StringView("unit_price"),
    };
    return keys;
}

}  // namespace

QDateTime OnlineStockRows::dateOf(const QString& text) {
    auto it = m_dates.constFind(text);
    if (it != m_dates.constEnd()) return *it;
    // The record's own reading of the time, asked once per distinct text.
    const std::optional<StockModel> probe = StockModel::fromJson(
        {{QStringLiteral("id"), 1}, {QStringLiteral("branch_id"), 1}, {QStringLiteral("items_id"), 1},
         {QStringLiteral("last_updated"), text}});
    const QDateTime at = probe ? probe->lastUpdated : QDateTime();
    if (m_dates.size() < 100000) m_dates.insert(text, at);
    return at;
}

std::optional<StockModel> OnlineStockRows::read(const CrudListReader::Row& row) {
    const auto& keys = stockRowKeys();
    const auto whole = [&](StockRowKey k) { return row.wholeNumber(keys[k], &m_hints[size_t(k)]); };
    const std::optional<qint64> id = whole(kId);
    const std::optional<qint64> branch = whole(kBranch);
    const std::optional<qint64> item = whole(kItem);
    if (!id || !branch || !item) return std::nullopt;
    const auto text = [&](StockRowKey k) { return row.textOrNull(keys[k], &m_hints[size_t(k)]); };
    const auto own = [&](StockRowKey k) { return row.textOrNull(keys[k], &m_hints[size_t(k)], false); };
    StockModel m;
    m.id = *id;
    m.branchId = *branch;
    m.itemsId = *item;
    m.unitName = text(kUnit).value_or(QString());
    m.quantity = row.number(keys[kQuantity], &m_hints[size_t(kQuantity)]).value_or(0);
    m.lastUpdated = dateOf(text(kUpdated).value_or(QString()).trimmed());
    m.branchNameAr = text(kBranchAr);
    m.branchNameEn = text(kBranchEn);
    m.itemNameAr = own(kItemAr);
    m.itemNameEn = own(kItemEn);
    m.barcode = own(kBarcode);
    const CrudListReader::Row::Field* price = row.find(keys[kPrice], &m_hints[size_t(kPrice)]);
    if (price && price->kind != 'z') m.unitPrice = row.number(keys[kPrice], &m_hints[size_t(kPrice)]);
    return m;
}
