#pragma once

#include "core/class/crud.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Summaries of the fixed-asset entries for the company server, which builds
// and numbers the entries itself: a purchase, the correction of a purchase
// after a cost edit (a reversal, then the new purchase) and a month's
// depreciation. Each goes once to the automatic-entry endpoint
// (DocumentSteps::sendSummary). A
// summary decides nothing for its caller: the asset is saved already. Its
// outcome goes to `done`; a failure is also written to the error log with
// its kind and the asset's id.
class OnlineAssetJournalHelper {
public:
    struct Outcome {
        bool sent = false;   // a request went out
        bool ok = true;      // false when one that went out failed
        QString error;       // what failed, for the user's warning
    };
    using Done = std::function<void(const Outcome&)>;

    // A purchase (or the new purchase of a correction).
    struct Purchase {
        QString entryDate;
        QString assetAccountId;
        QString assetId;
        QString assetName;
        QString assetNumber;
        std::optional<QString> bankId;
        double amount = 0;
        QString branchId;
        std::optional<qint64> costCenterId;
        QString paymentAccountId;
        QString paymentMethod;
        std::optional<QString> supplierId;
        std::optional<QString> treasuryId;
        QString userId;
    };

    // Nothing is sent for an amount of zero or less.
    static void createPurchaseEntry(const Purchase& p, QObject* receiver, Done done);
    // Always sent; dated today.
    static void reverseOnDelete(const QString& assetId, const QString& reason, const QString& branchId,
                                const std::optional<QString>& supplierId, const QString& userId, QObject* receiver,
                                Done done);
    // Nothing when the cost is unchanged; else the reversal, its answer
    // awaited, then the purchase at the new cost (p.amount).
    static void updateOnEdit(const Purchase& p, double oldCost, QObject* receiver, Done done);
    // Nothing is sent for an amount of zero or less; dated period + "-01".
    static void createDepreciationEntry(const QString& accumulatedAccountId, const QString& assetId,
                                        const QString& assetName, const QString& branchId,
                                        const QString& expenseAccountId, const QString& period, double amount,
                                        const QString& userId, QObject* receiver, Done done);

    // The bodies, in the order the server reads them.
    static Crud::FormFields purchaseFields(const Purchase& p);
    static Crud::FormFields reversalFields(const QString& assetId, const QString& reason, const QString& branchId,
                                           const std::optional<QString>& supplierId, const QString& userId);
    static Crud::FormFields depreciationFields(const QString& accumulatedAccountId, const QString& assetId,
                                               const QString& assetName, const QString& branchId,
                                               const QString& expenseAccountId, const QString& period, double amount,
                                               const QString& userId);

private:
    struct Lines {
        const char* done;
        const char* failed;
        const char* error;
    };
    static void send(const Crud::FormFields& fields, const Lines& lines, QObject* receiver, Done done);
};
