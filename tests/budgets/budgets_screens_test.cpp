/*
 * Tests the budget list, analysis and entry pages and the printed report, from stored rows or
 * server replies to the text on screen and on paper. A page test writes its rows, calls
 * openScreens to set the mode and swap the recording navigator for the real one, goes to a route,
 * lets events settle and then reads the current page. Reports end in a recorder that stands in for
 * the print output, and their PDF text is compared with the expected figures. The online tests
 * start the loopback server before the page or controller that reads from it.
 */
#include "data/data_source/remote/budgets/online_budgets_store.h"
#include "core/functions/app_clock.h"
#include "budgets_fixture.h"
#include "controller/budgets/budget_analysis_controller.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "core/services/service_registry.h"
#include "dynamic_currency_image/country_currency.h"
#include "documents/budget_print/budget_report_document.h"
#include "documents/budget_print/budget_report_print.h"
#include "documents/print/print_output.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_budgets/local_budget_analysis.h"
#include "screen/local_screen/local_budgets/local_budgets_add.h"
#include "screen/local_screen/local_budgets/local_budgets_view.h"
#include "screen/online_screen/online_budgets/online_budgets_view.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/budgets/budget_analysis_page.h"
#include "widget/budgets/budget_form_page.h"
#include "widget/budgets/budget_lines_model.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/budgets/budgets_list_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/handling_data_view.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Keeps every shared document.
class BudgetShareRecorder : public PrintOutput {
public:
    // Calls done at once with a default outcome, so the print flow can finish inside the test. A
    // caller may pass no callback, hence the check.
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        pdfs.append(pdf);
        names.append(fileName);
        if (done) done({});
    }
    // Answers as cancelled and stores nothing, so a document in pdfs proves that the report took
    // the share path.
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return {}; }
    // Reports a failure and keeps no document, so a report sent this way would leave pdfs short.
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done(PrintOutcome::failure(QStringLiteral("no printer")));
    }
    // Filled together with names: the same index in both is the same document, until a test clears
    // one of them.
    QList<QByteArray> pdfs;
    QStringList names;
};

// Adds the print recorder, company rows for the report and real pages made on demand. The screens
// pointer is null until openScreens, so tests of the controller or the report alone run with no
// pages.
class BudgetsScreensTest : public BudgetsTest {
protected:
    void SetUp() override {
        BudgetsTest::SetUp();
        recorder = static_cast<BudgetShareRecorder*>(Services::put<PrintOutput>(new BudgetShareRecorder, true));
    }
    void TearDown() override {
        // The pages go first, before the base class takes down the services and data under them.
        screens.reset();
        BudgetsTest::TearDown();
    }
    // The mode is stored before the screens are built. The recording navigator then leaves the
    // registry so that the real one handles the routes; a route argument kept in nav has to be
    // copied before this call.
    void openScreens(bool online) {
        prefs().setString(QStringLiteral("mode"), online ? QStringLiteral("online") : QStringLiteral("local"));
        Services::remove<Navigator>(true);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // Gives null when the current page is of another type, so tests assert on it before going
    // further.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // NAVO_SHOTS=1 keeps a picture of the page in /tmp/kit_shots/.
    static void shot(QWidget* w, const QString& name) {
        if (qEnvironmentVariableIntValue("NAVO_SHOTS") != 1 || !w) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        // window() is the top-level widget, so the picture holds the frame around the page as
        // well.
        w->window()->grab().save(QStringLiteral("/tmp/kit_shots/%1.png").arg(name));
    }
    // Both cases store a logo path. Without a logo the path names a file that was not created, so
    // the report meets an unreadable file and not a blank path.
    void companyWithLogo(bool withLogo) {
        QString path = tempPath() + QStringLiteral("/missing.png");
        if (withLogo) {
            path = tempPath() + QStringLiteral("/logo.png");
            QImage img(16, 16, QImage::Format_RGB32);
            // A new QImage has undefined pixels until it is filled.
            img.fill(Qt::blue);
            ASSERT_TRUE(img.save(path, "PNG"));
        }
        // Existing rows go first, so the company inserted below is the sole one.
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', ?)"),
            {path});
    }
    std::unique_ptr<RealScreens> screens;
    BudgetShareRecorder* recorder = nullptr;
};

