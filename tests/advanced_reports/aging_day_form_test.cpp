#include "advanced_reports_fixture.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite_service.h"

#include "data/domain/document_time/document_time.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "support/test_zone.h"

#include <functional>

namespace {

// An aging as of a day counts a document on its shop day, whatever form its
// time was stored in: a document stored "2025-03-31T22:30:00Z" (1 April,
// 01:30 in Riyadh; 31 March in UTC) is read by every aging reader, the
// day before its shop day and on it, exactly as the same document stored
// in the shop's plain local text ("2025-04-01T01:30:00.000" in Riyadh). Each
// kind of document the agings cut off by the day is tried (a credit
// invoice, a payment on it and on account, a return, a write-off), with a
// document dated later (the open invoices worked out from the rows) and
// without (the kept tallies, when they hold).
class AgingDayForm : public AdvancedReportsTest {
protected:
    static constexpr double kOpen = 100;  // the plain invoice every case settles against

    struct Parties {
        qint64 customer = 0, supplier = 0, customerInvoice = 0, supplierInvoice = 0;
    };
    struct Kind {
        const char* name;
        std::function<void(const Parties&, const QString& at)> write;
    };
    struct Reader {
        const char* name;
        std::function<QString(QSqlDatabase& db, const QString& asOf)> read;
    };

