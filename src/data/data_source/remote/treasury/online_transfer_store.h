#pragma once

#include "core/class/crud.h"
#include "core/class/newest_load.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "data/store/transfer_store.h"

// The transfers of the company server: the branch's cash boxes and banks; a
// transfer is a payment voucher out of the source and a receipt voucher into
// the destination ("TR-" numbers, source "transfer"), then (switch on) their
// two journal summaries, sent only after both vouchers, as the steps of one
// document (DocumentSteps: a lost reply leaves the rest to the next press or
// the next start); a refused receipt takes the payment voucher back.
class OnlineTransferStore : public TransferStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }

    void holders(const std::optional<QString>& branch, StoreReply<TransferHolders> reply) override;
    void transfer(const TransferDraft& draft, StoreReply<TransferSaved> reply) override;

    // One voucher of a transfer, its fields in the server's order.
    static Crud::FormFields voucherFields(const TransferDraft& d, bool payment, const std::optional<QString>& bankId,
                                          const std::optional<QString>& treasuryId, const QString& method,
                                          const QString& description, const QString& date, const QString& userId);
    // The transfer's two vouchers and (switch on) their summaries as one
    // document's steps; out: the payment voucher's fields.
    static QList<DocumentSteps::Planned> plannedSteps(const TransferDraft& d, const Crud::FormFields& out,
                                                      const QString& userId, const QString& date);

private:
    // A refused receipt voucher: the payment voucher is deleted again.
    static void takeBack(const QString& voucherId, const QString& number, const QString& why, StoreReply<TransferSaved> reply);

    NewestLoad m_loads;
};
