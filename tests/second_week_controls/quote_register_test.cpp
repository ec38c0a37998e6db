#include "second_week_fixture.h"

#include "routes/quote_routes.h"
#include "widget/general/custom_data_table.h"
#include "widget/quote_register/quote_register_page.h"

#include <QListView>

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
