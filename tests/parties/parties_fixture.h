/*
 * Adds short helpers that create the parties and invoices a balance test needs and hand back the
 * new row's id. Each one forwards to a shop kit call, so a test names only what matters to it. The
 * balance itself is not stored here: tests set an opening amount or make documents and then read
 * the result.
 */
#pragma once

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

// The local shop with its seeded chart and a signed-in administrator, and
// the parties and the documents their balances come from.
class PartiesTest : public LocalShopTest {
protected:
    // The opening amount is signed: the tests pass -150 for a customer in credit.
    static qint64 customer(const QString& name, double opening = 0, const QString& phone = QString(),
                           const QString& email = QString()) {
        return party(PartyKind::Customer, name, opening, phone, email);
    }
    static qint64 supplier(const QString& name, double opening = 0) { return party(PartyKind::Supplier, name, opening); }
    // The default method is deferred, which leaves the amount owed; pass "cash" for a sale that
    // adds no debt.
    static qint64 salesInvoice(qint64 customerId, double amount, const QString& method = QStringLiteral("deferred")) {
        return sale(customerId, amount, method);
    }
    static qint64 purchaseInvoice(qint64 supplierId, double amount, const QString& method = QStringLiteral("deferred")) {
        return purchase(supplierId, amount, method);
    }
};