TEST_F(BudgetsScreensTest, ListOffersActionsByStatusAndOpensTheAnalysis) {
    // The year comes from the clock because the year list is built around today: five entries, the
    // first two years back, the current one selected.
    const int year = AppClock::today().year();
    const qint64 draft = budget(QStringLiteral("monthly"), year, QStringLiteral("draft"), QStringLiteral("التشغيل"));
    budget(QStringLiteral("monthly"), year, QStringLiteral("approved"));
    // One line has a budget of 200 and the other a budget of 0, so the ratio is also tested where
    // there is nothing to divide by.
    line(draft, "4100", QStringLiteral("%1-01").arg(year), 200);
    line(draft, "4200", QStringLiteral("%1-01").arg(year), 0);
    // Writes the actual straight into both lines, with no journal entries: 150 against 200 and 150
    // against 0.
    run(QStringLiteral("UPDATE budget_lines SET actual_amount = 150"));
    prefs().setString(QStringLiteral("selected_country"), CountryCurrency::defaultRecord().toJsonText());
    openScreens(false);
    screens->nav()->offAllNamed(QStringLiteral("/local-budgets-view"));
    // The page is built and filled while events run, so reading it before settling could find it
    // unfinished.
    RealScreens::settle();
    ASSERT_TRUE(page<LocalBudgetsView>());
    BudgetsListPage* list = page<LocalBudgetsView>()->page();
    QComboBox* years = list->yearCombo();
    ASSERT_EQ(years->count(), 5);
    EXPECT_EQ(years->itemText(0), QString::number(year - 2));
    EXPECT_EQ(years->currentText(), QString::number(year));
    ASSERT_EQ(list->table()->rowCount(), 2);
    // Newest first: the approved one offers Analysis alone.
    EXPECT_EQ(list->table()->rowAt(0)->cells[BudgetsListPage::Actions].actions.size(), 1);
    // Row 1 is the draft. The reference points into the table's own row, so it is read here,
    // before the year changes below reload the list.
    const QList<TableAction>& actions = list->table()->rowAt(1)->cells[BudgetsListPage::Actions].actions;
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0].text, QStringLiteral("اعتماد"));
    EXPECT_EQ(actions[3].toolTip, QStringLiteral("حذف"));
    EXPECT_EQ(list->table()->cellText(1, BudgetsListPage::Status), QStringLiteral("مسودة"));
    shot(list, QStringLiteral("budgets_list"));

    // Another year: empty, the bar still there.
    WindowInput::pick(years, year - 1);
    RealScreens::settle();
    EXPECT_EQ(list->dataView()->layer(), HandlingDataView::Layer::Empty);
    // Back to the year with budgets, because the click below needs the draft's row again.
    WindowInput::pick(years, year);
    RealScreens::settle();
    ASSERT_EQ(list->table()->rowCount(), 2);

    // Action 1 of the draft opens its analysis; 0 is approval and 3 is deletion.
    RealScreens::clickAction(list->table(), 1, BudgetsListPage::Actions, 1);
    RealScreens::settle();
    ASSERT_TRUE(page<LocalBudgetAnalysis>());
    BudgetAnalysisPage* a = page<LocalBudgetAnalysis>()->page();
    EXPECT_EQ(a->nameChip()->text(), QStringLiteral("التشغيل"));
    EXPECT_EQ(a->periodCombo()->count(), 12);
    // The page opens on January, the month both lines were stored under.
    EXPECT_EQ(a->periodCombo()->currentText(), QStringLiteral("%1-01").arg(year));
    CustomDataTable* t = a->table();
    ASSERT_EQ(t->rowCount(), 2);
    // Variance is actual minus budgeted: 150 - 200 = -50, shown with a down arrow in red, and -50
    // / 200 gives -25.0%.
    EXPECT_EQ(t->cellText(0, BudgetAnalysisPage::Variance), QStringLiteral("▼ -50.00"));
    EXPECT_EQ(t->rowAt(0)->cells[BudgetAnalysisPage::Variance].foreground, QColor(0xC0392B));
    EXPECT_EQ(t->cellText(0, BudgetAnalysisPage::Ratio), QStringLiteral("-25.0%"));
    // 150 - 0 = 150, an up arrow in green. With a budget of 0 the ratio is shown as 0.0% in place
    // of a division by zero.
    EXPECT_EQ(t->cellText(1, BudgetAnalysisPage::Variance), QStringLiteral("▲ 150.00"));
    EXPECT_EQ(t->rowAt(1)->cells[BudgetAnalysisPage::Variance].foreground, QColor(0x3D6B2A));
    EXPECT_EQ(t->cellText(1, BudgetAnalysisPage::Ratio), QStringLiteral("0.0%"));
    EXPECT_EQ(t->cellText(0, BudgetAnalysisPage::Center), QStringLiteral("—"));
    // The totals add both rows: budgeted 200 + 0 = 200, actual 150 + 150 = 300, variance 100. The
    // ratio is 100 / 200 = 50.0%, worked out from the sums; averaging the rows' -25% and 0% would
    // give -12.5%.
    EXPECT_EQ(a->totalLabel(0)->text(), QStringLiteral("200.00"));
    EXPECT_EQ(a->totalLabel(2)->text(), QStringLiteral("100.00"));
    EXPECT_EQ(a->totalLabel(3)->text(), QStringLiteral("50.0%"));
    shot(a, QStringLiteral("budget_analysis"));

    // Another month: no lines.
    WindowInput::pick(a->periodCombo(), QStringLiteral("%1-02").arg(year));
    RealScreens::settle();
    // The view's empty-state picture and "No data available" over the
    // page's own "No budget lines" and its icon.
    EXPECT_EQ(a->dataView()->layer(), HandlingDataView::Layer::Empty);
    // Found by object name, so renaming the label in the page breaks this lookup.
    QLabel* noLines = a->findChild<QLabel*>(QStringLiteral("budgetNoLines"));
    ASSERT_NE(noLines, nullptr);
    EXPECT_TRUE(noLines->isVisible());
    QLabel* noLinesIcon = a->findChild<QLabel*>(QStringLiteral("budgetNoLinesIcon"));
    ASSERT_NE(noLinesIcon, nullptr);
    EXPECT_FALSE(noLinesIcon->pixmap().isNull());
    shot(a, QStringLiteral("budget_analysis_no_lines"));
    // With no lines the budgeted sum is 0, and the total ratio falls back to 0.0% as a single
    // row's does.
    EXPECT_EQ(a->totalLabel(3)->text(), QStringLiteral("0.0%"));

    // Printing without a logo prints all the same, the logo's place empty;
    // the button comes back.
    companyWithLogo(false);
    // Earlier dialogs are cleared so that the count of 0 below speaks of this print alone.
    dialogs->clear();
    WindowInput::click(a->printButton());
    // The PDF arrives after the click has returned, so the test waits for it, with a longer limit
    // than the default.
    ASSERT_TRUE(waitFor([&] { return recorder->pdfs.size() == 1; }, 8000));
    EXPECT_EQ(dialogs->count(), 0) << lastMessage().toStdString();
    EXPECT_TRUE(waitFor([&] { return a->printButton()->isVisible(); }));
}

