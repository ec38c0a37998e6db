#pragma once

#include "data/data_source/local/treasury/cash_kind.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"
#include "data/store/store_answer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The active cash boxes and banks the transfer page offers, id ascending.
struct TransferHolders {
    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    // Which lists were read: a list whose read failed stays as the page holds it.
    bool treasuriesRead = false, banksRead = false;
};

// One transfer as the page holds it when its checks have passed.
struct TransferDraft {
    CashKind from = CashKind::Treasury, to = CashKind::Treasury;
    // Each side's chosen box and bank, whichever kind the side is.
    std::optional<QString> fromTreasuryId, fromBankId, toTreasuryId, toBankId;
    double amount = 0;  // whole halalas
    QString description;
    QDate date;
    std::optional<QString> branch;

    std::optional<QString> fromId() const { return from == CashKind::Treasury ? fromTreasuryId : fromBankId; }
    std::optional<QString> toId() const { return to == CashKind::Treasury ? toTreasuryId : toBankId; }
};

// What a transfer came to when it was not refused. earlierNumber: not the
// page's transfer but an earlier one whose save was cut off was finished
// (its payment voucher's number); warnings: what a saved transfer's later
// steps refused.
struct TransferSaved {
    QStringList warnings;
    std::optional<QString> earlierNumber;
};

// The transfers of one system: in the SQLite file one unit of work (both
// balances, both movements and the entry), on the company server a payment
// voucher out and a receipt voucher in as the steps of one document.
class TransferStore {
public:
    virtual ~TransferStore() = default;

    // The company server's store (the page sits in the online frame).
    virtual bool online() const = 0;
    // The boxes and banks are a branch's: the page chooses the branch.
    virtual bool branches() const = 0;

    // Only the newest read started is answered.
    virtual void holders(const std::optional<QString>& branch, StoreReply<TransferHolders> reply) = 0;
    // done; refused with why (empty: nothing to tell, the person let a
    // question go); unsure: a reply was lost and the transfer may be saved,
    // with the words that say so.
    virtual void transfer(const TransferDraft& draft, StoreReply<TransferSaved> reply) = 0;
};
