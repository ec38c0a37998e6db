#pragma once

#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "data/store/sales_cart_store.h"

#include <optional>

// The till's sales on the company server: a sale is one request through the
// send-once guard (so that a retry never records it twice), its journal
// summary goes after it once per invoice this device holds, a return's
// credit and the company record come from the server, and the device must
// have a branch to sell.
class OnlineSalesCartStore : public SalesCartStore {
public:
    // The mark of a sale whose answer never came, beside "sales_cart_items".
    static inline const QString kPendingKey = QStringLiteral("sales_cart_pending_sale");

    OnlineSalesCartStore();

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool keepsCartMark() const override { return false; }
    bool stockOnItemRows() const override { return true; }
    bool keysEmptyCart() const override { return true; }
    bool percentsFirst() const override { return true; }
    bool needsUser() const override { return false; }
    // The sale is on the server: its pending mark goes with the emptied cart
    // in one write, so the stored cart stays until then.
    bool dropsKeptCartFirst() const override { return false; }
    bool tellsPrintFailureFirst() const override { return false; }
    bool signsOnServer() const override { return true; }
    QString homeRoute() const override { return QStringLiteral("/onlineHome"); }

    void companyInfo(StoreReply<CompanyInfoModel> reply) override;
    QVariantMap companyShown(const std::optional<CompanyInfoModel>& loaded) override;
    void returnCredit(const QString& returnNumber, StoreReply<ReturnCredit> reply) override;
    void checkBeforeSave(const SaleDraft& draft, StoreReply<SaleAdmitted> reply) override;
    void add(const SaleDraft& draft, StoreReply<SaleAdded> reply) override;
    void bookJournal(const SavedSale& sale, StoreReply<> reply) override;
    void forgetSent() override { m_guard.clearPending(); }
    void reached(const QString& step) const override;

    // The preference "selected_branch_id", or "1" when unset.
    static QString currentBranchId();
    // The sale as the request takes it: the installation's branch and user.
    static OnlineSaleInput inputOf(const SaleDraft& draft);
    const OnlineSaleGuard& guard() const { return m_guard; }
    OnlineSalesInvoiceData& data() { return m_data; }

private:
    // The record of the sale the draft sends, without its number and time.
    static SavedSale savedOf(const SaleDraft& draft, const OnlineSaleInput& in);

    OnlineSalesInvoiceData m_data;
    OnlineSaleGuard m_guard;
    // What the sale saved last went with (its branch and user) and its cost
    // center: its journal summary names them.
    OnlineSaleInput m_sent;
    std::optional<qint64> m_sentCenter;
};
