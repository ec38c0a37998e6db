/*
 * Checks the printed employee report from its figures to the finished PDF. The figures are
 * computed on models in memory; the other tests drive the register's controller over the real
 * database and read the text back from the PDF it produced. A recording print output stands in for
 * the printer and the share step, and it must be installed before printing. Printing ends some
 * time after the call returns, so each test waits before it looks at the result. The outcome told
 * to the user is read from the recorded dialogs.
 */
#include "controller/employees/employees_view_controller.h"
#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "core/localization/my_translation.h"
#include "employees_fixture.h"
#include "documents/employees_print/employees_report.h"
#include "support/pdf_text.h"

#include <QRegularExpression>
#include <QImage>

namespace {

// Adds to the employee fixture what the paper needs: a fixed language, so that titles can be
// compared as text, and a company row for the heading.
class EmployeesReportTest : public EmployeesTest {
protected:
    void SetUp() override {
        EmployeesTest::SetUp();
        setLanguage("en");
        run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, logo) "
            "VALUES ('شركة', 'Shop Co', 'Riyadh', '0111', '', '', 'co@shop.sa', '', '')");
    }
    // Prints the register's list and returns the shared PDF's text.
    QString printed(EmployeesViewControllerImp& c, RecordingPrintOutput* out) {
        // The count from before tells a new PDF from one of an earlier print: if nothing was
        // added, the result is empty instead of the old text.
        const int before = int(out->shares.size());
        c.printEmployeesReport();
        // The controller reports that it is printing until the job is over, whether it succeeded
        // or not, so this wait also ends on a failure.
        EXPECT_TRUE(waitFor([&] { return !c.isPrinting(); }, 20000));
        if (out->shares.size() == before) return {};
        return PdfText::text(out->shares.last().pdf);
    }
};

TEST_F(EmployeesReportTest, FiguresAndRounding) {
    // Day, month and hour are written without a leading zero, the minutes with two digits.
    EXPECT_EQ(EmployeesReport::printDateText(QDateTime(QDate(2025, 3, 5), QTime(9, 7))), "5-3-2025 9:07");
    EXPECT_EQ(EmployeesReport::fileName(1735689600000), "Employees_Report_1735689600000.pdf");

    QList<EmployeeModel> list;
    for (const char* s : {"active", "active", "active", "inactive", "terminated"})
        list.append(EmployeeModel::fromJson({{"employee_status", s}, {"basic_salary", "abc"}}));
    // Only the first employee gets a readable salary; the others keep "abc", which counts as 0.
    list[0].basicSalary = QStringLiteral("1000.0");
    list[0].allowances = {EmployeeAllowanceModel::fromJson({{"allowance_type", "fixed"}, {"allowance_amount", "300.4"}}),
                          EmployeeAllowanceModel::fromJson({{"allowance_type", "percentage"}, {"allowance_amount", "10"}})};
    const EmployeesReport::Figures f = EmployeesReport::figuresOf(list);
    EXPECT_EQ(f.count, 5);
    EXPECT_EQ(f.active, 3);
    EXPECT_EQ(f.notActive, 2);
    // Only the fixed 300.4 is added; the allowance of 10 percent adds nothing to the total.
    EXPECT_NEAR(f.totalAllowances, 300.4, 1e-9);
    // The unreadable salaries still count as employees: 1000 / 5 = 200. The payroll is 1000 +
    // 300.4 = 1300.4.
    EXPECT_NEAR(f.averageBasic, 200, 1e-9);
    EXPECT_NEAR(f.totalPayroll, 1300.4, 1e-9);
}

