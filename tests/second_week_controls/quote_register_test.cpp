#include "second_week_fixture.h"

#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"
#include "routes/quote_routes.h"
#include "widget/general/custom_data_table.h"
#include "widget/quote_register/quote_register_page.h"

#include <QListView>

namespace {

qint64 quoteOf(qint64 item, const QString& name) {
    const QVariantList lines{QVariantMap{{"product_id", QString::number(item)}, {"product_name", name},
                                         {"quantity", 2}, {"unit_price", 12}, {"total_price", 24}, {"unit", "bag"},
                                         {"addons", QVariantList()}, {"addons_price", 0}}};
    const QVariantMap r = LocalQuoteInvoiceData().createQuoteInvoice({}, QStringLiteral("Walk-in"), {}, lines, 24, 0,
                                                                     0, 0, 0, 24);
    return r.value("quote_id").toLongLong();
}

}  // namespace

// The quotation register opens on the newest, highlighted, with its header,
// totals and lines: never a header and totals over "Tap the quotation".
TEST_F(SecondWeek, TheQuotationRegisterOpensWithTheSelectedQuotationsLines) {
    setLanguage("en");
    quoteOf(rice, QStringLiteral("Older rice"));
    const qint64 newest = quoteOf(rice, QStringLiteral("Newest rice"));
    openOn({QuoteRoutes::localQuoteInvoiceView(), RealScreens::standIn("/local_quote-invoice-add"),
            RealScreens::standIn("/localHome")},
           "/local_quote-invoice-view");
    auto* p = page<QuoteRegisterPage>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->listView()->model()->rowCount(), 2);
    ASSERT_TRUE(p->detailsTitle()->text().endsWith("#" + QString::number(newest)));
    CustomDataTable* lines = p->linesTable();
    ASSERT_EQ(lines->rowCount(), 1) << "the highlighted quotation's lines show";
    EXPECT_EQ(lines->rowAt(0)->cells.at(1).text, QStringLiteral("Newest rice"));
}
