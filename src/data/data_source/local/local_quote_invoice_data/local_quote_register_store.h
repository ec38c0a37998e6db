#pragma once

#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "data/store/quote_register_store.h"

#include <QObject>
#include <QVariantList>

// The local quotation register's store: the list and its search read from
// SQL as they are shown, one quotation read in full when it is chosen, and
// the conversion into a sales invoice in one commit with the quotation's mark.
class LocalQuoteRegisterStore : public QuoteRegisterStore {
public:
    LocalQuoteRegisterStore();
    ~LocalQuoteRegisterStore() override;

    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool readsAsShown() const override { return true; }

    void list(const std::optional<QString>& branch, SqlPagedRows<QuoteRegisterRow>& rows,
              StoreReply<QList<QuoteInvoiceModel>> reply) override;
    void search(const QString& text, SqlPagedRows<QuoteRegisterRow>& rows) override;
    std::optional<QuoteInvoiceModel> header(qint64 id) const override;
    void details(qint64 id, StoreReply<QuoteInvoiceModel> reply) override;
    void company(StoreReply<CompanyInfoModel> reply) override { reply(StoreAnswer<CompanyInfoModel>::empty()); }
    void reprinted(const QuoteInvoiceModel& quote, StoreReply<QuoteToPrint> reply) override;
    void remove(qint64 id, StoreReply<> reply) override;
    void convert(const QuoteInvoiceModel& quote, const QuoteConversionTerms& terms,
                 StoreReply<QuoteConversion> reply) override;

    struct Conversion {
        bool converted = false;
        QString invoiceId;
        QString error;                // why nothing was written
        bool alreadyConverted = false;
        bool notFound = false;
        std::optional<qint64> salesInvoiceId;  // of an earlier conversion
        QVariantList lines;
        QuoteInvoiceModel quote;      // as re-read inside the write
    };
    // The writes of a conversion, in one unit of work: the quotation read
    // again, the sale (invoice, stock, balance, entry) and the mark. Nothing
    // is written unless all of it is.
    static Conversion convertInOneCommit(qint64 quoteId, const QString& paymentType, const QString& paymentMethod,
                                         const QString& userId, std::optional<qint64> costCenterId);

private:
    // rows: the register's query for the search (every quotation for "").
    static void setRows(SqlPagedRows<QuoteRegisterRow>& rows, const QString& search);

    LocalQuoteInvoiceData m_data;
};
