#pragma once

#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "data/store/purchases_store.h"

// The purchase invoices of the company server: a save checks the branch
// and the default cash box's balance first, and posts through the sale's
// send-once guard (its own mark), so a purchase whose answer never came is
// looked up in the server's invoice list before it is sent again; the
// journal summary goes after the save, once per invoice this device holds.
class OnlinePurchasesStore : public PurchasesStore {
public:
    static inline const QString kPendingKey = QStringLiteral("purchases_pending_post");

    OnlinePurchasesStore();

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool keepsCartMark() const override { return false; }

    void companyInfo(StoreReply<CompanyInfoModel> reply) override;
    std::optional<double> payingBoxBalance() const override { return m_payingBox; }
    void refreshPayingBox(StoreReply<> reply) override;
    void checkBeforeSave(bool print, const QString& paymentMethod, double finalAmount,
                         StoreReply<PurchaseNotice> reply) override;
    void add(const PurchaseDraft& draft, StoreReply<PurchaseSaved> reply) override;
    void bookJournal(const PurchaseInvoiceSnapshot& saved, std::optional<qint64> costCenterId,
                     StoreReply<> reply) override;
    void forgetSent() override { m_guard.clearPending(); }
    void reached(const QString& step) const override;

    // The installation's branch ("1" when none is chosen).
    static QString currentBranchId();
    // The request a draft is sent as: the installation's branch and user.
    static OnlinePurchaseInput inputOf(const PurchaseDraft& draft);
    const OnlineSaleGuard& guard() const { return m_guard; }
    OnlinePurchasesInvoiceData& data() { return m_data; }

private:
    OnlinePurchasesInvoiceData m_data;
    OnlineSaleGuard m_guard;
    std::optional<double> m_payingBox;
};
