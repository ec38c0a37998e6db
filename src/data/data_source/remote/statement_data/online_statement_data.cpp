/*
 * Fetches account statements, unpaid invoices and unlinked payments, and links a payment to an
 * invoice. Each public call builds its fields and goes through post, which hands them to
 * ClientPost. Nothing is checked or read here: empty values are sent as they are, and the caller's
 * done must judge the result.
 */
#include "data/data_source/remote/statement_data/online_statement_data.h"

#include "core/constant/app_link.h"
#include "data/data_source/remote/client_post.h"

// The one place where requests leave this class, so a change here reaches all five calls. done is
// moved on and must not be used after that.
void OnlineStatementData::post(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                               Crud::Callback done) const {
    ClientPost::postInOrder(m_crud, address, fields, receiver, std::move(done));
}

// All five values are QStrings, so swapped arguments would still compile: the branch comes first
// and the user last, unlike the order of the fields.
void OnlineStatementData::getCustomerStatement(const QString& branchId, const QString& customerId, const QString& fromDate,
                                               const QString& toDate, const QString& userId, QObject* receiver,
                                               Crud::Callback done) const {
    post(AppLink::customerStatement(),
         {{QStringLiteral("customer_id"), customerId},
          {QStringLiteral("user_id"), userId},
          {QStringLiteral("branch_id"), branchId},
          {QStringLiteral("from_date"), fromDate},
          {QStringLiteral("to_date"), toDate}},
         receiver, std::move(done));
}

// Same order of arguments as the customer's statement; only the address and the "supplier_id" key
// differ.
void OnlineStatementData::getSupplierStatement(const QString& branchId, const QString& supplierId, const QString& fromDate,
                                               const QString& toDate, const QString& userId, QObject* receiver,
                                               Crud::Callback done) const {
    post(AppLink::supplierStatement(),
         {{QStringLiteral("supplier_id"), supplierId},
          {QStringLiteral("user_id"), userId},
          {QStringLiteral("branch_id"), branchId},
          {QStringLiteral("from_date"), fromDate},
          {QStringLiteral("to_date"), toDate}},
         receiver, std::move(done));
}

// type goes out exactly as the caller gives it.
void OnlineStatementData::getUnpaidInvoices(const QString& entityId, const QString& type, QObject* receiver,
                                            Crud::Callback done) const {
    post(AppLink::getUnpaidInvoices(), {{QStringLiteral("entity_id"), entityId}, {QStringLiteral("type"), type}}, receiver,
         std::move(done));
}

void OnlineStatementData::getUnlinkedPayments(const QString& entityId, const QString& type, QObject* receiver,
                                              Crud::Callback done) const {
    post(AppLink::getUnlinkedPayments(), {{QStringLiteral("entity_id"), entityId}, {QStringLiteral("type"), type}}, receiver,
         std::move(done));
}

// The invoice comes before the payment in the arguments but after it in the fields; keep each id
// with its own key.
void OnlineStatementData::linkPayment(const QString& invoiceId, const QString& paymentId, const QString& type,
                                      QObject* receiver, Crud::Callback done) const {
    post(AppLink::linkPayment(),
         {{QStringLiteral("payment_id"), paymentId}, {QStringLiteral("invoice_id"), invoiceId}, {QStringLiteral("type"), type}},
         receiver, std::move(done));
}
