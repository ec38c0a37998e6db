#pragma once

#include "core/shared/invoice_register_rules.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/sales/sales_register_rows.h"
#include "data/model/saved_sale.h"
#include "data/model/sales_invoice_model.h"
#include "data/store/store_answer.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariantList>

#include <optional>

// The register's rows as the page walks them: a paged query of the SQLite
// file, or the company server's rows held as they came.
using SalesRegisterList = SqlPagedRows<SalesRegisterRow>;

// One invoice read with its lines, add-ons and payments. lockRefusal: why
// its lines refuse every change (its day lies in a closed or locked
// period); empty when nothing but the edit window locks them.
struct SalesInvoiceRead {
    SalesInvoiceModel invoice;
    QString lockRefusal;
};

// A line added to a saved invoice, as the register's add dialog gives it.
struct SalesRegisterNewLine {
    qint64 invoiceId = 0;
    qint64 itemId = 0;
    QString itemName;
    QString unit;
    double quantity = 0;
    double unitPrice = 0;
    double addonsTotal = 0;
    double lineTotal = 0;
    QVariantList addons;  // maps: addons_name, addons_quantity, addons_price
};

// What heads the register's papers: the company's name, address, phone and
// return days, and its logo (none when it has none or it cannot be read).
struct SalesRegisterPaperHead {
    QString companyName, address, phone, returnDays;
    QImage logo;
};

// The shown invoice as its reprint takes it. serverCompany: the company
// record the server keeps (its sale is printed with it and the logo); none
// for a sale the file holds with its own company row.
struct SalesInvoiceReprint {
    SavedSale sale;
    std::optional<CompanyInfoModel> serverCompany;
    QImage logo;
};

// The sales invoices of one system, as the register lists, opens, changes
// and prints them: the SQLite file (the lists read as they are shown, the
// filters in SQL) or the company server (its whole list per load, narrowed
// in memory).
class SalesRegisterStore {
public:
    virtual ~SalesRegisterStore() = default;

    // The company server's store (the entry page's route).
    virtual bool online() const = 0;
    // Invoices belong to branches: the list names the chosen one and the
    // filters offer a branch.
    virtual bool branches() const = 0;
    // An invoice counted by a closed cashier shift takes no line change;
    // where false its lines lock by the edit window and the closed period.
    virtual bool closedShiftLocksLines() const = 0;

    // What the register needs before its first load (the company record the
    // papers head with); done once it is ready.
    virtual void prepare(StoreReply<> reply) = 0;
    // Whether the papers' company record is known.
    virtual bool companyKnown() const = 0;

    // Every invoice, newest first (branch: the one the list keeps to, where
    // the store has branches): done with them; empty (what came cannot be
    // read: the register shows nothing); unreachable (the register keeps
    // what it showed, `failedAs` its state).
    virtual void load(const std::optional<QString>& branch, StoreReply<SalesRegisterList> reply) = 0;
    // Of the last load: the invoice whose number is the text exactly (every
    // one for an empty text), and those that pass the filters.
    virtual SalesRegisterList byNumber(const QString& text) const = 0;
    virtual SalesRegisterList filtered(const InvoiceRegisterRules::Filters& f) const = 0;

    // One invoice: done; refused with the words to show; unreachable (the
    // reason went to the console, nothing is shown).
    virtual void invoice(qint64 invoiceId, StoreReply<SalesInvoiceRead> reply) = 0;

    // --- the shown invoice's lines: refused with the words to show (empty:
    // the store gave none).
    // done with the invoice to read again (none: the shown one); empty:
    // nothing was sent (nobody is signed in).
    virtual void removeLine(qint64 lineId, StoreReply<std::optional<qint64>> reply) = 0;
    virtual void updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) = 0;
    // unsure: sent, but no answer came; the line may be there already.
    virtual void addLine(const SalesRegisterNewLine& line, StoreReply<> reply) = 0;

    // --- papers: refused with why (for the console and the print failure).
    virtual void paperHead(StoreReply<SalesRegisterPaperHead> reply) = 0;
    // The shown invoice's sale; now: its time when the kept one is unreadable.
    virtual void reprint(const SalesInvoiceModel& shown, const QDateTime& now, StoreReply<SalesInvoiceReprint> reply) = 0;
};