    static qint64 creditInvoice(bool customers, qint64 partyId, double amount, const QString& at) {
        return run(customers ? QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                                              "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at, "
                                              "tax_percent) VALUES (?, ?, 0, 0, ?, 'deferred', 'cash_payment', ?, 15)")
                             : QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, "
                                              "final_amount, selected_payment_method, created_at, tax_percent) "
                                              "VALUES (?, ?, 0, 0, ?, 'deferred', ?, 15)"),
                   {QString::number(partyId), amount, amount, at})
            .lastInsertId()
            .toLongLong();
    }
    static void payment(const char* table, const char* party, qint64 partyId, qint64 invoice, double amount,
                        const QString& at) {
        run(QStringLiteral("INSERT INTO %1 (%2, invoice_id, reference_id, paid_amount, payment_date) VALUES (?, ?, 0, ?, ?)")
                .arg(QLatin1String(table), QLatin1String(party)),
            {partyId, idOrNull(invoice), amount, at});
    }
    static void returned(const char* table, qint64 invoice, double amount, const QString& at) {
        run(QStringLiteral("INSERT INTO %1 (original_invoice_id, total_return_amount, tax_return_percent, "
                           "final_return_amount, created_at) VALUES (?, ?, 15, ?, ?)")
                .arg(QLatin1String(table)),
            {invoice, amount, amount, at});
    }

    static QList<Kind> kinds() {
        return {
            {"credit invoice",
             [](const Parties& p, const QString& at) {
                 creditInvoice(true, p.customer, 77, at);
                 creditInvoice(false, p.supplier, 77, at);
             }},
            {"payment on the invoice",
             [](const Parties& p, const QString& at) {
                 payment("customers_payments", "customer_id", p.customer, p.customerInvoice, 30, at);
                 payment("supplier_payments", "supplier_id", p.supplier, p.supplierInvoice, 30, at);
             }},
            {"payment on account",
             [](const Parties& p, const QString& at) {
                 payment("customers_payments", "customer_id", p.customer, 0, 25, at);
                 payment("supplier_payments", "supplier_id", p.supplier, 0, 25, at);
             }},
            {"return",
             [](const Parties& p, const QString& at) {
                 returned("returns_sales_invoices", p.customerInvoice, 20, at);
                 returned("returns_purchases_invoices", p.supplierInvoice, 20, at);
             }},
            {"write-off of the invoice",
             [](const Parties& p, const QString& at) { writeOff(p.customer, p.customerInvoice, 40, at); }},
            {"write-off on account", [](const Parties& p, const QString& at) { writeOff(p.customer, 0, 15, at); }},
        };
    }

    static QString number(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }

    static QString totalsText(const QVariantMap& m) {
        const QVariantMap totals = m.value(QStringLiteral("totals")).toMap();
        QStringList out;
        for (const char* key : {"grand_total", "under_account", "previous_balance", "returns"})
            out << QLatin1String(key) + QLatin1Char('=') + number(totals.value(QLatin1String(key)));
        for (const QString& band : LocalAgingReportsHelper::bandKeys()) out << band + QLatin1Char('=') + number(totals.value(band));
        for (const QVariant& c : m.value(QStringLiteral("band_counts")).toList()) out << c.toString();
        return out.join(QLatin1Char(' '));
    }

    // Each band's rows: day, amount, paid, balance and age (the two runs
    // number their invoices apart).
    static QString bandRowsText(const QVariantMap& m) {
        const QVariantMap aged = m.value(QStringLiteral("aged_invoices")).toMap();
        QStringList out;
        for (const QString& band : LocalAgingReportsHelper::bandKeys())
            for (const QVariant& v : aged.value(band).toList()) {
                const QVariantMap r = v.toMap();
                out << QStringLiteral("%1:%2 %3 %4 %5 %6")
                           .arg(band, r.value(QStringLiteral("invoice_date")).toString(), number(r.value(QStringLiteral("invoice_amount"))),
                                number(r.value(QStringLiteral("paid_amount"))), number(r.value(QStringLiteral("balance"))),
                                r.value(QStringLiteral("days_outstanding")).toString());
            }
        return out.join(QStringLiteral("; "));
    }

    static QString summaryText(const QVariantMap& m) {
        QStringList out;
        for (const QVariant& v : m.value(QStringLiteral("summary_by_customer")).toList()) {
            const QVariantMap r = v.toMap();
            QStringList fields;
            for (const char* key : {"invoice_count", "total_invoiced", "total_paid", "previous_balance", "under_account",
                                    "returns", "balance", "max_days_outstanding"})
                fields << number(r.value(QLatin1String(key)));
            out << r.value(QStringLiteral("customer_name")).toString() + QLatin1Char(' ') + fields.join(QLatin1Char(' '));
        }
        return out.join(QStringLiteral("; "));
    }

    static QList<Reader> readers() {
        const auto aging = [](QSqlDatabase& db, bool customers, const QString& asOf) {
            return customers ? LocalAgingReportsHelper::getCustomersAging(db, asOf)
                             : LocalAgingReportsHelper::getSuppliersAging(db, asOf);
        };
        return {
            {"customers' figures",
             [](QSqlDatabase& db, const QString& asOf) { return totalsText(LocalAgingReportsHelper::figures(db, true, asOf)); }},
            {"suppliers' figures",
             [](QSqlDatabase& db, const QString& asOf) { return totalsText(LocalAgingReportsHelper::figures(db, false, asOf)); }},
            {"customers' band rows",
             [aging](QSqlDatabase& db, const QString& asOf) { return bandRowsText(aging(db, true, asOf)); }},
            {"suppliers' band rows",
             [aging](QSqlDatabase& db, const QString& asOf) { return bandRowsText(aging(db, false, asOf)); }},
            {"customers' summary", [aging](QSqlDatabase& db, const QString& asOf) { return summaryText(aging(db, true, asOf)); }},
        };
    }

    // Every reader's text as of each day (one list a day), with the
    // documents written and `at` the time of the kind's document.
    static QList<QStringList> readAll(const Kind& kind, const QString& at, bool later, const QList<QDate>& days) {
        Parties p;
        p.customer = customer(QStringLiteral("عميل"));
        p.supplier = supplier(QStringLiteral("مورد"));
        const QString open = QStringLiteral("2025-03-10T10:00:00");
        p.customerInvoice = creditInvoice(true, p.customer, kOpen, open);
        p.supplierInvoice = creditInvoice(false, p.supplier, kOpen, open);
        if (later) {
            creditInvoice(true, p.customer, 5, QStringLiteral("2025-04-20T10:00:00"));
            creditInvoice(false, p.supplier, 5, QStringLiteral("2025-04-20T10:00:00"));
        }
        kind.write(p, at);
        QList<QStringList> out;
        for (const QDate& day : days) {
            QStringList seen;
            for (const Reader& reader : readers())
                seen << read([&reader, day](QSqlDatabase& db) { return QVariant(reader.read(db, day.toString(Qt::ISODate))); })
                            .toString();
            out << seen;
        }
        for (const char* table : {"customer_write_offs", "customers_payments", "supplier_payments", "returns_sales_invoices",
                                  "returns_purchases_invoices", "sales_invoices", "purchases_invoices", "customers", "supplier"})
            run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        return out;
    }
};

