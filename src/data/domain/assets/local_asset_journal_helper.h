#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What pays for a fixed asset and where its purchase entry goes.
struct AssetPurchase {
    QString entryDate;                   // the acquisition date, "yyyy-MM-dd"
    qint64 assetAccountId = 0;
    qint64 assetId = 0;
    QString assetName;
    QString assetNumber;
    QString bankId;                      // "bank": the paying bank; else empty
    double amount = 0;
    std::optional<qint64> costCenterId;  // on the entry's first line
    qint64 paymentAccountId = 0;
    QString paymentMethod;               // "cash", "bank" or "credit"
    QString supplierId;                  // "credit": the supplier owed; else empty
    QString treasuryId;                  // "cash": the paying cash box; else empty
    QString userId;                      // created_by; empty: the signed-in user
};

// A disposal's entry and the money it brings in.
struct AssetDisposal {
    qint64 accumulatedAccountId = 0;
    qint64 assetAccountId = 0;
    qint64 assetId = 0;
    QString assetName;
    QString assetNumber;
    QString bankId;
    double accumulated = 0;
    double proceeds = 0;
    double cost = 0;
    QString entryDate;
    QString disposalType;
    std::optional<qint64> gainLossAccountId;  // none: 7100, else 5800
    QString receivingMethod;                  // "cash", "bank" or empty
    std::optional<qint64> proceedsAccountId;
    QString treasuryId;
    QString userId;
};

// The purchase entry of an asset still in force, with what paid for it.
struct AssetPurchaseInForce {
    qint64 entryId = 0;
    double total = 0;
    QString paymentMethod;  // as the purchase was saved; empty when not recorded
    QString treasuryId;
    QString bankId;
    QString supplierId;
    std::optional<qint64> costCenterId;
};

// The automatic entries of fixed assets with the money that goes with them.
// Each operation is one unit of work (a savepoint inside a caller's): the
// entry numbered inside it, its lines, the accounts' balances, the cash box's
// or bank's balance with its movement row (through CashMovementWriter) or the
// supplier's stored balance, and the link of a purchase to its payment
// (ext_asset_purchase_payments), all or nothing: a reversal refunds exactly
// the payment its purchase is linked to, once, and the edit form starts from
// it (purchaseInForce). Failures throw PostingError.
// No automatic-journal switch is tested here: callers decide.
class LocalAssetJournalHelper {
public:
    // The new entry's id; none (nothing written) for an amount of 0 or less.
    static std::optional<qint64> createPurchaseEntry(const AssetPurchase& p);
    // A cost change: the purchase in force is reversed with its payment and
    // a new one posted at p.amount, in ONE unit. Without a purchase in force
    // the new one is posted only when postWhenNoneInForce. Nothing happens
    // when the costs are equal.
    static void updateOnEdit(const AssetPurchase& p, double oldCost, bool postWhenNoneInForce);
    // Reverses the asset's purchase in force and gives back exactly its
    // payment, once. The reversing entry's id; none when nothing was in force.
    static std::optional<qint64> reverseOnDelete(qint64 assetId, const QString& label, const QString& userId);
    // The new entry's id.
    static qint64 createDisposalEntry(const AssetDisposal& d);
    // The same writes inside a unit of work the caller holds open on db (no
    // savepoint of their own). The caller rolls back on a throw.
    static std::optional<qint64> writePurchaseEntry(const QSqlDatabase& db, const AssetPurchase& p);
    static void writeCorrection(const QSqlDatabase& db, const AssetPurchase& p, double oldCost, bool postWhenNoneInForce);
    static qint64 writeDisposalEntry(const QSqlDatabase& db, const AssetDisposal& d);

    // The account with code 1111, or none.
    static std::optional<qint64> getDefaultPaymentAccount(const QSqlDatabase& db);
    static std::optional<AssetPurchaseInForce> purchaseInForce(qint64 assetId);

    // "قيد غير متوازن (label): مدين=… دائن=… فرق=…" when the sums differ by 0.01 or more.
    static std::optional<QString> _guardBalance(const QString& label, double debit, double credit, const QString& site);

    static void _point(const char* name);
};
