/*
 * Opens the cash box list in a window for each language and checks what is painted and what the
 * statistics button brings up. The boxes are written by SQL before a window opens, so that the
 * list reads them. The state dots are judged by counting pixels in a grabbed image of the table,
 * the statistics by the labels found under object names in the dialog. The test waits or settles
 * between an action and its check, as the window catches up through the event loop.
 */
#include "data/domain/treasury/cash_texts.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "screen/local_screen/treasury/local_treasury_view.h"
#include "support/two_language_window.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/treasury/cash_list_page.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class OneLookTwoLanguages : public TwoLanguageWindowTest<> {
protected:
    // ASSERT_TRUE leaves only this function: a failed statement marks the test as failed, but the
    // test body goes on.
    static void exec(const QString& sql) {
        QSqlQuery q(SqliteService::db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    // Null when the window shows another page, so callers assert on it before use.
    CashListPage* page() const {
        auto* view = qobject_cast<LocalTreasuryView*>(window->page());
        return view ? view->page() : nullptr;
    }
    // Pixels of about this colour in a cell as the table paints it.
    static int pixelsLike(CustomDataTable* table, int row, int column, const QColor& colour) {
        // The grabbed image may have more pixels than the widget on a scaled display. With an
        // 800-wide viewport and a 1600-wide image k is 2, and a cell starting at x 100 is scanned
        // from 200. The max() keeps a zero width from dividing.
        const QImage image = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double k = image.width() / double(std::max(1, table->viewport()->width()));
        const QRect r = table->visualRect(table->model()->index(row, column));
        int hits = 0;
        for (int y = int(r.top() * k); y < int(r.bottom() * k) && y < image.height(); ++y)
            for (int x = int(r.left() * k); x < int(r.right() * k) && x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                // Each channel may be off by up to 23, so slightly blended edge pixels of the dot
                // still count.
                if (std::abs(c.red() - colour.red()) < 24 && std::abs(c.green() - colour.green()) < 24 &&
                    std::abs(c.blue() - colour.blue()) < 24)
                    ++hits;
            }
        return hits;
    }
};

// Each cash box's name comes after a small dot in its state's colour (green
// for an active box, red otherwise), and the statistics are three figure
// cards with their icons, not three lines of a message.
TEST_F(OneLookTwoLanguages, CashBoxesShowTheirStateDotAndStatisticsAsCards) {
    // Boxes already present are emptied and switched off, so the figures below rest on the two
    // inserted rows alone.
    exec(QStringLiteral("UPDATE treasuries SET is_active = 0, current_balance = 0"));
    exec(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, is_active) VALUES ('الصندوق', 'Main Box', 1250.5, 1)"));
    exec(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, is_active) VALUES ('القديم', 'Old Box', 0, 0)"));
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/local-treasury-view"));
        ASSERT_NE(page(), nullptr);
        CustomDataTable* table = page()->list()->table();
        ASSERT_TRUE(waitFor([&] { return table->rowCount() >= 2; }));
        window->shot(QStringLiteral("cash_boxes_") + lang);
        for (int r = 0; r < table->rowCount(); ++r) {
            // After the set-up only Main Box is active, so its name in the current language
            // decides the colour expected.
            const bool active = table->cellText(r, 1) == (lang == QLatin1String("ar") ? QStringLiteral("الصندوق") : QStringLiteral("Main Box"));
            SCOPED_TRACE(table->cellText(r, 1).toStdString());
            // A 7-px dot: some tens of pixels of its colour, none of the other.
            EXPECT_GE(pixelsLike(table, r, 1, active ? CashTexts::kGreen : CashTexts::kRed), 20);
            EXPECT_EQ(pixelsLike(table, r, 1, active ? CashTexts::kRed : CashTexts::kGreen), 0);
        }

        // Earlier requests are dropped so that the count below speaks of this click only.
        dialogs->clear();
        ASSERT_TRUE(window->click(page()->statisticsButton()));
        RealWindow::settle();
        EXPECT_EQ(dialogs->count(), 0) << "no message with lines of text";
        QPointer<QDialog> stats = shownDialog(QStringLiteral("cashStatistics"));
        ASSERT_TRUE(stats);
        window->shot(QStringLiteral("cash_statistics_") + lang);
        const QList<QFrame*> cards = stats->findChildren<QFrame*>(QStringLiteral("cashStatCard"));
        ASSERT_EQ(cards.size(), 3);
        QStringList labels, values;
        for (QFrame* card : cards) {
            EXPECT_TRUE(card->isVisible());
            labels << card->findChild<QLabel*>(QStringLiteral("cashStatLabel"))->text();
            values << card->findChild<QLabel*>(QStringLiteral("cashStatValue"))->text();
        }
        EXPECT_EQ(labels, (QStringList{txt("2137"), txt("2138"), txt("2110")}));
        // One box is active, and the balances add up to 1250.5, shown with two decimals.
        EXPECT_EQ(values.value(1), QStringLiteral("1"));
        EXPECT_EQ(values.value(2), QStringLiteral("1250.50"));
        // Closed before the next language, whose lookup by name could otherwise find this dialog.
        stats->reject();
        RealWindow::settle();
    }
}

}  // namespace
