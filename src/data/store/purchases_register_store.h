#pragma once

#include "core/shared/invoice_register_rules.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/purchases/purchases_register_rows.h"
#include "data/model/company_info_model.h"
#include "data/model/purchase_invoice_model.h"
#include "data/store/store_answer.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The register's rows as the page walks them: a paged query of the SQLite
// file, or the company server's rows held as they came.
using PurchasesRegisterList = SqlPagedRows<PurchaseRegisterRow>;

// One invoice read with its lines. locked: its lines refuse every change
// (its edit window has closed, or its day lies in a closed period);
// lockRefusal: why, when it is the closed period (empty for the window).
struct PurchaseInvoiceRead {
    PurchaseInvoiceModel invoice;
    QString lockRefusal;
    bool locked = false;
};

// A line added to a saved invoice, as the register's add dialog gives it.
struct PurchaseRegisterNewLine {
    qint64 invoiceId = 0;
    qint64 itemId = 0;
    QString itemName;
    QString unit;
    double quantity = 0;
    double lineTotal = 0;
    double unitPrice = 0;
};

// The purchase invoices of one system, as the register lists, opens and
// changes them: the SQLite file (the lists read as they are shown, the
// filters in SQL) or the company server (its whole list per load, narrowed
// in memory).
class PurchasesRegisterStore {
public:
    virtual ~PurchasesRegisterStore() = default;

    // The company server's store (the entry page's route, its papers).
    virtual bool online() const = 0;
    // Invoices belong to branches: the list names the user's branch unless
    // the user sees them all, and the filters offer a branch.
    virtual bool branches() const = 0;
    // A removed line is confirmed to the user (the server says it took it).
    virtual bool confirmsRemovedLine() const = 0;

    // What the register needs before its first load (the company record the
    // server's papers head with); done once it is ready.
    virtual void prepare(StoreReply<> reply) = 0;
    // The company record the server's papers head with; none while unknown
    // (and in the file, whose papers read its own row).
    virtual std::optional<CompanyInfoModel> company() const = 0;
    // Whether the papers' company record is known.
    virtual bool companyKnown() const = 0;

    // Every invoice, newest first (branch: the one the list keeps to, where
    // the store has branches): done with them; empty (what came cannot be
    // read: the register shows nothing); refused (the file's lists cannot be
    // read: nothing is listed); unreachable (the register keeps what it
    // showed, `failedAs` its state).
    virtual void load(const std::optional<QString>& branch, StoreReply<PurchasesRegisterList> reply) = 0;
    // Of the last load: the invoice whose number is the text exactly (every
    // one for an empty text), and those that pass the filters.
    virtual PurchasesRegisterList byNumber(const QString& text) const = 0;
    virtual PurchasesRegisterList filtered(const InvoiceRegisterRules::Filters& f) const = 0;

    // One invoice, its lock as of now: done; anything else: the reason went
    // to the console, nothing is shown.
    virtual void invoice(qint64 invoiceId, const QDateTime& now, StoreReply<PurchaseInvoiceRead> reply) = 0;

    // --- the shown invoice's lines: refused with the words to show (empty:
    // the store gave none).
    virtual void removeLine(qint64 lineId, StoreReply<> reply) = 0;
    virtual void updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) = 0;
    // unsure: sent, but no answer came; the line may be there already.
    virtual void addLine(const PurchaseRegisterNewLine& line, StoreReply<> reply) = 0;
};