// Each row shows its account's code and name and its center's name, as the
// period's read names them, in the order of the codes.
TEST_F(BudgetsScreensTest, AnalysisRowsShowAccountAndCenterByCode) {
    // The lines are stored with 5300 before 4100, so the expected order cannot come from
    // insertion. The 999 line belongs to April and must stay out of both the March rows and their
    // total.
    const qint64 b = budget(QStringLiteral("monthly"));
    line(b, "5300", "2026-03", 100, centerId(QStringLiteral("CC-101")));
    line(b, "4100", "2026-03", 250.5);
    line(b, "4200", "2026-04", 999);
    openWith(b);
    // Copied now, since openScreens removes the recording navigator that holds it.
    const QVariant args = nav->args;
    openScreens(false);
    screens->nav()->offAllNamed(QStringLiteral("/local-budget-analysis"), args);
    RealScreens::settle();
    ASSERT_TRUE(page<LocalBudgetAnalysis>());
    BudgetAnalysisPage* a = page<LocalBudgetAnalysis>()->page();
    // Picked by hand because a monthly budget opens on January, where this one has no lines.
    WindowInput::pick(a->periodCombo(), QStringLiteral("2026-03"));
    RealScreens::settle();
    CustomDataTable* t = a->table();
    ASSERT_EQ(t->rowCount(), 2);
    // Each inner list follows the order of the columns array below: code, account, center,
    // budgeted. Change the two together. A line without a center shows a dash.
    const QStringList shown[] = {{"4100", "إيرادات المبيعات", "—", "250.50"}, {"5300", "مصروفات الإيجار", "الإدارة العامة", "100.00"}};
    for (int r = 0; r < 2; ++r) {
        const int columns[] = {BudgetAnalysisPage::Code, BudgetAnalysisPage::Account, BudgetAnalysisPage::Center,
                               BudgetAnalysisPage::Budgeted};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t->cellText(r, columns[i]), shown[r][i]) << r << " " << i;
    }
    // 100 + 250.5 = 350.50; had the April line been counted, the sum would be 1349.50.
    EXPECT_EQ(a->totalLabel(0)->text(), QStringLiteral("350.50"));
}