TEST_F(AgingDayForm, AZonedTimeCountsOnItsShopDayInEveryReaderOfBothPaths) {
    const QString zonedAt = QStringLiteral("2025-03-31T22:30:00Z");
    for (const char* zone : {"Asia/Riyadh", "UTC"}) {
        const TestZone shop(zone);
        const QDate day = DocumentTime::day(zonedAt);
        ASSERT_EQ(day, std::string_view(zone) == "UTC" ? QDate(2025, 3, 31) : QDate(2025, 4, 1));
        // The same time as the shop's clock wrote it.
        const QString plainAt = DocumentTime::wallText(zonedAt);
        const QList<QDate> days = {day.addDays(-1), day};
        for (const Kind& kind : kinds())
            for (const bool later : {false, true}) {
                SCOPED_TRACE(testing::Message() << zone << ", " << kind.name << (later ? ", a later invoice" : ""));
                const QList<QStringList> zoned = readAll(kind, zonedAt, later, days);
                const QList<QStringList> plain = readAll(kind, plainAt, later, days);
                const QList<Reader> names = readers();
                for (int d = 0; d < days.size(); ++d)
                    for (int r = 0; r < names.size(); ++r)
                        EXPECT_EQ(zoned.at(d).value(r).toStdString(), plain.at(d).value(r).toStdString())
                            << names.at(r).name << " as of " << days.at(d).toString(Qt::ISODate).toStdString();
                // The document moves what the readers show from the day before to its day.
                EXPECT_NE(plain.first(), plain.last());
            }
    }
}

// A file whose kept documents an older program counted (the latest payment
// kept as its stored text) is counted again when it is opened: a payment
// stored with its zone on the day after the as-of day is then not taken
// off the invoice the aging as of that day shows.
TEST_F(AgingDayForm, KeptDocumentsOfAnOlderRuleAreCountedAgainAtOpen) {
    const TestZone shop("Asia/Riyadh");
    const QString zonedAt = QStringLiteral("2025-03-31T22:30:00Z");
    const qint64 c = customer(QStringLiteral("عميل"));
    const qint64 invoice = creditInvoice(true, c, kOpen, QStringLiteral("2025-03-10T10:00:00"));
    payment("customers_payments", "customer_id", c, invoice, 30, zonedAt);
    const QString asOf = QStringLiteral("2025-03-31");
    const QString exact = read([&](QSqlDatabase& db) { return QVariant(bandRowsText(LocalAgingReportsHelper::getCustomersAging(db, asOf))); })
                              .toString();
    EXPECT_EQ(exact, QStringLiteral("current:2025-03-10 100.00 0.00 100.00 21"));
    // What the older rule kept, and one of its triggers.
    run(QStringLiteral("UPDATE ext_aging_documents SET last_paid = ? WHERE side = 0 AND doc_id = ?"), {zonedAt, invoice});
    run(QStringLiteral("DROP TRIGGER ext_trg_aging_documents_sales_payments_insert"));
    run(QStringLiteral("CREATE TRIGGER ext_trg_aging_documents_sales_payments_insert AFTER INSERT ON customers_payments "
                       "WHEN NEW.invoice_id IS NOT NULL BEGIN SELECT 1; END"));
    EXPECT_EQ(SchemaAdditions::ensure(SqliteService::db()), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT last_paid FROM ext_aging_documents WHERE side = 0 AND doc_id = ?"), {invoice}).toString(),
              QStringLiteral("2025-04-01"));
    EXPECT_EQ(read([&](QSqlDatabase& db) { return QVariant(bandRowsText(LocalAgingReportsHelper::getCustomersAging(db, asOf))); })
                  .toString(),
              exact);
}

}  // namespace
