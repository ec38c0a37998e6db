#pragma once

#include "data/model/company_info_model.h"
#include "data/model/customers_model.h"
#include "data/model/document_amounts.h"
#include "data/model/new_quote_line.h"
#include "data/model/quote_invoice_model.h"
#include "data/store/store_answer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// A quotation as the cart hands it over to be stored: its money fixed once,
// from the very lines stored.
struct QuoteToStore : DocumentAmounts {
    std::optional<QString> customerId;
    QString customerName;
    std::optional<QString> deliveryNumber;
    QList<NewQuoteLine> lines;
    bool taxInclusive = false;
};

// A stored quotation with what its paper prints beside it.
struct QuoteToPrint {
    QuoteInvoiceModel quote;
    std::optional<CompanyInfoModel> company;
    std::optional<QByteArray> logo;
};

// Where the quotation cart's customers come from and its quotation is
// stored: the local SQLite file (one transaction that records the kept
// cart's mark) or the company server (the send-once road, with the
// company's information for the paper).
class QuoteCartStore {
public:
    virtual ~QuoteCartStore() = default;

    // The company server's store (its wording and routes).
    virtual bool online() const = 0;
    // The preference that holds the cart's lines.
    virtual QString cartKey() const = 0;

    // The number of the quotation the kept cart already became (the kept
    // cart is then dropped); none otherwise.
    virtual std::optional<QString> keptCartSaved() { return std::nullopt; }
    // Keys written in the same preferences write as the kept lines, and
    // removed with them; told when the kept cart is removed.
    virtual QList<QPair<QString, QString>> alongside() const { return {}; }
    virtual void cartCleared() const {}

    // The company's information for the paper, read at the start; empty
    // where the paper reads it as it prints.
    virtual void company(StoreReply<CompanyInfoModel> reply) = 0;
    // The customers the cart offers; anything but done leaves them as they were.
    virtual void customers(StoreReply<QList<CustomersModel>> reply) = 0;
    // done with the new quotation's number; empty: a question about an
    // earlier attempt was answered "no" (nothing more to say); refused with
    // why (empty: the cart's own words).
    virtual void save(const QuoteToStore& quote, StoreReply<QString> reply) = 0;
    // The stored quotation and its paper's company; refused with why (empty:
    // the cart's own words).
    virtual void printed(qint64 id, StoreReply<QuoteToPrint> reply) = 0;
};