// The printed report's rows are the lines the analysis shows, read once from
// the period's stored lines: each account's code, center and figures on the
// row of its name (the paper's "-" where the screen shows "—").
TEST_F(BudgetsScreensTest, ThePrintedReportCarriesTheLinesTheAnalysisShows) {
    companyWithLogo(true);
    const qint64 b = budget(QStringLiteral("monthly"));
    line(b, "5300", "2026-03", 100, centerId(QStringLiteral("CC-101")));
    line(b, "4100", "2026-03", 250.5);
    // A posted sale inside March: 80.25 debited to 1111 and credited to 4100. It gives the 4100
    // line an actual, while 5300 has no entry.
    entry("2026-03-10", {{"1111", 80.25, 0}, {"4100", 0, 80.25}});
    openWith(b);
    const QVariant args = nav->args;
    openScreens(false);
    screens->nav()->offAllNamed(QStringLiteral("/local-budget-analysis"), args);
    ASSERT_TRUE(waitFor([&] { return page<LocalBudgetAnalysis>() != nullptr; }));
    BudgetAnalysisPage* a = page<LocalBudgetAnalysis>()->page();
    WindowInput::pick(a->periodCombo(), QStringLiteral("2026-03"));
    CustomDataTable* t = a->table();
    ASSERT_TRUE(waitFor([&] { return t->rowCount() == 2; }));
    WindowInput::click(a->updateButton());
    // There are two rows before and after the update, so the row count alone would not show that
    // it had finished. The wait is on the 80.25 in the actual cell of row 0, which is 4100.
    ASSERT_TRUE(waitFor([&] { return t->rowCount() == 2 && t->cellText(0, BudgetAnalysisPage::Actual) == QStringLiteral("80.25"); }));
    WindowInput::click(a->printButton());
    ASSERT_TRUE(waitFor([&] { return recorder->pdfs.size() == 1; }, 8000)) << lastMessage().toStdString();
    const QString text = PdfText::text(recorder->pdfs[0]);
    // The figures are compared line by line, because a number found somewhere in the document
    // would not prove that it stands beside its own account.
    const QStringList paperLines = text.split(QLatin1Char('\n'));
    for (int r = 0; r < 2; ++r) {
        // A long center wraps onto the lines around its row.
        const QString name = t->cellText(r, BudgetAnalysisPage::Account);
        const qsizetype at = paperLines.indexOf(PdfText::lineWith(text, name));
        // indexOf gives -1 when the name is not on paper, and the index is used right below, so
        // the test stops here in that case.
        ASSERT_GE(at, 0) << name.toStdString();
        const QString row = paperLines.mid(qMax<qsizetype>(0, at - 1), 3).join(QLatin1Char('\n'));
        const QString center = t->cellText(r, BudgetAnalysisPage::Center);
        // Code, budgeted and actual must share the line of the name; the wider window serves the
        // center alone.
        EXPECT_TRUE(paperLines[at].contains(t->cellText(r, BudgetAnalysisPage::Code))) << r;
        EXPECT_TRUE(paperLines[at].contains(t->cellText(r, BudgetAnalysisPage::Budgeted))) << r;
        EXPECT_TRUE(paperLines[at].contains(t->cellText(r, BudgetAnalysisPage::Actual))) << r;
        // The paper's dash is searched with a space on both sides, so the minus sign of a negative
        // figure such as -170.25 does not count as one.
        if (center == QStringLiteral("—"))
            EXPECT_TRUE(paperLines[at].contains(QStringLiteral(" - "))) << r;
        else
            for (const QString& word : center.split(QLatin1Char(' ')))
                EXPECT_TRUE(row.contains(word)) << r << " " << word.toStdString() << " in " << row.toStdString();
    }
}

