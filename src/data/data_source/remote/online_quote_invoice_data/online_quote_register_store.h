#pragma once

#include "core/class/newest_load.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_invoice_data.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/store/quote_register_store.h"

#include <QObject>

// The online quotation register's store: the server's list (the branch's,
// or every branch's for an administrator; the newest load wins), a
// quotation's lines, reprint with the company's paper, delete, and the
// conversion into a sales invoice through the online sale's one request,
// under its pending mark.
class OnlineQuoteRegisterStore : public QuoteRegisterStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool readsAsShown() const override { return false; }

    void list(const std::optional<QString>& branch, SqlPagedRows<QuoteRegisterRow>& rows,
              StoreReply<QList<QuoteInvoiceModel>> reply) override;
    void details(qint64 id, StoreReply<QuoteInvoiceModel> reply) override;
    void company(StoreReply<CompanyInfoModel> reply) override;
    void reprinted(const QuoteInvoiceModel& quote, StoreReply<QuoteToPrint> reply) override;
    void remove(qint64 id, StoreReply<> reply) override;
    void convert(const QuoteInvoiceModel& quote, const QuoteConversionTerms& terms,
                 StoreReply<QuoteConversion> reply) override;

    // The sale a conversion posts (the online sale's request), from the
    // quotation's amounts and the lines given.
    static OnlineSaleInput saleOf(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines,
                                  const QString& paymentType, const QString& paymentMethod);
    // The preference that holds the pending mark of quotation id's sale.
    static QString pendingKey(qint64 quoteId);

private:
    void printWith(const QuoteInvoiceModel& quote, StoreReply<QuoteToPrint> reply);
    void postSale(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines,
                  const QuoteConversionTerms& terms, StoreReply<QuoteConversion> reply);
    void afterSale(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines,
                   const QString& invoiceId, const QuoteConversionTerms& terms, const QString& branchId,
                   StoreReply<QuoteConversion> reply);

    OnlineQuoteInvoiceData m_data;
    OnlineSalesInvoiceData m_sales{nullptr};
    NewestLoad m_loads;
    std::optional<CompanyInfoModel> m_company;
};
