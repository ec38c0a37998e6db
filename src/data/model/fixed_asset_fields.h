#pragma once

#include "data/model/fixed_asset_model.h"

#include <array>

// The asset's fields in FixedAssetModel::keys() order.
enum FixedAssetField {
    kAssetId, kAssetBranch, kAssetNumber, kAssetNameAr, kAssetNameEn, kAssetCategory, kAssetAcquired, kAssetCost,
    kAssetSalvage, kAssetYears, kAssetMonths, kAssetMethod, kAssetRate, kAssetAccumulated, kAssetBook,
    kAssetLocation, kAssetSerial, kAssetSupplier, kAssetInvoice, kAssetAccount, kAssetExpenseAccount,
    kAssetAccumulatedAccount, kAssetStatus, kAssetDisposalDate, kAssetDisposalAmount, kAssetDisposalType,
    kAssetNotes, kAssetActive, kAssetCreated, kAssetUpdated, kAssetFieldCount
};

// The fields' keys (the column names), in field order.
inline constexpr std::array<const char*, kAssetFieldCount> kFixedAssetKeys = {
    "id", "branch_id", "asset_number", "name_ar", "name_en", "asset_category", "acquisition_date",
    "purchase_cost", "salvage_value", "useful_life_years", "useful_life_months", "depreciation_method",
    "depreciation_rate", "accumulated_depreciation", "net_book_value", "location", "serial_number",
    "supplier_id", "purchase_invoice_id", "asset_account_id", "depreciation_expense_account_id",
    "accumulated_depreciation_account_id", "status", "disposal_date", "disposal_amount", "disposal_type",
    "notes", "is_active", "created_at", "updated_at"};

// One asset filled field by field, in key order, from a source of either
// system (a JSON map, a SQLite row, the server's list reply). The source
// reads one field by its kind, so every source keeps its own rules for
// what it accepts:
//   whole(f)  ids, lives, accounts and is_active;
//   text(f)   category, dates, method, status and disposal type;
//   own(f)    number, names, location, serial, notes and the stamps;
//   amount(f) cost, salvage, accumulated and book value (a double, 0 when unread);
//   number(f) rate and disposal amount (absent when unread);
//   branch()  the branch id.
// Fields are read in key order, so a source that refuses a value refuses the
// first bad one.
template <class Source>
FixedAssetModel readFixedAsset(Source& s) {
    FixedAssetModel a;
    a.id = s.whole(kAssetId);
    a.branchId = s.branch();
    a.assetNumber = s.own(kAssetNumber);
    a.nameAr = s.own(kAssetNameAr);
    a.nameEn = s.own(kAssetNameEn);
    a.assetCategory = s.text(kAssetCategory);
    a.acquisitionDate = s.text(kAssetAcquired);
    a.purchaseCost = s.amount(kAssetCost);
    a.salvageValue = s.amount(kAssetSalvage);
    a.usefulLifeYears = s.whole(kAssetYears);
    a.usefulLifeMonths = s.whole(kAssetMonths);
    a.depreciationMethod = s.text(kAssetMethod);
    a.depreciationRate = s.number(kAssetRate);
    a.accumulatedDepreciation = s.amount(kAssetAccumulated);
    a.netBookValue = s.amount(kAssetBook);
    a.location = s.own(kAssetLocation);
    a.serialNumber = s.own(kAssetSerial);
    a.supplierId = s.whole(kAssetSupplier);
    a.purchaseInvoiceId = s.whole(kAssetInvoice);
    a.assetAccountId = s.whole(kAssetAccount);
    a.depreciationExpenseAccountId = s.whole(kAssetExpenseAccount);
    a.accumulatedDepreciationAccountId = s.whole(kAssetAccumulatedAccount);
    a.status = s.text(kAssetStatus);
    a.disposalDate = s.text(kAssetDisposalDate);
    a.disposalAmount = s.number(kAssetDisposalAmount);
    a.disposalType = s.text(kAssetDisposalType);
    a.notes = s.own(kAssetNotes);
    a.isActive = s.whole(kAssetActive);
    a.createdAt = s.own(kAssetCreated);
    a.updatedAt = s.own(kAssetUpdated);
    return a;
}
