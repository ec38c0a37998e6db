#include "shop_decade/shop_decade_fixture.h"

#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "register_ids.h"
#include "support/sqlite_rows_read.h"

namespace {

constexpr int kQuotes = 5000;

// Quotations two by two at one time, out of step with their numbers, their
// customers' names in Latin letters of either case, in Arabic, empty or
// missing.
void fillQuotes() {
    ShopDecade::bulk({QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO quote_invoices (id, customer_id, customer_name, total_amount, final_amount, created_at, "
        "converted_to_invoice) SELECT i, NULL, CASE i % 6 WHEN 0 THEN NULL WHEN 1 THEN 'Ahmed ' || i WHEN 2 THEN "
        "'AHMED Ali' WHEN 3 THEN 'عميل ' || i WHEN 4 THEN 'Émile STRAẞE' ELSE '' END, i, i * 1.5, "
        "strftime('%Y-%m-%dT%H:%M:%S', '2025-03-10 12:00:00', '-' || (((i / 2) * 7919) % %1) || ' hours'), "
        "CASE WHEN i % 5 = 0 THEN 1 ELSE 0 END FROM n")
                          .arg(kQuotes)});
}

// The quotations a search keeps, read the way the register read them
// before: every quotation, then the search applied in memory.
QList<qint64> fullReadSearched(const QString& text) {
    const QList<QVariantMap> all = LocalQuoteInvoiceData().getAllQuotes();
    EXPECT_EQ(all.size(), kQuotes);
    QList<qint64> out;
    for (const QVariantMap& q : all) {
        const QVariant name = q.value(QStringLiteral("customer_name"));
        if (text.isEmpty() || q.value(QStringLiteral("id")).toString().contains(text) ||
            (!name.isNull() && name.toString().contains(text.toLower(), Qt::CaseInsensitive)))
            out.append(q.value(QStringLiteral("id")).toLongLong());
    }
    return out;
}

}  // namespace

// Opening the quotations register over years of quotations reads the first
// page and the newest one's header, not every quotation; every search (a
// number's digits, a name in any letter case) keeps what the full read
// kept, in its order, and leaves the selection as it was.
TEST_F(ShopDecade, TheQuotationsRegisterReadsWhatItShowsAndItsSearchAgreesWithTheFullRead) {
    fillQuotes();
    const QList<qint64> every = fullReadSearched(QString());
    QuoteRegisterController c(std::make_unique<LocalQuoteRegisterStore>());
    {
        SqliteRowsRead read;
        c.getData();
        ASSERT_EQ(c.filteredQuotes.size(), kQuotes);
        ASSERT_TRUE(c.selectedQuote.has_value());
        EXPECT_EQ(c.selectedQuote->id.value_or(0), every.first());
        for (int i = 0; i < 40; ++i) EXPECT_EQ(c.filteredQuotes.at(i).id, every.at(i)) << i;
        EXPECT_LT(read.rows, 1000) << "rows read to open the register";
    }
    c.selectQuote(3);
    const qint64 selected = c.selectedQuote->id.value_or(0);
    for (const char* text : {"12", "1", "0", "ahmed", "AHMED", "ali", "émile", "ÉMILE", "straße", "ß", "عميل 3", "zzz", ""}) {
        const QString search = QString::fromUtf8(text);
        SCOPED_TRACE(text);
        c.filterByInvoiceNumber(search);
        const QList<qint64> expected = fullReadSearched(search);
        EXPECT_EQ(idsOf(c.filteredQuotes), expected);
        ASSERT_EQ(c.filteredQuotes.size(), expected.size());
        for (qsizetype i : {qsizetype(0), expected.size() / 2, expected.size() - 1})
            if (i >= 0 && i < expected.size()) { EXPECT_EQ(c.filteredQuotes.at(i).id, expected.at(i)) << i; }
        EXPECT_EQ(c.selectedIndex, 3);
        EXPECT_EQ(c.selectedQuote->id.value_or(0), selected);
    }
}