// Goes through the list's own add button instead of straight to the form's route, so the list lies
// under the form and saving has a page to return to.
TEST_F(BudgetsScreensTest, EntryFormAddsLinesAndReturnsToTheList) {
    openScreens(false);
    screens->nav()->offAllNamed(QStringLiteral("/local-budgets-view"));
    RealScreens::settle();
    WindowInput::click(page<LocalBudgetsView>()->page()->addButton());
    RealScreens::settle();
    ASSERT_TRUE(page<LocalBudgetsAdd>());
    BudgetFormPage* form = page<LocalBudgetsAdd>()->page();
    EXPECT_TRUE(form->emptyLines()->isVisible());
    WindowInput::click(form->addLineButton());
    RealScreens::settle();
    BudgetLinesModel* lines = form->linesModel();
    QTableView* table = form->linesTable();
    ASSERT_EQ(lines->rowCount(), 1);
    // The notice for a form without lines disappears with the first line. That line starts as
    // number 1, in January of the current year, with an amount of 0.0.
    EXPECT_FALSE(form->emptyLines()->isVisible());
    EXPECT_EQ(lines->index(0, BudgetLinesModel::Number).data().toInt(), 1);
    EXPECT_EQ(lines->index(0, BudgetLinesModel::Period).data().toString(),
              QString::number(AppClock::today().year()) + QStringLiteral("-01"));
    EXPECT_EQ(lines->index(0, BudgetLinesModel::Amount).data().toString(), QStringLiteral("0.0"));
    // Clicks a cell as a user would. It is scrolled into view first, because a cell outside the
    // visible part cannot be hit, and visualRect is relative to the viewport, so the click goes to
    // the viewport and not to the table.
    const auto tapCell = [table](int row, int column) {
        const QModelIndex i = table->model()->index(row, column);
        table->scrollTo(i);
        WindowInput::click(table->viewport(), table->visualRect(i).center());
        RealScreens::settle();
    };
    // A second line, removed again by its bin; the sole line stays.
    WindowInput::click(form->addLineButton());
    RealScreens::settle();
    ASSERT_EQ(lines->rowCount(), 2);
    tapCell(1, BudgetLinesModel::Remove);
    ASSERT_EQ(lines->rowCount(), 1);
    // The same bin on the last remaining line does nothing, so the form does not fall back to no
    // lines.
    tapCell(0, BudgetLinesModel::Remove);
    ASSERT_EQ(lines->rowCount(), 1);

    // A blank name is marked and nothing is written.
    WindowInput::click(form->saveButton());
    RealScreens::settle();
    EXPECT_EQ(form->nameField()->errorText(), QStringLiteral("مطلوب"));
    EXPECT_EQ(countOf("budgets"), 0);

    WindowInput::typeInto(form->nameField()->lineEdit(), QStringLiteral("Plan"));
    tapCell(0, BudgetLinesModel::Account);
    // The picker exists as a child of the viewport once its cell is being edited, so it can be
    // looked up only after the tap.
    auto* account = table->viewport()->findChild<QComboBox*>(QStringLiteral("budgetLineAccount"));
    ASSERT_TRUE(account);
    // Picks by the account id held as the item's data, so the test does not depend on how the list
    // words its entries.
    ASSERT_TRUE(WindowInput::pick(account, accountId("5300")));
    RealScreens::settle();
    EXPECT_TRUE(lines->index(0, BudgetLinesModel::Account).data().toString().startsWith(QStringLiteral("5300 - ")));
    shot(form, QStringLiteral("budget_form"));
    tapCell(0, BudgetLinesModel::Amount);
    auto* amount = table->viewport()->findChild<QLineEdit*>(QStringLiteral("budgetLineAmount"));
    ASSERT_TRUE(amount);
    // Selects the present 0.0 so that 250 replaces it; typing without this would add to the old
    // text.
    WindowInput::key(amount, Qt::Key_A, Qt::ControlModifier);
    WindowInput::type(amount, QStringLiteral("250"));
    RealScreens::settle();
    // No Enter is sent after the amount. The 250 read from the database below shows that typed
    // text reaches the line even so.
    WindowInput::click(form->saveButton());
    RealScreens::settle();
    ASSERT_EQ(countOf("budgets"), 1);
    EXPECT_DOUBLE_EQ(scalar("SELECT budgeted_amount FROM budget_lines").toDouble(), 250);
    // One route on the stack means that saving closed the form and went back to the existing list,
    // without opening a second one.
    EXPECT_EQ(screens->nav()->stack(), QStringList{"/local-budgets-view"});
    ASSERT_TRUE(page<LocalBudgetsView>());
    // The list was opened while the table was empty, so one row here shows that it was read again
    // on return.
    EXPECT_EQ(page<LocalBudgetsView>()->page()->table()->rowCount(), 1);
}

