#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>

// The party statement on the company server: one form post per operation,
// the answer handed back as Crud gives it (failure status or the reply).
// Fields go in the order listed here.
class OnlineStatementData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // "customer_id" (or "supplier_id"), "user_id", "branch_id", "from_date", "to_date".
    void getCustomerStatement(const QString& branchId, const QString& customerId, const QString& fromDate,
                              const QString& toDate, const QString& userId, QObject* receiver, Crud::Callback done) const;
    void getSupplierStatement(const QString& branchId, const QString& supplierId, const QString& fromDate,
                              const QString& toDate, const QString& userId, QObject* receiver, Crud::Callback done) const;
    // "entity_id", "type" ("customer" or "supplier").
    void getUnpaidInvoices(const QString& entityId, const QString& type, QObject* receiver, Crud::Callback done) const;
    void getUnlinkedPayments(const QString& entityId, const QString& type, QObject* receiver, Crud::Callback done) const;
    // "payment_id", "invoice_id", "type".
    void linkPayment(const QString& invoiceId, const QString& paymentId, const QString& type, QObject* receiver,
                     Crud::Callback done) const;
    // The write-off's fields as built by the statement controller.
    // A write-off is sent through its SentOnceKind (customerWriteOff).

private:
    void post(const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
};
