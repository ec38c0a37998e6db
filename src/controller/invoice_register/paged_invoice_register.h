#pragma once

#include "controller/invoice_register/invoice_register_controller.h"
#include "core/table/sql_paged_rows.h"

#include <optional>

// A local register over its row type and invoice record that reads what it
// shows: the working list is a paged query (a count, the rows around the
// position asked for), its filters run in SQL and the shown invoice is read
// on its own. Number: the row's invoice number, the query's key. A subclass
// gives the queries (from its data source) and the row reader.
template <class Row, class Invoice, qint64 Row::*Number>
class PagedInvoiceRegister : public InvoiceRegisterController {
public:
    // Every invoice, and the working list.
    SqlPagedRows<Row> invoices;
    SqlPagedRows<Row> filteredInvoices;
    std::optional<Invoice> currentInvoice;

    qsizetype workingCount() const override { return filteredInvoices.size(); }
    void filterByInvoiceNumber(const QString& text) override {
        setWorking(numberQuery(text));
        showFirstOf();
    }

protected:
    using InvoiceRegisterController::InvoiceRegisterController;

    virtual SqlRowsQuery numberQuery(const QString& text) const = 0;
    virtual QSqlDatabase database() const = 0;
    virtual Row readRow(const QSqlQuery& q) const = 0;

    qint64 workingNumber(int index) const override { return filteredInvoices.at(index).*Number; }

    void setWorking(SqlRowsQuery query) { setRows(filteredInvoices, std::move(query)); }
    void setRows(SqlPagedRows<Row>& rows, SqlRowsQuery query) {
        rows.setQuery(
            database(), std::move(query), [this](const QSqlQuery& q) { return readRow(q); },
            [](const Row& r) { return r.*Number; });
    }
    // A row read again (its stored totals) into both lists' kept pages.
    void writeBack(const Row& row) {
        invoices.replaceKept(row);
        filteredInvoices.replaceKept(row);
    }

    // A loaded list: every row in the working list, the first shown.
    void takeAll() {
        setRows(invoices, numberQuery(QString()));
        setWorking(numberQuery(QString()));
        if (!filteredInvoices.isEmpty()) {
            currentIndex = 0;
            loadInvoiceDetails(filteredInvoices.first().*Number);
        }
    }

    // The first of the working list shown; nothing without one.
    void showFirstOf() {
        showFirstNumber(filteredInvoices.isEmpty() ? std::nullopt : std::optional<qint64>(filteredInvoices.first().*Number),
                        [this] { currentInvoice.reset(); });
    }

    // The end of a filter pass: `kept` is the working list, its first shown.
    void takeFilterResult(SqlRowsQuery kept) {
        setWorking(std::move(kept));
        showFirstOf();
        endFilterPass();
    }

    void reloadCurrent() {
        if (currentInvoice && currentInvoice->id) loadInvoiceDetails(*currentInvoice->id);
    }
};
