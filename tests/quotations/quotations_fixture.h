#pragma once

#include "support/sale_seed_test.h"
#include "core/functions/kill_points.h"

#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "posting/posting_fixture.h"

#include <QVariantList>
#include <QVariantMap>

#include <memory>

// The sale seed's database (company, "Tea" and "Cup" with stock, a cash box
// of 500 and a bank of 1000, user 7 signed in as administrator) with
// quotations saved through the local store.
class QuotationsTest : public SaleSeedTest {
protected:
    void TearDown() override {
        KillPoints::set(KillPoints::Store::Quotes, {});
        controller.reset();
        SaleSeedTest::TearDown();
    }

    static QVariantMap quoteItem(qint64 product, const QString& name, double quantity, double price,
                                 const QString& unit, const QVariantList& addons = {}, double addonsPrice = 0) {
        QVariantMap m{{"product_id", QString::number(product)}, {"product_name", name}, {"quantity", quantity},
                      {"unit_price", price}, {"total_price", quantity * price + addonsPrice}, {"unit", unit},
                      {"addons", addons}, {"addons_price", addonsPrice}};
        return m;
    }
    static QVariantMap quoteAddon(const QString& name, double price, double quantity) {
        return {{"addons_name", name}, {"addons_price", price}, {"addons_quantity", quantity}};
    }
    // A quotation of the items with no tax and no discount, so that the
    // final amount is the items total.
    static qint64 saveQuote(const QVariantList& items, const QVariant& customerId = {},
                            const QString& customerName = QStringLiteral("Walk-in"), const QVariant& delivery = {},
                            double taxPercent = 0, double discountPercent = 0) {
        double total = 0;
        for (const QVariant& v : items) total += v.toMap().value("total_price").toDouble();
        const double tax = total * taxPercent / 100;
        const double discount = (total + tax) * discountPercent / 100;
        const QVariantMap r = LocalQuoteInvoiceData().createQuoteInvoice(customerId, customerName, delivery, items, total,
                                                                         taxPercent, discountPercent, tax, discount,
                                                                         total + tax - discount);
        EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        return r.value("quote_id").toLongLong();
    }
    // 8 boxes of tea at 10 and 5 cups at 4: 100.
    qint64 quoteOf100(const QVariant& customerId = {}) const {
        return saveQuote({quoteItem(tea, "شاي", 8, 10, "علبة"), quoteItem(cup, "كوب", 5, 4, "حبة")}, customerId);
    }
    QuoteRegisterController& makeController() {
        controller = std::make_unique<QuoteRegisterController>(std::make_unique<LocalQuoteRegisterStore>());
        controller->onInit();
        return *controller;
    }
    QuoteInvoiceModel stored(qint64 id) const {
        return QuoteInvoiceModel::fromJson(*LocalQuoteInvoiceData().getQuoteWithDetails(id));
    }
    // Converts through the controller as the dialog does; true when it
    // asked the dialog to close.
    bool convert(qint64 id, const QString& type, const QString& method, std::optional<QuoteInvoiceModel> given = {}) {
        QuoteRegisterController& c = controller ? *controller : makeController();
        bool closed = false;
        c.convertToSalesInvoice([&closed] { closed = true; }, given.value_or(stored(id)), type, method);
        EXPECT_FALSE(c.isConverting);
        return closed;
    }
    QStringList messages() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown()) out.append(s.request.title + " | " + s.request.message);
        return out;
    }
    // What a conversion writes, by SQL.
    static QString writtenState() {
        return QStringList{scalar("SELECT COUNT(*) FROM sales_invoices").toString(),
                           scalar("SELECT COUNT(*) FROM sales_invoice_details").toString(),
                           scalar("SELECT COUNT(*) FROM journal_entries").toString(),
                           scalar("SELECT group_concat(quantity) FROM stock").toString(),
                           scalar("SELECT group_concat(converted_to_invoice || ':' || IFNULL(sales_invoice_id, '-')) "
                                  "FROM quote_invoices").toString(),
                           scalar("SELECT current_balance FROM treasuries").toString(),
                           scalar("SELECT current_balance FROM banks").toString()}
            .join(" / ");
    }

    std::unique_ptr<QuoteRegisterController> controller;
};
