#pragma once

#include "core/class/crud.h"
#include "data/store/vouchers_store.h"

#include <QByteArrayView>

// The payment or receipt vouchers on the company server: every list of the
// user's branch asked without waiting, the save sent once (a voucher whose
// reply was lost is looked for before it is sent again) with one journal
// summary per voucher, and the register read whole per opening.
class OnlineVouchersStore : public VouchersStore {
public:
    explicit OnlineVouchersStore(bool receipt) : m_receipt(receipt) {}

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool retriesAfterRefusal() const override { return true; }

    void nextNumber(const std::optional<QString>& branch, StoreReply<QString> reply) override;
    void treasuries(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void banks(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void parties(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void unpaidInvoices(const QString& partyId, StoreReply<QVariantList> reply) override;
    void accounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void company(StoreReply<QVariantMap> reply) override;
    void logo(const QString& logoField, StoreReply<VoucherLogo> reply) override;
    CostCenterService::Loader costCenterLoader(const std::optional<QString>& branch) const override;
    std::optional<QString> shortBalance(const std::optional<QVariantMap>& row, bool bank, double amount) const override;
    void save(const VoucherDraft& draft, StoreReply<VoucherSaved> reply) override;

    bool readsAsShown() const override { return false; }
    bool reprintsThroughForm() const override { return true; }
    void load(const std::optional<QString>& branch, StoreReply<VoucherRows> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;

    // The save's request, in the order the server reads it, without the
    // fields that are empty.
    Crud::FormFields voucherFields(const VoucherDraft& draft) const;
    // A list reply's bytes read into vouchers: done, empty or refused as the
    // reply's status says; unreachable (a server exception) when the bytes
    // are no reply.
    static StoreAnswer<VoucherRows> readList(QByteArrayView json);

private:
    void postSummary(const VoucherDraft& draft, const QString& voucherId, QObject* receiver,
                     std::function<void(bool ok, const QString& error)> done) const;
    QString kindText() const;

    bool m_receipt;
};
