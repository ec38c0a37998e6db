#pragma once

#include "core/functions/latin_digits.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "data/model/account_model.h"
#include "data/model/bank_model.h"
#include "data/model/fixed_asset_model.h"
#include "data/model/supplier_model.h"
#include "data/model/treasury_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// What the disposal dialog collects.
struct DisposalChoice {
    QString date;                        // "yyyy-MM-dd"
    QString amountText = QStringLiteral("0");
    QString type = QStringLiteral("sold");
    QString method = QStringLiteral("cash");
    std::optional<QString> treasuryId;
    std::optional<QString> bankId;

    // Text that is not a number counts as 0.
    double amount() const { return typedNumberOr0(amountText); }
};

// The register's question: the filters as the screen holds them ("all" for
// none) and the branch shown ("" for none).
struct FixedAssetsQuery {
    QString category;
    QString status;
    QString branch;
};

// The cash boxes and banks offered; a list that could not be read is none.
struct AssetCashHolders {
    std::optional<QList<TreasuryModel>> treasuries;
    std::optional<QList<BankModel>> banks;
};

// The chart the form's account lists are cut from. accumulatedByName: the
// accumulated-depreciation accounts are known by their name alone (the
// server's chart follows no code rule for them). creditAccountId: the
// chart's current-liabilities account (2100), where the store reads it.
struct AssetChart {
    QList<AccountModel> accounts;
    bool accumulatedByName = false;
    std::optional<qint64> creditAccountId;
};

// How a stored asset was paid, from its purchase in force.
struct AssetPaidWith {
    double total = 0;
    QString paymentMethod;  // empty when not recorded
    QString treasuryId;
    QString bankId;
    QString supplierId;
    std::optional<qint64> costCenterId;
};

// The asset form as typed: its texts unread, the choices, and how the
// purchase is paid.
struct FixedAssetDraft {
    QString assetNumber, nameAr, nameEn, category, acquisitionDate;
    QString purchaseCost, salvageValue, usefulLifeYears, usefulLifeMonths, depreciationRate;
    QString depreciationMethod, location, serialNumber, notes;
    std::optional<qint64> assetAccountId, depreciationExpenseAccountId, accumulatedDepreciationAccountId;
    std::optional<qint64> costCenterId;
    QString branch;  // the form's branch ("" for none)
    QString paymentMethod;
    std::optional<QString> treasuryId, bankId, supplierId;
    // The paying account the form's own lists name: the chosen box's or
    // bank's account, on credit the chart's current liabilities; none when
    // they name none.
    std::optional<QString> listedPayingAccount;
};

// A form field whose text is not the number the save needs.
class FieldNumberError : public std::runtime_error {
public:
    explicit FieldNumberError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A field's text read strictly; a text that is not the number throws
// FieldNumberError naming the field (ar, en).
namespace AssetFieldText {
inline double number(const QString& text, const QString& ar, const QString& en) {
    const std::optional<double> v = typedNumber(text);
    if (!v) throw FieldNumberError(translateDatabase(QStringLiteral("قيمة غير رقمية في الحقل: ") + ar,
                                                     QStringLiteral("Not a number in the field: ") + en));
    return *v;
}
// An amount, kept in halalas.
inline double amount(const QString& text, const QString& ar, const QString& en) { return Money::round(number(text, ar, en)); }
inline qint64 whole(const QString& text, const QString& ar, const QString& en) {
    const std::optional<qint64> v = typedWholeNumber(text);
    if (!v) throw FieldNumberError(translateDatabase(QStringLiteral("قيمة غير صحيحة في الحقل: ") + ar,
                                                     QStringLiteral("Not a whole number in the field: ") + en));
    return *v;
}
// The purchase cost as a save reads it.
inline double cost(const QString& text) {
    return amount(text, QStringLiteral("تكلفة الشراء"), QStringLiteral("Purchase Cost"));
}
}  // namespace AssetFieldText

// The fixed assets of one system: the local file or the company server.
// Branches (online) are the screen's selected branch ids; the local store
// has none and ignores them.
class FixedAssetsStore {
public:
    virtual ~FixedAssetsStore() = default;

    // The company server's store (the screens' route names, the paper).
    virtual bool online() const = 0;
    // Assets belong to branches: the screens offer a branch.
    virtual bool branches() const = 0;
    // The category and status filters are the server's: a change asks again;
    // otherwise the loaded list is filtered in memory.
    virtual bool filtersOnServer() const = 0;
    // The register keeps the disposal's method, box and bank for its next
    // dialog, which opens on the first box and bank.
    virtual bool keepsDisposalChoice() const = 0;
    // A cost edit re-pays the purchase in the same save: the box or bank must
    // hold the new cost (the server's correction follows the edit unchecked).
    virtual bool checksCostEditBalance() const = 0;
    // The title of the form's warnings on a missing category or account.
    virtual QString noticeTitle() const = 0;

    // The register's assets: done, empty, refused (unreadable), unreachable
    // (as the list shows it). A later load replaces an earlier one.
    virtual void assets(const FixedAssetsQuery& query, StoreReply<QList<FixedAssetModel>> reply) = 0;
    // The boxes and banks a payment or disposal may name; refused: none read.
    virtual void holders(const QString& branch, StoreReply<AssetCashHolders> reply) = 0;
    // Disposes `asset`: done; refused with the words to show (the list stands);
    // unreachable with the words to show (the register shows the failure);
    // empty: a question let go, nothing sent.
    virtual void dispose(const FixedAssetModel& asset, const DisposalChoice& choice, const QString& branch,
                         StoreReply<> reply) = 0;

    // The next asset number; refused: none (the reason went to the console).
    virtual void nextNumber(const QString& branch, StoreReply<QString> reply) = 0;
    virtual void chart(const QString& branch, StoreReply<AssetChart> reply) = 0;
    virtual void suppliers(const QString& branch, StoreReply<QList<SupplierModel>> reply) = 0;
    // How `asset` was paid, where the store keeps its purchase; none otherwise.
    virtual std::optional<AssetPaidWith> paidWith(const FixedAssetModel& asset) = 0;
    // Adds the asset and, while the automatic journal for assets is on, its
    // purchase. done with a warning to show after the success (empty for
    // none); refused or unsure with the words of the error; empty: a question
    // let go, nothing said.
    virtual void add(const FixedAssetDraft& draft, StoreReply<QString> reply) = 0;
    // Changes `stored`; a changed cost corrects its purchase. Answers as add;
    // empty also for an asset the store cannot name.
    virtual void edit(const FixedAssetDraft& draft, const FixedAssetModel& stored, StoreReply<QString> reply) = 0;
};
