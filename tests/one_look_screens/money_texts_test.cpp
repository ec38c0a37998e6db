/*
 * Checks that amounts reach the screen with two decimals, in each language. The first test opens
 * the two add pages in the real window and reads the fields a user would see filled. The second
 * needs no window: it builds the profit and loss card by itself from whole numbers and reads the
 * texts its blocks carry as properties.
 */
#include "one_look_screens/one_look_screens_fixture.h"

#include "core/functions/money.h"
#include "financial_reports_screen/screen_helpers.h"
#include "widget/financial_reports/report_cards.h"

#include <QLineEdit>

#include <memory>

namespace {

// A new cash box's or bank's opening balance is an amount like any other.
TEST_F(OneLookEveryPaper, NewCashBoxesAndBanksOpenWithTheOpeningBalanceInTwoDecimals) {
    for (const QString& lang : languages()) {
        for (const QSize size : kOneLookSizes) {
            for (const QString& route : {QStringLiteral("/local-treasury-add"), QStringLiteral("/local-bank-add")}) {
                SCOPED_TRACE((lang + QLatin1Char(' ') + route + QLatin1Char(' ') + QString::number(size.width())).toStdString());
                openAt(lang, route, size);
                // The slash is dropped because the name becomes part of a file path:
                // "/local-bank-add" gives opening_local-bank-add_ar_1366.
                shot(QStringLiteral("opening_%1_%2_%3").arg(QString(route).remove(QLatin1Char('/')), lang).arg(size.width()));
                QStringList shown;
                for (QLineEdit* e : window->page()->findChildren<QLineEdit*>())
                    if (e->isVisible() && !e->text().isEmpty()) shown << e->text();
                // The whole list is compared, so "0" fails and so does a second visible field that
                // opens filled in.
                EXPECT_EQ(shown, QStringList{QStringLiteral("0.00")});
            }
        }
    }
}

// The profit and loss card's returns, net and tax read as the amounts they are.
TEST_F(OneLookEveryPaper, TheProfitAndLossCardShowsReturnsNetAndTaxWithTwoDecimals) {
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        // Whole numbers go in, so the decimals must come from the card. Returns go in as a
        // positive 29 and are expected as -29.00; 223 - 29 = 194.
        const std::unique_ptr<QWidget> card(FinReportCards::profitLoss(
            {{"total_sales", 223}, {"total_returns", 29}, {"net_revenue", 194}, {"tax_collected", 31}}));
        const QList<QWidget*> cols = ScreenRead::blocks(card.get(), "_PLCol");
        ASSERT_EQ(cols.size(), 3);
        const QStringList lines = cols[0]->property("lines").toStringList();
        ASSERT_EQ(lines.size(), 2);
        // Only the end is compared, which leaves the translated label free to differ by language.
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(": -29.00"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral(": 194.00"))) << lines[1].toStdString();
        const QList<QWidget*> chips = ScreenRead::blocks(card.get(), "_Chip2");
        ASSERT_FALSE(chips.isEmpty());
        EXPECT_EQ(chips.last()->property("valueText").toString(), QStringLiteral("31.00"));
    }
}

}  // namespace
