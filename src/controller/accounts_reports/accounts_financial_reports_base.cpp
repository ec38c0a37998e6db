/*
 * Holds what the accounting statement screens have in common: resetting the period, the trial
 * balance's search and type filter, and the printing of four documents. Each print method copies
 * its figures into a body builder and passes it to runPrint, which marks the document as printing
 * and calls the subclass's _generateAndPrintReport. The outcome callback clears that mark, so a
 * subclass has to call it on failure as well as on success. Loading is left to the subclass
 * through _loadAll.
 */
#include "controller/accounts_reports/accounts_financial_reports_base.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "documents/report_docs/accounts_statements_document.h"

#include <QDate>
#include <QPointer>

// Search and type are reset before clearDates(), which starts the load, so the new figures meet
// cleared filters.
void AccountsFinancialReportsBase::onRevisit() {
    m_trialSearch.clear();
    m_trialTypeFilter = QStringLiteral("all");
    clearDates();
}

// The dates are set first because the loads read their period from them.
void AccountsFinancialReportsBase::clearDates() {
    m_dates.initDates();
    _loadAll();
}

// No load is started. filteredTrialBalance() works the rows out from m_trial on each call, so
// telling the listeners is enough.
void AccountsFinancialReportsBase::setTrialSearch(const QString& text) {
    m_trialSearch = text;
    notify();
}

void AccountsFinancialReportsBase::setTrialTypeFilter(const QString& type) {
    m_trialTypeFilter = type;
    notify();
}

// An unchanged key emits nothing; an empty key means that no document is being made.
void AccountsFinancialReportsBase::setPrintingReport(const QString& key) {
    if (m_printingReport == key) return;
    m_printingReport = key;
    Q_EMIT printingReportChanged(key);
}

// The figures, label and language are captured by value. The document may be built after this
// method returns, and a reload or language change in between must not alter it.
void AccountsFinancialReportsBase::printTrialBalance() {
    const TrialBalanceRecord figures = TrialBalanceRecord::of(m_trial);
    const QString total = trialTotalLabel();
    const bool arabic = Print::isArabic();
    runPrint({"trial_balance", "trial_balance_", QStringLiteral("ميزان المراجعة"), QStringLiteral("فشل طباعة ميزان المراجعة: "),
              QStringLiteral("Failed to print trial balance: "), QStringLiteral("❌ خطأ في طباعة ميزان المراجعة: ")},
             [figures, total, arabic](const Print::PrintFont& font) {
                 return AccountsStatementsDocument::trialBalance(figures, total, arabic, font);
             },
             {startDate(), endDate()});
}

// Uses the figures as loaded and does not ask for them again; the period in the header is read
// from the date fields now.
void AccountsFinancialReportsBase::printIncomeStatement() {
    const IncomeStatementRecord figures = IncomeStatementRecord::of(m_income);
    const bool arabic = Print::isArabic();
    runPrint({"income_statement", "income_statement_", QStringLiteral("قائمة الدخل"), QStringLiteral("فشل طباعة قائمة الدخل: "),
              QStringLiteral("Failed to print income statement: "), QStringLiteral("❌ خطأ في طباعة قائمة الدخل: ")},
             [figures, arabic](const Print::PrintFont& font) { return AccountsStatementsDocument::incomeStatement(figures, arabic, font); },
             {startDate(), endDate()});
}

void AccountsFinancialReportsBase::printBalanceSheet() {
    const BalanceSheetRecord figures = BalanceSheetRecord::of(m_balance);
    const bool arabic = Print::isArabic();
    runPrint({"balance_sheet", "balance_sheet_", QStringLiteral("الميزانية العمومية"),
              QStringLiteral("فشل طباعة الميزانية العمومية: "), QStringLiteral("Failed to print balance sheet: "),
              QStringLiteral("❌ خطأ في طباعة الميزانية العمومية: ")},
             [figures, arabic](const Print::PrintFont& font) { return AccountsStatementsDocument::balanceSheet(figures, arabic, font); },
             {startDate(), endDate()});
}

// The ledger can cover another range than the three statements. When a subclass has recorded one,
// it goes into the header; otherwise the period of the date fields does. The statement itself is
// given by the caller, not read from a member.
void AccountsFinancialReportsBase::printAccountStatement(const QVariantMap& statement) {
    const PrintPeriod period = m_hasLedgerPeriod ? m_ledgerPeriod : PrintPeriod{startDate(), endDate()};
    const bool arabic = Print::isArabic();
    runPrint({"account_statement", "statement_", QStringLiteral("دفتر الأستاذ"), QStringLiteral("فشل طباعة دفتر الأستاذ: "),
              QStringLiteral("Failed to print general ledger: "), QStringLiteral("❌ خطأ في طباعة كشف الحساب: ")},
             [figures = AccountStatementFigures::of(statement), arabic](const Print::PrintFont& font) {
                 return AccountsStatementsDocument::accountStatement(figures, arabic, font);
             },
             period);
}

// The key is set before the frame starts, so a frame that finishes at once still clears it
// afterwards and not before.
void AccountsFinancialReportsBase::runPrint(const PrintJob& job, AccountsStatementsFrame::BodyBuilder body, PrintPeriod period) {
    const QString key = QLatin1String(job.key);
    setPrintingReport(key);
    notify();
    // The file name is the job's prefix plus today's date, for example "trial_balance_" followed
    // by year-month-day. A second print on the same day gets the same name.
    const QString fileName = QLatin1String(job.filePrefix) + AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    QPointer<AccountsFinancialReportsBase> self(this);
    // The texts are copied out of the job because it is a temporary of the calling print method
    // and may be gone when the callback runs.
    const QString failureAr = job.failureAr;
    const QString failureEn = job.failureEn;
    const QString consolePrefix = job.consolePrefix;
    _generateAndPrintReport(std::move(body), fileName, job.title, period,
                            [self, key, failureAr, failureEn, consolePrefix](const PrintOutcome& outcome) {
                                // The failure is reported before the controller is looked at, so
                                // the user hears of it even if the screen has been closed.
                                if (!outcome.ok) {
                                    Console::print(consolePrefix + outcome.error);
                                    CustomDefaultDialogs::error(translateDatabase(QStringLiteral("خطأ"), QStringLiteral("Error")),
                                                                translateDatabase(failureAr, failureEn) + outcome.error);
                                }
                                if (!self) return;
                                // The key is cleared before printFinished, so its listeners
                                // already see an idle controller.
                                self->setPrintingReport(QString());
                                self->notify();
                                Q_EMIT self->printFinished(key, outcome.ok);
                            });
}
