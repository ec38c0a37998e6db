#include "data/data_source/remote/fixed_assets/online_fixed_asset_rows.h"

namespace {

enum AssetKey {
    kId, kBranch, kNumber, kNameAr, kNameEn, kCategory, kAcquired, kCost, kSalvage, kYears, kMonths, kMethod, kRate,
    kAccumulated, kBook, kLocation, kSerial, kSupplier, kInvoice, kAssetAccount, kExpenseAccount, kAccumulatedAccount,
    kStatus, kDisposalDate, kDisposalAmount, kDisposalType, kNotes, kActive, kCreated, kUpdated
};

const std::array<QLatin1StringView, OnlineFixedAssetRows::kKeyCount>& assetRowKeys() {
    static const std::array<QLatin1StringView, OnlineFixedAssetRows::kKeyCount> keys = {
        QLatin1StringView("id"), QLatin1StringView("branch_id"), QLatin1StringView("asset_number"),
        QLatin1StringView("name_ar"), QLatin1StringView("name_en"), QLatin1StringView("asset_category"),
        QLatin1StringView("acquisition_date"), QLatin1StringView("purchase_cost"), QLatin1StringView("salvage_value"),
        QLatin1StringView("useful_life_years"), QLatin1StringView("useful_life_months"),
        QLatin1StringView("depreciation_method"), QLatin1StringView("depreciation_rate"),
        QLatin1StringView("accumulated_depreciation"), QLatin1StringView("net_book_value"), QLatin1StringView("location"),
        QLatin1StringView("serial_number"), QLatin1StringView("supplier_id"), QLatin1StringView("purchase_invoice_id"),
        QLatin1StringView("asset_account_id"), QLatin1StringView("depreciation_expense_account_id"),
        QLatin1StringView("accumulated_depreciation_account_id"), QLatin1StringView("status"),
        QLatin1StringView("disposal_date"), QLatin1StringView("disposal_amount"), QLatin1StringView("disposal_type"),
        QLatin1StringView("notes"), QLatin1StringView("is_active"), QLatin1StringView("created_at"),
        QLatin1StringView("updated_at")};
    return keys;
}

// A number or numeric text, parsed where it lies; nullopt otherwise.
std::optional<double> assetRowNumber(const CrudListReader::Row& row, QLatin1StringView key, int* hint) {
    const CrudListReader::Row::Field* f = row.find(key, hint);
    if (!f || f->kind == 'z') return std::nullopt;
    if (f->kind == 'n' || (f->kind == 's' && !f->escaped)) {
        bool ok = false;
        const double d = QByteArray::fromRawData(f->raw.data(), f->raw.size()).trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    bool ok = false;
    const double d = row.value(key, hint).toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

}  // namespace

FixedAssetModel OnlineFixedAssetRows::read(const CrudListReader::Row& row) {
    const auto& keys = assetRowKeys();
    const auto whole = [&](AssetKey k) { return row.wholeNumber(keys[k], &m_hints[size_t(k)]); };
    const auto text = [&](AssetKey k) { return row.textOrNull(keys[k], &m_hints[size_t(k)]); };
    const auto own = [&](AssetKey k) { return row.textOrNull(keys[k], &m_hints[size_t(k)], false); };
    const auto number = [&](AssetKey k) { return assetRowNumber(row, keys[k], &m_hints[size_t(k)]); };
    FixedAssetModel m;
    m.id = whole(kId);
    if (const auto b = text(kBranch)) m.branchId = *b;
    m.assetNumber = own(kNumber);
    m.nameAr = own(kNameAr);
    m.nameEn = own(kNameEn);
    m.assetCategory = text(kCategory);
    m.acquisitionDate = text(kAcquired);
    m.purchaseCost = number(kCost).value_or(0);
    m.salvageValue = number(kSalvage).value_or(0);
    m.usefulLifeYears = whole(kYears);
    m.usefulLifeMonths = whole(kMonths);
    m.depreciationMethod = text(kMethod);
    m.depreciationRate = number(kRate);
    m.accumulatedDepreciation = number(kAccumulated).value_or(0);
    m.netBookValue = number(kBook).value_or(0);
    m.location = own(kLocation);
    m.serialNumber = own(kSerial);
    m.supplierId = whole(kSupplier);
    m.purchaseInvoiceId = whole(kInvoice);
    m.assetAccountId = whole(kAssetAccount);
    m.depreciationExpenseAccountId = whole(kExpenseAccount);
    m.accumulatedDepreciationAccountId = whole(kAccumulatedAccount);
    m.status = text(kStatus);
    m.disposalDate = text(kDisposalDate);
    m.disposalAmount = number(kDisposalAmount);
    m.disposalType = text(kDisposalType);
    m.notes = own(kNotes);
    m.isActive = whole(kActive);
    m.createdAt = own(kCreated);
    m.updatedAt = own(kUpdated);
    return m;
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
