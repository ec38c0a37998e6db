#pragma once

#include "data/store/purchases_store.h"

// The purchase invoices of the local SQLite file: the company's details are
// checked before a save, the save is one commit (the invoice, its lines,
// stock moves, the credit supplier's balance, the cash move and, switch on,
// its journal entry) recording the stored cart's mark; the cash box is read
// as it is asked about.
class LocalPurchasesStore : public PurchasesStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool keepsCartMark() const override { return true; }

    void companyInfo(StoreReply<CompanyInfoModel> reply) override { reply(StoreAnswer<CompanyInfoModel>::empty()); }
    std::optional<double> payingBoxBalance() const override;
    void refreshPayingBox(StoreReply<> reply) override { (void)reply; }
    void checkBeforeSave(bool print, const QString& paymentMethod, double finalAmount,
                         StoreReply<PurchaseNotice> reply) override;
    void add(const PurchaseDraft& draft, StoreReply<PurchaseSaved> reply) override;
    void bookJournal(const PurchaseInvoiceSnapshot& saved, std::optional<qint64> costCenterId,
                     StoreReply<> reply) override {
        (void)saved, (void)costCenterId, (void)reply;
    }
    void forgetSent() override {}
};
