/*
 * Supplies the cash boxes and banks a transfer can run between, and turns a transfer draft into
 * the CashTransferRequest that CashTransfer::run carries out. The features switch decides whether
 * the request also asks for a journal entry. A CashTransfer::Failure becomes a refusal carrying
 * its message.
 */
#include "data/data_source/local/treasury/local_transfer_store.h"

#include "core/services/features_helper.h"
#include "data/data_source/local/treasury/cash_transfer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include <QDebug>

#include <exception>

void LocalTransferStore::holders(const std::optional<QString>&, StoreReply<TransferHolders> reply) {
    TransferHolders h;
    try {
        for (const QVariant& row : LocalCashData(CashKind::Treasury).activeRows())
            h.treasuries.append(TreasuryModel::fromJson(row.toMap()));
        // Set after the loop, so a throw halfway leaves it false. When only the bank read fails,
        // the cash boxes are still answered.
        h.treasuriesRead = true;
        for (const QVariant& row : LocalCashData(CashKind::Bank).activeRows()) h.banks.append(BankModel::fromJson(row.toMap()));
        h.banksRead = true;
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل البيانات: ") + QString::fromUtf8(e.what());
        if (!h.banksRead) h.banks.clear();
    }
    // Answered as done even after a failure: the two flags tell which list was read.
    reply(StoreAnswer<TransferHolders>::done(std::move(h)));
}

void LocalTransferStore::transfer(const TransferDraft& d, StoreReply<TransferSaved> reply) {
    CashTransferRequest r;
    // A side without an id becomes 0, as does an id that is not a number.
    r.from = {d.from, d.fromId().value_or(QString()).toLongLong()};
    r.to = {d.to, d.toId().value_or(QString()).toLongLong()};
    r.amount = d.amount;
    r.description = d.description;
    r.withEntry = FeaturesHelper::journalAutoTransfer();
    r.entryDate = d.date.toString(QStringLiteral("yyyy-MM-dd"));
    r.createdBy = LocalJournalEntryHelper::_getUserId();
    try {
        CashTransfer::run(r);
    } catch (const CashTransfer::Failure& e) {
        return reply(StoreAnswer<TransferSaved>::refused(e.message()));
    }
    reply(StoreAnswer<TransferSaved>::done());
}
