#pragma once

#include "data/data_source/local/vouchers/voucher_saving.h"
#include "data/store/vouchers_store.h"

// The payment or receipt vouchers of the local file: every list read at
// once, the save with its automatic entry under one commit, the register
// read as it is shown and the delete undone with its reversal.
class LocalVouchersStore : public VouchersStore {
public:
    explicit LocalVouchersStore(bool receipt) : m_receipt(receipt) {}

    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool retriesAfterRefusal() const override { return false; }

    void nextNumber(const std::optional<QString>& branch, StoreReply<QString> reply) override;
    void treasuries(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void banks(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void parties(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void unpaidInvoices(const QString& partyId, StoreReply<QVariantList> reply) override;
    void accounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void company(StoreReply<QVariantMap> reply) override;
    void logo(const QString& logoField, StoreReply<VoucherLogo> reply) override;
    CostCenterService::Loader costCenterLoader(const std::optional<QString>&) const override {
        return CostCenterService::localLoader();
    }
    std::optional<QString> shortBalance(const std::optional<QVariantMap>& row, bool bank, double amount) const override;
    void save(const VoucherDraft& draft, StoreReply<VoucherSaved> reply) override;

    bool readsAsShown() const override { return true; }
    VoucherRegisterModel* shownRegister(RowBuilder build, QObject* parent) override;
    bool reprintsThroughForm() const override { return false; }
    void remove(const QString& id, StoreReply<> reply) override;

    // The map the voucher table's save reads.
    QVariantMap saveMap(const VoucherDraft& draft) const;
    // The save and, switch on, the automatic entry under one commit.
    VoucherSaving::SavedVoucher saveAndPost(const VoucherDraft& draft) const;

private:
    void postEntry(const VoucherDraft& draft, const QString& voucherId) const;

    bool m_receipt;
};
