#include "data/data_source/remote/fixed_assets/online_fixed_asset_rows.h"

#include "data/model/fixed_asset_fields.h"

namespace {

static_assert(OnlineFixedAssetRows::kKeyCount == kAssetFieldCount);

const std::array<QLatin1StringView, OnlineFixedAssetRows::kKeyCount>& assetRowKeys() {
    static const std::array<QLatin1StringView, OnlineFixedAssetRows::kKeyCount> keys = [] {
        std::array<QLatin1StringView, OnlineFixedAssetRows::kKeyCount> out;
        for (int f = 0; f < kAssetFieldCount; ++f) out[f] = QLatin1StringView(kFixedAssetKeys[f]);
        return out;
    }();
    return keys;
}

// The row's fields by their kind, each found from its last place in the rows
// before (the hint).
struct AssetReplyFields {
    const CrudListReader::Row& row;
    std::array<int, OnlineFixedAssetRows::kKeyCount>& hints;
    QLatin1StringView key(FixedAssetField f) const { return assetRowKeys()[f]; }
    std::optional<qint64> whole(FixedAssetField f) const { return row.wholeNumber(key(f), &hints[f]); }
    std::optional<QString> text(FixedAssetField f) const { return row.textOrNull(key(f), &hints[f]); }
    std::optional<QString> own(FixedAssetField f) const { return row.textOrNull(key(f), &hints[f], false); }
    double amount(FixedAssetField f) const { return number(f).value_or(0); }
    std::optional<double> number(FixedAssetField f) const { return row.number(key(f), &hints[f]); }
    std::optional<QString> branch() const { return text(kAssetBranch); }
};

}  // namespace

FixedAssetModel OnlineFixedAssetRows::read(const CrudListReader::Row& row) {
    AssetReplyFields fields{row, m_hints};
    return readFixedAsset(fields);
}

QList<FixedAssetModel> OnlineFixedAssetRows::fromReply(QByteArrayView body, CrudListReader::Outcome* outcome) {
    QList<FixedAssetModel> rows;
    // A rough count of the rows ahead, so the list is not regrown as it fills.
    rows.reserve(qsizetype(body.size() / 400));
    OnlineFixedAssetRows reader;
    CrudListReader::Outcome o = CrudListReader::read(body, [&rows, &reader](const CrudListReader::Row& row) {
        rows.append(reader.read(row));
    });
    if (outcome) *outcome = std::move(o);
    return rows;
}
