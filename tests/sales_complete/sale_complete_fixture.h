#pragma once

#include "support/sale_seed_test.h"

#include "support/sales_carts.h"
#include "documents/sales_print/sales_invoice_printer.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"

#include <QList>

#include <memory>

// The store's database (company, "Tea" and "Cup" with stock) plus a default
// cash box and bank, a signed-in administrator, and the cart made as its
// route makes it, printing through the scripted printer. The tax rate is 0
// so that the prices are the amounts owed.
class SaleCompleteTest : public SaleSeedTest {
protected:
    void SetUp() override {
        SaleSeedTest::SetUp();
        if (HasFatalFailure()) return;
        cartPrinter = &printer;
    }

    static qint64 addCustomerWithLimit(double limit, double openingBalance) {
        return addCustomerNamed(QStringLiteral("عميل آجل"), limit, openingBalance);
    }

    RecordingSalePrinter printer;
};
