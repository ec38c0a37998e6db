/*
 * Stands up the financial reports page in a real window for tests, on top of the data fixture it
 * derives from. SetUp registers a session manager and a print step that only records file names,
 * then signs the administrator in. openReports must run before body or chooseTab are used, because
 * it fills the window and controller pointers they rely on. After that, tests drive the page with
 * clicks and keys and read results from the controller or from the recorded names.
 */
#pragma once

#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "documents/print/print_output.h"
#include "financial_reports/financial_reports_fixture.h"
#include "support/real_window.h"
#include "support/signed_in.h"
#include "widget/financial_reports/financial_reports_page.h"

#include <QComboBox>
#include <QScrollArea>
#include <QStringList>

#include <memory>

// A print step that prints nothing and keeps the name of each file shared.
class SharedReports : public PrintOutput {
public:
    // Drops the bytes and calls done before returning, so a caller sees the outcome within the
    // same call.
    void share(const QByteArray&, const QString& fileName, Done done) override {
        shared.append(fileName);
        if (done) done({});
    }
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done({});
    }
    QStringList shared;
};

// The local shop's financial reports in the program's window, its
// administrator signed in.
class ReportsWindowFixture : public FinancialReportsTest {
protected:
    void SetUp() override {
        FinancialReportsTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this check keeps
        // the rest from running on a half-built fixture.
        if (HasFatalFailure()) return;
        Services::put<SessionManager>(new SessionManager(600), true);
        output = static_cast<SharedReports*>(Services::put<PrintOutput>(new SharedReports, true));
        signInAdministrator(prefs());
    }
    // The window goes first, so its widgets are gone before the base fixture takes down what it
    // set up.
    void TearDown() override {
        window.reset();
        FinancialReportsTest::TearDown();
    }
    // Opens the window on the reports; the page as soon as it stands.
    FinancialReportsPage* openReports() {
        window = std::make_unique<RealWindow>(QSize(1366, 768));
        window->open(QStringLiteral("/localFinancialReportsView"));
        // Looked up again at each opening, after the route has been entered.
        controller = Services::find<FinancialReportsController>();
        return window->page()->findChild<FinancialReportsPage*>();
    }
    QWidget* body(FinancialReportsPage* p) const { return p->tabBody()->widget(); }
    // Picks the tab from its drop-down with the keys.
    bool chooseTab(FinancialReportsPage* p, int tab) {
        auto* combo = p->topBar()->findChild<QComboBox*>(QStringLiteral("_TabDrop"));
        if (!combo) return false;
        window->click(combo);
        RealWindow::settle();
        for (int i = 0; i < 4; ++i) window->key(Qt::Key_Up);
        for (int i = 0; i < tab; ++i) window->key(Qt::Key_Down);
        window->key(Qt::Key_Return);
        return waitFor([&] { return controller->selectedTab() == tab; }, 2000);
    }

    std::unique_ptr<RealWindow> window;
    FinancialReportsController* controller = nullptr;
    SharedReports* output = nullptr;
};
