// A shift's closing keeps its figures in halalas, posts the tax its documents
// carry, and its report tells when it was made.
#include "cashier_closure/closure_fixture.h"

#include "controller/cashier_closure/closure_report_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "core/localization/my_translation.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "screen/local_screen/cashier_closure/local_cashier_closure_report.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"

#include <QLabel>

#include <memory>

namespace {

double postedSide(const QList<PostedLine>& lines, const QString& code, bool debit) {
    double sum = 0;
    for (const PostedLine& l : lines)
        if (l.code == code) sum += debit ? l.debit : l.credit;
    return sum;
}

}  // namespace

class BooksAddUp : public ClosureTest {
protected:
    void TearDown() override {
        window.reset();
        ClosureReportController::resetForTesting();
        ClosureTest::TearDown();
    }
    QString label(const char* name) const {
        auto* l = window->page()->findChild<QLabel*>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("(missing %1)").arg(QLatin1String(name));
    }
    std::unique_ptr<AppWindow> window;
};

// Sales kept by an older version with fractions of a halala: 413.195 taken,
// 413.19 counted. The closing expects 413.20 and is short by 0.01, stored so.
TEST_F(BooksAddUp, ShiftClosingExpectsAndStoresWholeHalalas) {
    sale({.amount = 200.005});
    sale({.amount = 213.19});
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "413.19"), false);
    ASSERT_GE(o.closureId, 1);
    const QVariantMap row = closureRow(o.closureId);
    EXPECT_DOUBLE_EQ(row.value("total_cash_sales").toDouble(), 413.2);
    EXPECT_DOUBLE_EQ(row.value("expected_cash").toDouble(), 413.2);
    EXPECT_DOUBLE_EQ(row.value("cash_difference").toDouble(), -0.01);
    EXPECT_DOUBLE_EQ(row.value("actual_cash").toDouble(), 413.19);
    const ClosureFigures f = ClosureFigures::of(row);
    EXPECT_EQ(ClosureFigures::differenceText(f.difference), "-0.01");
    EXPECT_TRUE(f.shortage());
}

// Deferred posting of sales at 15 % and at 0 %, and returns of each: the
// entries carry the 15.00 and 3.00 of tax the documents hold, not one rate
// spread over everything.
TEST_F(BooksAddUp, MixedRateClosurePostsTheTaxTheDocumentsCarry) {
    deferredPosting();
    linkedBox(0);
    sale({.amount = 115, .taxPercent = 15});
    sale({.amount = 50, .taxPercent = 0});
    returned(QStringLiteral("نقدي"), 23, 7, 5, {}, 15);
    returned(QStringLiteral("نقدي"), 10);
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "132"), true);
    ASSERT_GE(o.closureId, 1);
    ASSERT_TRUE(o.journalError.isEmpty()) << o.journalError.toStdString();

    const QList<PostedLine> cash = linesOfEntry(QStringLiteral("مبيعات نقدية - تقفيل اليومية رقم: "));
    EXPECT_DOUBLE_EQ(postedSide(cash, "1119", true), 165);
    EXPECT_DOUBLE_EQ(postedSide(cash, "2120", false), 15);
    EXPECT_DOUBLE_EQ(postedSide(cash, "4100", false), 150);
    const QList<PostedLine> back = linesOfEntry(QStringLiteral("مرتجعات مبيعات - تقفيل اليومية رقم: "));
    EXPECT_DOUBLE_EQ(postedSide(back, "2120", true), 3);
    EXPECT_DOUBLE_EQ(postedSide(back, "4110", true), 30);
    EXPECT_DOUBLE_EQ(postedSide(back, "1119", false), 33);
    EXPECT_NEAR(scalar("SELECT TOTAL(debit) - TOTAL(credit) FROM journal_entry_lines").toDouble(), 0, 1e-9);
}

// The report shows when the closure was made, in both languages, however
// long after it is drawn again.
TEST_F(BooksAddUp, ClosureReportKeepsItsTimeAcrossALanguageSwitch) {
    sale({.amount = 40});
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "40"), false);
    ASSERT_GE(o.closureId, 1);
    run("UPDATE cashier_closures SET created_at = '2026-03-01T13:02:11.123' WHERE id = ?", {o.closureId});
    ClosureReportController::seed(o.closureId, closureRow(o.closureId));
    prefs().setString("mode", "local");
    prefs().setString("lang", "en");
    window = std::make_unique<AppWindow>();
    window->open(QStringLiteral("/localCashierClosureReport"));
    ASSERT_TRUE(window->page<LocalCashierClosureReport>());
    EXPECT_TRUE(label("closureReportDate").contains("2026-03-01 13:02")) << label("closureReportDate").toStdString();

    QWidget* language = nullptr;
    for (QWidget* b : window->page()->findChildren<QWidget*>(QStringLiteral("languageButton")))
        if (b->isVisible()) language = b;
    ASSERT_TRUE(language);
    dialogs->clear();
    WindowInput::click(language);
    ASSERT_TRUE(waitFor([this] { return dialogs->pending() == 1; }, 3000));
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([] { return MyTranslation::currentLanguage() == QLatin1String("ar"); }, 3000));
    RealScreens::settle();
    ASSERT_TRUE(window->page<LocalCashierClosureReport>());
    EXPECT_TRUE(label("closureReportDate").contains("2026-03-01 13:02")) << label("closureReportDate").toStdString();
}