TEST_F(EmployeesReportTest, PrintsTheShownListWithTheFiltersButNotTheSearch) {
    auto* out = recordPrints();
    const qint64 id = employeeRow("E1", QStringLiteral("عمر"), "Omar", 1000.0, "active", "Sales");
    allowanceRow(id, "housing_allowance", 300.4, "fixed");
    allowanceRow(id, "overtime_allowance", 10.0, "percentage");
    employeeRow("E2", QStringLiteral("علي"), "Ali", 2000.0, "inactive", "HR");
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    // No page opens this controller, so the test starts it itself before any filter is set.
    c.onInit();
    c.filterByDepartment(QStringLiteral("Sales"));
    c.searchController.setText("omar");
    c.searchEmployees("omar");
    const QString text = printed(c, out);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(out->shares.last().fileName.startsWith("Employees_Report_"));
    EXPECT_TRUE(out->shares.last().fileName.endsWith(".pdf"));
    EXPECT_TRUE(text.contains("Department : Sales")) << text.toStdString();
    // Omar's own row may well print his name, so the name alone proves nothing; the word Search
    // beside it would show that the search had been printed.
    EXPECT_FALSE(text.contains("omar", Qt::CaseInsensitive) && text.contains("Search"));
    // No status was chosen, so the line for that filter is left out rather than printed empty.
    EXPECT_FALSE(text.contains("Status :"));
    EXPECT_TRUE(text.contains("E1"));
    EXPECT_FALSE(text.contains("E2"));
    // Amounts keep their two decimals on paper, as on screen.
    EXPECT_TRUE(PdfText::lineWith(text, "E1").contains("300.40")) << PdfText::lineWith(text, "E1").toStdString();
    // The row's total is 1000 + 300.40; the percentage allowance is left out here too.
    EXPECT_TRUE(PdfText::lineWith(text, "E1").contains("1300.40"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
    EXPECT_FALSE(c.isPrinting());
}

TEST_F(EmployeesReportTest, LongListRepeatsTheHeaderAndShowsTheHeadingOnce) {
    auto* out = recordPrints();
    // The codes are padded to three digits, C001 to C120, so that no code is part of another when
    // the text is searched.
    for (int i = 1; i <= 120; ++i) employeeRow(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), "n", "Name", 1000.0);
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    c.printEmployeesReport();
    ASSERT_TRUE(waitFor([&] { return !out->shares.isEmpty(); }, 30000));
    const QByteArray pdf = out->shares.last().pdf;
    const int pages = PdfText::pageCount(pdf);
    ASSERT_GE(pages, 3);
    const QString all = PdfText::text(pdf);
    // One match per page shows that the header is repeated on each sheet, while the column title
    // below is found a single time in the whole document.
    EXPECT_EQ(all.count("Employees Report"), pages);
    EXPECT_EQ(all.count("Shop Co"), pages);
    // The column's title may wrap in its narrow column; it still heads the table once.
    EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\bNumber\\b"))), 1);
    EXPECT_TRUE(all.contains("C120"));
    EXPECT_TRUE(all.contains("C001"));
}

TEST_F(EmployeesReportTest, DialogOutcomesAndAMissingLogo) {
    auto* out = recordPrints();
    run("UPDATE company_info SET logo = '/nowhere/logo.png'");
    employeeRow("E1", "a", "A", 1000.0);
    // With this setting on, the report goes to the print dialog, so the PDFs are found in
    // dialogPrints and not in shares.
    prefs().setBool("auto_print", true);
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    out->dialogAnswer = PrintOutcome::cancel();
    c.printEmployeesReport();
    ASSERT_TRUE(waitFor([&] { return !c.isPrinting(); }));
    ASSERT_EQ(out->dialogPrints.size(), 1);
    // A cancelled dialog is the user's own choice and brings up no message, neither of success nor
    // of failure.
    EXPECT_EQ(dialogs->count(), 0);
    out->dialogAnswer = PrintOutcome{};
    c.printEmployeesReport();
    ASSERT_TRUE(waitFor([&] { return !c.isPrinting(); }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
    // The logo's path leads to no file, yet the report is made and still carries the company's
    // name.
    EXPECT_TRUE(PdfText::text(out->dialogPrints.last().pdf).contains("Shop Co"));
    out->dialogAnswer = PrintOutcome::failure("printer jam");
    c.printEmployeesReport();
    ASSERT_TRUE(waitFor([&] { return !c.isPrinting(); }));
    // A failure is told by its own title and message; the text from the printer is not what the
    // user reads as the message.
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
}

TEST_F(EmployeesReportTest, EmptyListPrintsZeros) {
    auto* out = recordPrints();
    EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
    c.onInit();
    const QString text = printed(c, out);
    EXPECT_TRUE(text.contains("Total Employees"));
    EXPECT_TRUE(PdfText::lineWith(text, "Total Basic Salaries").contains("0"));
    EXPECT_TRUE(text.contains("0.00")) << text.toStdString();
    // Narrow columns wrap their titles onto two lines instead of cutting them.
    const QString titles = PdfText::lineWith(text, "Name in Arabic");
    // A title cut short or broken inside a word would not be found in this line.
    for (const char* whole : {"Status", "Total", "Allowances", "Position", "Department", "Name in Arabic"})
        EXPECT_TRUE(titles.contains(QLatin1String(whole))) << whole << " in " << titles.toStdString();
    // The dot stops at a line end, so the match needs a line break between "Name in" and
    // "English": the title is wrapped.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Name in\\s.*\\n.*English")))) << text.toStdString();
}

}  // namespace
