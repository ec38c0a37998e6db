#include "sales_register/register_fixture.h"
#include "core/functions/app_clock.h"

#include "screen/local_screen/sales_register/local_sales_invoice_view.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/register_page_kit.h"
#include "widget/general/custom_data_table.h"
#include "widget/sales_register/register_lines_section.h"

#include <QPushButton>
#include <QTest>

#include <utility>

namespace {

class SecondWeek : public RegisterPageFixture<RegisterTest, LocalSalesInvoiceView> {};

// An invoice of a closed month: its lines' edit and delete, and the add
// button, are refused with the refusal that names the period, as a sale or
// a delete in that period is; an invoice past its day alone keeps the
// edit window's text.
TEST_F(SecondWeek, AnEditRefusedInAClosedPeriodNamesThePeriod) {
    const qint64 id = sellOk({line(tea, "Tea", 2, 8, "علبة")});
    const QString day = AppClock::today().toString(Qt::ISODate);
    const QDate first(AppClock::today().year(), AppClock::today().month(), 1);
    if (!scalar("SELECT COUNT(*) FROM accounting_periods WHERE ? BETWEEN start_date AND end_date", {day}).toInt())
        run("INSERT INTO accounting_periods (period_name, period_type, start_date, end_date, fiscal_year, period_number, "
            "status) VALUES ('This month', 'monthly', ?, ?, ?, ?, 'open')",
            {first.toString(Qt::ISODate), first.addMonths(1).addDays(-1).toString(Qt::ISODate), first.year(), first.month()});
    run("UPDATE accounting_periods SET status = 'closed' WHERE ? BETWEEN start_date AND end_date", {day});
    const QString name =
        scalar("SELECT period_name FROM accounting_periods WHERE ? BETWEEN start_date AND end_date", {day}).toString();

    auto* v = openView(QStringLiteral("/localSalesInvoiceView"));
    ASSERT_TRUE(v);
    ASSERT_EQ(v->controller()->currentInvoice->id.value_or(0), id);
    RegisterLinesSection* lines = v->linesSection();
    ASSERT_EQ(lines->table()->rowCount(), 1);
    for (int column : {7, 8}) {
        dialogs->clear();
        RealScreens::clickAction(lines->table(), 0, column);
        const QStringList shown = dialogTexts();
        ASSERT_EQ(shown.size(), 1) << column;
        EXPECT_TRUE(shown.first().contains(name)) << shown.first().toStdString();
        EXPECT_FALSE(shown.first().contains(txt("244"))) << shown.first().toStdString();
    }
    dialogs->clear();
    QTest::mouseClick(lines->addButton(), Qt::LeftButton);
    ASSERT_EQ(dialogTexts().size(), 1);
    EXPECT_TRUE(dialogTexts().first().contains(name)) << dialogTexts().first().toStdString();
}

// One roll for a receipt whichever way it is printed: saved as a PDF and
// through the print dialog alike, 58 mm on a "58mm" roll and 72 mm on an
// "80mm" one, so the same receipt wraps the same.
TEST_F(SecondWeek, AReceiptHasOneRollWidthWhicheverWayItIsPrinted) {
    sellOk({line(tea, "Tea", 2, 8, "علبة")});
    prefs().setString("paper_size", "حراري");
    for (const auto& [setting, mm] : {std::pair{"58mm", 58.0}, std::pair{"80mm", 72.0}}) {
        SCOPED_TRACE(setting);
        prefs().setString("thermal_paper_size", setting);
        prefs().setBool("auto_print", false);
        prefs().setBool("printer_configured", false);
        auto* v = openView(QStringLiteral("/localSalesInvoiceView"));
        ASSERT_TRUE(v);
        auto* print = find<QPushButton>(v, "registerPrintInvoice");
        ASSERT_TRUE(print);
        printer->shares.clear();
        printer->dialogs.clear();
        QTest::mouseClick(print, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; })) << dialogTexts().join("\n").toStdString();
        const double saved = PdfText::pageSizePoints(printer->shares.first().pdf).width();

        prefs().setBool("auto_print", true);
        QTest::mouseClick(print, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return printer->dialogs.size() == 1; })) << dialogTexts().join("\n").toStdString();
        const double dialog = printer->dialogs.first().pagePoints.width();
        EXPECT_NEAR(saved, mm * 72 / 25.4, 0.5);
        EXPECT_NEAR(dialog, mm * 72 / 25.4, 0.5);
        RealScreens::settle();
    }
}

}  // namespace
