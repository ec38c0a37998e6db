#pragma once

#include "data/domain/sales/sale_completion.h"
#include "data/store/sales_cart_store.h"

#include <optional>

// The till's sales in the local SQLite file: a sale is checked (the company
// row, a card sale's bank, a credit customer's balance) and then written with
// its journal entry in one transaction (SaleCompletion), recording the
// stored cart's mark; a return's credit and the company come from the file.
class LocalSalesCartStore : public SalesCartStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool keepsCartMark() const override { return true; }
    bool stockOnItemRows() const override { return false; }
    bool keysEmptyCart() const override { return false; }
    bool percentsFirst() const override { return false; }
    bool needsUser() const override { return true; }
    bool dropsKeptCartFirst() const override { return true; }
    bool tellsPrintFailureFirst() const override { return true; }
    bool signsOnServer() const override { return false; }
    QString homeRoute() const override { return QStringLiteral("/localHome"); }

    void companyInfo(StoreReply<CompanyInfoModel> reply) override { (void)reply; }
    // The first row of company_info, read once per store (empty when there
    // is none or the read fails).
    QVariantMap companyShown(const std::optional<CompanyInfoModel>& loaded) override;
    void returnCredit(const QString& returnNumber, StoreReply<ReturnCredit> reply) override;
    void checkBeforeSave(const SaleDraft& draft, StoreReply<SaleAdmitted> reply) override;
    void add(const SaleDraft& draft, StoreReply<SaleAdded> reply) override;
    void bookJournal(const SavedSale& sale, StoreReply<> reply) override {
        (void)sale;
        (void)reply;
    }
    void forgetSent() override {}

private:
    std::optional<QVariantMap> m_companyRow;
    // The sale being saved as it was admitted: the company row it was
    // checked against and its customer's balance.
    std::optional<SaleAdmission> m_admission;
};