TEST_F(BudgetsScreensTest, OnlineListShowsASuccessfulEmptyReplyWithoutTheOverlay) {
    startServer();
    // A success status with no rows is a different answer from the empty status used further down,
    // and the page treats the two differently.
    server->replyJson("/budgets/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
    openScreens(true);
    screens->nav()->offAllNamed(QStringLiteral("/online-budgets-view"));
    // page() is tested first because it gives null until the route has opened. The request then
    // has to end in success before the layer is read.
    ASSERT_TRUE(waitFor([&] {
        return page<OnlineBudgetsView>() && page<OnlineBudgetsView>()->page()->dataView()->statusRequest() == StatusRequest::success;
    }));
    BudgetsListPage* list = page<OnlineBudgetsView>()->page();
    // Success with no rows leaves a bare table with no layer over it.
    EXPECT_EQ(list->dataView()->layer(), HandlingDataView::Layer::None);
    EXPECT_EQ(list->table()->rowCount(), 0);
    ASSERT_TRUE(list->branchFilter());
    EXPECT_TRUE(waitFor([&] { return list->branchFilter()->isVisible(); }));
    // The reply is swapped and the list asked again: this time the status says empty, and the
    // empty layer covers the table.
    server->replyJson("/budgets/view.php", {{"status", "empty"}});
    WindowInput::click(list->refreshButton());
    ASSERT_TRUE(waitFor([&] { return list->dataView()->layer() == HandlingDataView::Layer::Empty; }));
    // The branch sent is the 3 that startServer gives the signed-in user. last() takes the newest
    // request, the one made by the refresh.
    EXPECT_EQ(requestsTo(QStringLiteral("/budgets/view.php")).last().form.value("branch_id"), QStringLiteral("3"));
}

TEST_F(BudgetsScreensTest, ReportPrintsSummaryAndLines) {
    companyWithLogo(true);
    // Made by hand, with no database: one line without a budget or center, one with both.
    const QList<BudgetAnalysisLine> lines{
        {.accountCode = "4100", .accountName = "Sales", .costCenterName = std::nullopt, .budgetedAmount = 0, .actualAmount = 50},
        {.accountCode = "5300", .accountName = "Rent", .costCenterName = "Admin", .budgetedAmount = 100, .actualAmount = 80}};
    // The totals are handed over ready-made and have to be kept in step with the lines: 0 + 100 =
    // 100 budgeted, 50 + 80 = 130 actual, 130 - 100 = 30 variance, 30 / 100 = 30%.
    const BudgetTotals totals{.budgeted = 100.0, .actual = 130.0, .variance = 30.0, .variancePercentage = 30.0};
    // The name is left unset, so the heading falls back to the general words for an estimated
    // budget.
    BudgetModel budget;
    budget.start_date = QStringLiteral("2026-01-01");
    budget.end_date = QStringLiteral("2026-12-31");
    // Set before printing, since the texts looked for below are the English ones.
    setLanguage(QStringLiteral("en"));
    bool done = false;
    BudgetReportPrint::printLocal(budget, lines, QStringLiteral("2026-03"), totals, [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_EQ(recorder->pdfs.size(), 1) << lastMessage().toStdString();
    // The file is named after today's date, not after the budget's period.
    EXPECT_EQ(recorder->names[0], QStringLiteral("budget_") + AppClock::today().toString("yyyy-MM-dd") + ".pdf");
    const QString text = PdfText::text(recorder->pdfs[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Estimated Budget - 2026-03"))) << text.toStdString();
    // 50.00 and 0.0% come from Sales (50 against 0), -20.00 and -20.0% from Rent (80 against 100),
    // 130.00 and 30.0% from the totals.
    for (const char* s : {"50.00", "0.0%", "-20.00", "-20.0%", "130.00", "30.0%", "Admin", "Total", "2026-12-31"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s;
    // Sales has no center, so its own line must hold the dash between spaces.
    EXPECT_TRUE(PdfText::lineWith(text, QStringLiteral("Sales")).contains(QStringLiteral(" - ")));

    // No lines: the heading and the total rows only.
    recorder->pdfs.clear();
    // Lowered again, or the wait below would end at once on the first print's result.
    done = false;
    BudgetReportPrint::printLocal(budget, {}, QStringLiteral("2026-03"), {}, [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_EQ(recorder->pdfs.size(), 1);
    const QString empty = PdfText::text(recorder->pdfs[0]);
    EXPECT_TRUE(empty.contains(QStringLiteral("Total")));
    EXPECT_FALSE(empty.contains(QStringLiteral("Sales")));

    setLanguage(QStringLiteral("ar"));
    // Without a name or a branch the title is the general words and the period.
    EXPECT_EQ(BudgetReportDocument::title(budget, QStringLiteral("2026-03"), false, std::nullopt),
              QStringLiteral("الموازنة التقديرية - 2026-03"));
    BudgetModel named;
    named.budget_name = QStringLiteral("خطة");
    // With a name and a branch there are three parts: the name, the period, then the branch after
    // the word for branch.
    EXPECT_EQ(BudgetReportDocument::title(named, QStringLiteral("2026"), true, QStringLiteral("الرياض")),
              QStringLiteral("خطة - 2026 - فرع الرياض"));
    EXPECT_EQ(BudgetReportPrint::failureText(true, QStringLiteral("x")), QStringLiteral("فشل طباعة الموازنة: x"));
}

// Works on the controller without pages: the recording navigator is still registered and supplies
// the budget, and the controller gets a store that talks to the loopback server.
TEST_F(BudgetsScreensTest, OnlineReportNamesTheBranchAndNeedsTheServersLogo) {
    startServer();
    // Done at the start and again at the end, so that nothing the helper holds passes between this
    // test and others.
    OnlineAdvancedPrintHelper::reset();
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    // The image is encoded in memory. QImage::save needs the buffer open for writing, and png then
    // holds the bytes the server sends.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"},
                                                                              {"name_en", "Oasis"}, {"logo", "l.png"}}}}});
    // The path ends in the file name from the company reply above, l.png; the two must match for
    // the logo to be found.
    server->replyRaw(QStringLiteral("/upload/logo/l.png"), png, 200, "image/png");
    // One line of 80 against 100, with totals that agree: variance -20, which is -20%.
    server->replyJson("/budgets/vs_actual.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"lines", QJsonArray{QJsonObject{{"account_code", "4100"}, {"account_name", "Sales"},
                                                                             {"budgeted_amount", 100}, {"actual_amount", 80}}}},
                                            {"totals", QJsonObject{{"total_budgeted", 100}, {"total_actual", 80},
                                                                   {"total_variance", -20}, {"total_variance_percentage", -20}}}}}});
    // Branch 3 is the one startServer's branch reply names, and that name has to appear on the
    // printed report.
    prefs().setString(QStringLiteral("branch_id"), QStringLiteral("3"));
    // Set before onInit, which starts the controller that reads it. The row is turned into the
    // model's own form first, as openWith does for stored budgets.
    nav->args = QVariantMap{{"budget", BudgetModel::fromJson(onlineBudget(5, "approved", "annual").toVariantMap()).toJson()}};
    BudgetAnalysisControllerImp c{std::make_unique<OnlineBudgetsStore>()};
    c.onInit();
    // The report prints what the controller has loaded, so the reply must have arrived before the
    // first press.
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    c.printReport();
    EXPECT_TRUE(c.isPrinting());
    c.printReport();  // a second press while printing does nothing
    // Waiting for the printing state to end, not for the first document, gives a wrongly accepted
    // second press the chance to show up in the count of 1.
    ASSERT_TRUE(waitFor([&] { return !c.isPrinting(); }, 8000));
    ASSERT_EQ(recorder->pdfs.size(), 1) << lastMessage().toStdString();
    const QString text = PdfText::text(recorder->pdfs[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("الرياض"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-20.00")));

    // The logo gone: printed all the same, with no failure.
    server->replyStatus(QStringLiteral("/upload/logo/l.png"), 404);
    dialogs->clear();
    c.printReport();
    // The recorder was not cleared, so the second document brings the count to 2.
    ASSERT_TRUE(waitFor([&] { return !c.isPrinting() && recorder->pdfs.size() == 2; }, 8000));
    EXPECT_EQ(dialogs->count(), 0) << lastMessage().toStdString();
    OnlineAdvancedPrintHelper::reset();
}

}  // namespace
