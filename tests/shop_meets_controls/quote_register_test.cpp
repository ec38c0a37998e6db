/*
 * Saves two quotations, opens the register and compares the lines table with the selected
 * quotation, first untouched and then after a click on each row.
 */
#include "shop_meets_fixture.h"

#include "routes/quote_routes.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/quote_register/quote_list_model.h"
#include "widget/quote_register/quote_register_page.h"

#include <QListView>

namespace {

// Reads the text of the second column, index 1, from each row in the order shown, so a comparison
// also catches a missing or extra line.
QStringList shownLines(QuoteRegisterPage* p) {
    QStringList out;
    for (int r = 0; r < p->linesTable()->rowCount(); ++r) out.append(p->linesTable()->rowAt(r)->cells.at(1).text);
    return out;
}

}  // namespace

// The quotation register opens with the newest selected with its lines; a
// tap shows that one's lines.
TEST_F(WhatTheShopMeets, TheQuotationRegisterShowsTheNewestsLinesBeforeATap) {
    setLanguage("en");
    quoteOf(rice, QStringLiteral("Older rice"));
    // Saved second, which makes it the newest; its id is kept for the title check.
    const qint64 newest = quoteOf(rice, QStringLiteral("Newest rice"));
    openOn({QuoteRoutes::localQuoteInvoiceView(), RealScreens::standIn("/local_quote-invoice-add"),
            RealScreens::standIn("/localHome")},
           "/local_quote-invoice-view");
    auto* p = page<QuoteRegisterPage>();
    ASSERT_NE(p, nullptr);
    QListView* list = p->listView();
    ASSERT_EQ(list->model()->rowCount(), 2);
    // The # is part of the match, so for id 2 a title ending in #12 would not pass.
    EXPECT_TRUE(p->detailsTitle()->text().endsWith("#" + QString::number(newest)));
    EXPECT_EQ(shownLines(p), QStringList{QStringLiteral("Newest rice")}) << "the selected one's lines, before a tap";

    // Row 1 is the older one. Going back to row 0 afterwards shows that a click replaces the lines
    // and does not add to them.
    WindowInput::clickInView(list, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(shownLines(p), QStringList{QStringLiteral("Older rice")});
    WindowInput::clickInView(list, list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(shownLines(p), QStringList{QStringLiteral("Newest rice")});
}
