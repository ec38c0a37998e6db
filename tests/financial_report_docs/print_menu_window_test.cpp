// The financial reports screen as a user meets it: every kind of the print
// menu prints its own document, each ending with the success dialog.

#include "core/functions/app_clock.h"
#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "financial_report_docs/doc_render.h"
#include "financial_reports/financial_reports_fixture.h"
#include "documents/print/print_output.h"
#include "support/real_window.h"
#include "support/signed_in.h"
#include "widget/financial_reports/financial_reports_page.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Completes each request before returning: share records the file name and PDF and reports
// success, while the print dialog reports a cancel. A document sent to the dialog by mistake would
// therefore be missing from the shared list.
class MenuShares : public PrintOutput {
public:
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shared.append({fileName, pdf});
        if (done) done({});
    }
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done({});
    }
    QList<std::pair<QString, QByteArray>> shared;
};

class PrintMenuWindowTest : public FinancialReportsTest {
protected:
    void SetUp() override {
        FinancialReportsTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
        // The registry hands the object back as a PrintOutput, so it is cast to reach the list of
        // shared documents.
        output = static_cast<MenuShares*>(Services::put<PrintOutput>(new MenuShares, true));
        signInAdministrator(prefs());
        prefs().setBool(QStringLiteral("auto_print"), false);
        // Emptied first, so the row inserted next is the only company record the documents can
        // show.
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', '')"));
    }
    void TearDown() override {
        // The window goes while the fixture its pages were opened on still stands.
        window.reset();
        FinancialReportsTest::TearDown();
    }
    std::unique_ptr<RealWindow> window;
    MenuShares* output = nullptr;
};

TEST_F(PrintMenuWindowTest, EveryKindOfThePrintMenuPrintsItsDocument) {
    // Sales of this month, so the sales document has its sample.
    const QDate today = AppClock::today();
    // Sales at 08:00 to 08:29 with amounts from 10 to 39. The first day of the month lies in the
    // current month whatever day the test runs.
    for (int i = 0; i < 30; ++i)
        sale({QDateTime(QDate(today.year(), today.month(), 1), QTime(8, i)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), 10.0 + i});
    window = std::make_unique<RealWindow>(QSize(1366, 768));
    window->open(QStringLiteral("/localFinancialReportsView"));
    auto* controller = Services::find<FinancialReportsController>();
    auto* page = window->page()->findChild<FinancialReportsPage*>();
    ASSERT_TRUE(controller && page);
    // Loading begun by opening the page is waited out first, so the second wait concerns
    // loadCompleteReports alone.
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 15000));
    controller->loadCompleteReports();
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 15000));

    auto* print = page->topBar()->findChild<QPushButton*>(QStringLiteral("_PrintBtn"));
    ASSERT_TRUE(print);
    const QStringList kinds = {"profit_loss", "sales", "purchases", "expenses", "salaries", "cash_flow", "inventory",
                               "top_selling", "customers", "suppliers", "returns", "tax", "employee_performance"};
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        // The menu closes once an entry is chosen, so it is opened again for each kind.
        ASSERT_TRUE(window->click(print));
        QMenu* menu = page->printMenu();
        ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }, 2000));
        QAction* entry = nullptr;
        // Entries are found by their data, not their text, so the interface language plays no
        // part.
        for (QAction* a : menu->actions())
            if (a->data().toString() == kind) entry = a;
        ASSERT_TRUE(entry);
        // Cleared for each kind, so the message read after printing cannot be the previous kind's.
        dialogs->clear();
        // The spy has to exist before the click, or an early signal would be missed.
        QSignalSpy printed(controller, &FinancialReportsController::printFinished);
        // The overlay is up once printing starts, before the document is laid out.
        bool overlaySeen = false;
        // The overlay is gone again by the end of the print, so it is looked at on each change
        // while printing runs, and one sighting is remembered.
        const QMetaObject::Connection watch = QObject::connect(controller, &FinancialReportsController::changed, page, [&] {
            if (controller->isPrinting()) overlaySeen = overlaySeen || page->printingOverlay()->isVisible();
        });
        ASSERT_TRUE(window->click(menu, menu->actionGeometry(entry).center()));
        ASSERT_TRUE(waitFor([&] { return printed.count() == 1; }, 15000));
        // The lambda writes to overlaySeen, which lives for this turn only. Left connected, it
        // would write to a dead variable during the next print.
        QObject::disconnect(watch);
        EXPECT_TRUE(printed.first().first().toBool());
        EXPECT_TRUE(overlaySeen);
        EXPECT_FALSE(page->printingOverlay()->isVisible());
        // Fatal, because last() may not be called on an empty list.
        ASSERT_FALSE(output->shared.isEmpty());
        // The underscores on both sides keep the match to the whole kind, as in _sales_.
        EXPECT_TRUE(output->shared.last().first.contains(QLatin1Char('_') + kind + QLatin1Char('_')));
        EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
        const QString text = DocRender::fold(PdfText::text(output->shared.last().second));
        // Both sides are folded alike; otherwise a difference in blanks or harakat could let an
        // unwanted text go unnoticed.
        EXPECT_FALSE(text.contains(DocRender::fold(txt("1014")))) << text.toStdString();
        // Thirty sales were made above, so the line for a list without data must be absent here.
        // The other kinds have no such sample.
        if (kind == QLatin1String("sales")) {
            EXPECT_FALSE(text.contains(DocRender::fold(txt("1027")))) << text.toStdString();
        }
    }
    // Thirteen kinds, thirteen documents: a kind that shared twice would show up here.
    EXPECT_EQ(output->shared.size(), kinds.size());
}

}  // namespace
