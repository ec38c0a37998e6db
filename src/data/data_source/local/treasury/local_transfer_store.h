#pragma once

#include "data/store/transfer_store.h"

// The transfers of the SQLite file (CashTransfer): answered before the call returns.
class LocalTransferStore : public TransferStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }

    // A failed read keeps both lists as the page holds them.
    void holders(const std::optional<QString>& branch, StoreReply<TransferHolders> reply) override;
    // Refused with the unit of work's reason.
    void transfer(const TransferDraft& draft, StoreReply<TransferSaved> reply) override;
};
