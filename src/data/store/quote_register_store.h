#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/local_quote_invoice_data/quote_register_row.h"
#include "data/model/company_info_model.h"
#include "data/model/quote_invoice_model.h"
#include "data/store/quote_cart_store.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>

#include <optional>

// How a quotation's conversion into a sales invoice ended, when it was not
// refused: the new invoice's number, or the sale an earlier conversion
// made. markWarning: the invoice was made but the quotation not marked
// (the words to show instead of the success).
struct QuoteConversion {
    QString invoiceId;
    bool alreadyConverted = false;
    std::optional<qint64> salesInvoiceId;
    QString markWarning;
    // What the e-invoice of a new invoice is made of: the quotation as read
    // again and the lines sold (locally as kept, their prices with the tax
    // as entered; online as the server's copy holds them).
    QuoteInvoiceModel quote;
    QList<QuoteInvoiceDetailModel> lines;
    // A refusal's dialog: its title (empty: the usual error title) and its
    // help key (empty: none).
    QString errorTitle;
    QString errorKey;
};

// How the sale of a conversion is paid and kept.
struct QuoteConversionTerms {
    QString paymentType;
    QString paymentMethod;
    std::optional<qint64> costCenterId;
};

// Where the quotation register reads, reprints, deletes and converts: the
// local SQLite file (the list read as it is shown, one commit for a
// conversion) or the company server (the branch's list per load, newest
// load wins; the conversion as the online sale's one request).
class QuoteRegisterStore {
public:
    virtual ~QuoteRegisterStore() = default;

    // The company server's store (its routes and frame).
    virtual bool online() const = 0;
    // The list belongs to branches: the controller loads them first and
    // offers the branch filter.
    virtual bool branches() const = 0;
    // The quotations are read as they are shown (the list and its search
    // in SQL, one quotation when it is chosen); else the loaded list is
    // what there is.
    virtual bool readsAsShown() const = 0;

    // One load. A store that reads as shown sets rows and answers done at
    // once (rows' error printed, rows then empty); else done with the
    // quotations (headers only), unreachable with how.
    virtual void list(const std::optional<QString>& branch, SqlPagedRows<QuoteRegisterRow>& rows,
                      StoreReply<QList<QuoteInvoiceModel>> reply) = 0;
    // A store that reads as shown: sets rows to the search's quotations.
    virtual void search(const QString& text, SqlPagedRows<QuoteRegisterRow>& rows) { (void)text; (void)rows; }
    // A store that reads as shown: one quotation's header; none when gone.
    virtual std::optional<QuoteInvoiceModel> header(qint64 id) const { (void)id; return std::nullopt; }
    // One quotation with its lines; refused when it cannot be read.
    virtual void details(qint64 id, StoreReply<QuoteInvoiceModel> reply) = 0;
    // The company for the paper, read at the start; empty where the paper
    // reads it as it prints.
    virtual void company(StoreReply<CompanyInfoModel> reply) = 0;
    // The quotation given (its lines read when it has none) with its paper's company.
    virtual void reprinted(const QuoteInvoiceModel& quote, StoreReply<QuoteToPrint> reply) = 0;
    // Deletes the quotation; refused when it was not deleted.
    virtual void remove(qint64 id, StoreReply<> reply) = 0;
    // Converts the quotation (read again first) into a sales invoice and
    // its entry; refused with why; empty: a question let go.
    virtual void convert(const QuoteInvoiceModel& quote, const QuoteConversionTerms& terms,
                         StoreReply<QuoteConversion> reply) = 0;
};
