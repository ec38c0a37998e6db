#pragma once

#include "data/data_source/local/treasury/cash_kind.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>

// One side of a transfer: a cash box or a bank account.
struct CashTransferSide {
    CashKind kind = CashKind::Treasury;
    qint64 id = 0;
};

// Everything one transfer writes.
struct CashTransferRequest {
    CashTransferSide from;
    CashTransferSide to;
    double amount = 0;
    QString description;  // stored behind the "outgoing"/"incoming" prefixes
    QString createdAt;    // movement rows and entry; empty: now
    bool withEntry = true;
    QString entryDate;    // "yyyy-MM-dd"
    QString createdBy;    // empty: the signed-in user
};

// Moves money between two cash boxes or bank accounts. The two balances, the
// two movement rows and (when asked) the journal entry are one unit of work:
// a refusal anywhere, a side without a ledger account included, leaves no
// trace at all, so a balance never moves without its entry.
class CashTransfer {
public:
    class Failure : public std::runtime_error {
    public:
        explicit Failure(const QString& message);
        QString message() const { return QString::fromUtf8(what()); }
    };

    // Gives the entry's id when one was posted. Throws Failure.
    static std::optional<qint64> run(const CashTransferRequest& request);

    // The ledger account of a side: its own linked account, else the chart's
    // main cash (1111) or banks (1112) account.
    static std::optional<qint64> accountOf(const CashTransferSide& side);

    static QString outgoingPrefix() { return QStringLiteral("تحويل صادر: "); }
    static QString incomingPrefix() { return QStringLiteral("تحويل وارد: "); }
    static QString unlinkedMessage() {
        return QStringLiteral("لم يتم إنشاء القيد: حساب المصدر أو الوجهة غير مرتبط بحساب محاسبي");
    }
};
