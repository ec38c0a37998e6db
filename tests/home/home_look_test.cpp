/*
 * Opens the local dashboard in a real window, once in each language, over a few known rows, and
 * reads the figures back from the tiles. It checks both the text of the amounts and whether their
 * labels are wide enough to draw it. The rows are written before the first window opens and serve
 * both languages.
 */
#include "core/functions/app_clock.h"
#include "core/services/sqlite_service.h"
#include "screen/local_screen/home/local_home.h"
#include "support/two_language_window.h"
#include "widget/home/home_dashboard_view.h"
#include "widget/home/home_kpi_strip.h"
#include "widget/home/home_kpi_tile_view.h"

#include <QDateTime>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class OneLookTwoLanguages : public TwoLanguageWindowTest<> {
protected:
    static void exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    // Gives an empty list when the page is another one or has no dashboard yet, so it can be
    // polled while the window opens.
    QList<HomeKpiTileView*> tiles() const {
        auto* home = qobject_cast<LocalHome*>(window->page());
        return home && home->dashboard() ? home->dashboard()->kpiStrip()->tiles() : QList<HomeKpiTileView*>{};
    }
};

// The dashboard's money figures read as every amount does, with their two
// decimals ("1499.75", not "1500"; "0.00", not "0"), whole in their tile,
// in both languages.
TEST_F(OneLookTwoLanguages, HomeFiguresShowTheirTwoDecimals) {
    // Boxes that are in the database already must add nothing, so that the total is exactly the
    // 1250.25 of the one added next.
    exec(QStringLiteral("UPDATE treasuries SET current_balance = 0"));
    exec(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, is_active) VALUES ('خزينة', 'Box', 1250.25, 1)"));
    exec(QStringLiteral("INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, "
                        "selected_payment_method, selected_network_or_cash_payment, created_at) "
                        "VALUES (1499.75, 0, 0, 1499.75, 'cash', 'cash_payment', ?)"),
         {AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))});
    // Takes an optional minus, digits, a point and exactly two digits: "1499.75" and "0.00" pass,
    // "1500", "0" and "1,499.75" do not.
    const QRegularExpression twoDecimals(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localHome"));
        ASSERT_TRUE(waitFor([&] { return tiles().size() == 5; }, 8000));
        window->shot(QStringLiteral("home_figures_") + lang);
        QMap<int, QString> shown;
        for (HomeKpiTileView* t : tiles()) {
            // Kept by figure and not by position, so the checks after the loop do not depend on
            // the order of the tiles.
            shown.insert(int(t->tile().kpi), t->valueText());
            // Tiles that count things have no decimals and are left out of the amount checks.
            if (!t->tile().isCurrency) continue;
            SCOPED_TRACE(t->labelText().toStdString());
            EXPECT_TRUE(twoDecimals.match(t->valueText()).hasMatch()) << t->valueText().toStdString();
            // The whole figure is drawn: its label is as wide as its text.
            for (QLabel* l : t->findChildren<QLabel*>())
                if (l->text() == t->valueText()) {
                    // The contents rectangle leaves out the label's margins. If it were narrower
                    // than the text, the end of the amount would be cut off.
                    EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text()));
                }
        }
        EXPECT_EQ(shown.value(int(HomeKpi::TodaySales)), QStringLiteral("1499.75"));
        EXPECT_EQ(shown.value(int(HomeKpi::Treasury)), QStringLiteral("1250.25"));
        // No purchase was added, so this covers the zero amount.
        EXPECT_EQ(shown.value(int(HomeKpi::MonthPurchases)), QStringLiteral("0.00"));
        EXPECT_EQ(shown.value(int(HomeKpi::LowStock)).contains(QLatin1Char('.')), false);
    }
}

}  // namespace
