/*
 * Runs the closing of a cashier's shift from the loaded summary to the report screen.
 * getCashierSummary fills the fields and sets isSummaryLoaded, without which closeCashierAccount
 * refuses. A closing then goes through runClose, closeOn and finishClose, with closeOn on a worker
 * thread unless m_immediate is set. closeStatus is the lock: it stays loading from the start until
 * finishClose or an early refusal replaces it.
 */
#include "controller/local_controller/cashier_closure/local_cashier_closure_controller.h"

#include "controller/local_controller/cashier_closure/local_cashier_closure_report_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "core/functions/json_read.h"

#include <QPointer>
#include <QTimer>

#include <memory>

LocalCashierClosureControllerImp::LocalCashierClosureControllerImp(QObject* parent)
    : CashierClosureControllerBase(parent) {
    setObjectName(QStringLiteral("LocalCashierClosureControllerImp"));
}

void LocalCashierClosureControllerImp::onInit() { getCashierSummary(); }

// Cash returns and exchange returns both count here: 30 and 20 give 50.
double LocalCashierClosureControllerImp::returnsForExpectedCash() const {
    return figure(QStringLiteral("cash_returns")) + figure(QStringLiteral("exchange_returns"));
}

bool LocalCashierClosureControllerImp::postsJournalAtClosing() {
    return FeaturesHelper::journalAutoSales() && prefs().contains(QStringLiteral("journal_on_invoice")) &&
           !prefs().getBool(QStringLiteral("journal_on_invoice"), true);
}

void LocalCashierClosureControllerImp::getCashierSummary() {
    const QString userId = beginSummaryLoad();
    // No user id ends the load before the database is read.
    if (userId.isEmpty()) return;
    try {
        cashierSummary = m_data.getCashierSummaryByUser(userId);
        summaryStatus = StatusRequest::success;
        isSummaryLoaded = true;
        // The opening balance field is prefilled with the balance the last closure left, formatted
        // as money text; runClose later sends whatever the field then holds.
        openingBalanceController.setText(
            Money::text(JsonRead::finiteDouble(cashierSummary.value(QStringLiteral("last_closure_balance")))));
        const QString name = prefs().getString(QStringLiteral("name"));
        // Without a stored name the field keeps its present text instead of being emptied.
        if (prefs().contains(QStringLiteral("name"))) cashierNameController.setText(name);
    } catch (const ClosureError& e) {
        summaryStatus = StatusRequest::failure;
        // The data source's text already starts with "693".
        CustomDefaultDialogs::error(txt("105"), e.message());
    }
    refresh();
}

void LocalCashierClosureControllerImp::closeCashierAccount() {
    if (closeStatus == StatusRequest::loading) return;  // a closing is already running
    if (!isSummaryLoaded) {
        CustomDefaultDialogs::error(txt("105"), txt("627"));
        return;
    }
    // Set before the remaining checks, so every way out from here on has to replace the loading
    // status, or later closings would be turned away by the test at the top.
    closeStatus = StatusRequest::loading;
    refresh();
    if (prefs().getString(QStringLiteral("id")).isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("624"));
        closeStatus = StatusRequest::failure;
        refresh();
        return;
    }
    runClose();
}

void LocalCashierClosureControllerImp::runClose() {
    const QString userId = prefs().getString(QStringLiteral("id"));
    // The fields, the user id and the journal switch are read here, before any worker starts. The
    // closing works on these copies, so edits made while it runs do not reach it.
    const QVariantMap request{{QStringLiteral("cashier_name"), cashierNameController.text()},
                              {QStringLiteral("user_id"), userId},
                              {QStringLiteral("opening_balance"), openingBalanceController.text()},
                              {QStringLiteral("actual_cash"), actualCashController.text()},
                              {QStringLiteral("notes"), notesController.text()}};
    const bool journal = postsJournalAtClosing();
    if (m_immediate) {
        finishClose(closeOn(m_data, request, journal));
        return;
    }
    // A long shift (thousands of documents) closes on a worker with a write
    // connection of its own, so the window keeps painting the progress
    // indicator and answering meanwhile; the outcome comes back here.
    auto result = std::make_shared<CloseResult>();
    // The worker gets its own copy of the data source and does not reach into this controller.
    const LocalCashierClosureData data = m_data;
    WorkerThreads::start(
        [data, request, journal, result] {
            // Opened before closeOn and kept until the end of the lambda, so the connection
            // outlives the whole closing. If it does not open, the shift is not closed and the
            // reason travels back in result->error.
            SqliteService::WorkerWrites writes;
            if (!writes.isOpen()) {
                result->error = txt("694") + u' ' + writes.error();
                return;
            }
            *result = closeOn(data, request, journal);
        },
        this, [this, result] { finishClose(*result); });
}

LocalCashierClosureControllerImp::CloseResult LocalCashierClosureControllerImp::closeOn(
    const LocalCashierClosureData& data, const QVariantMap& request, bool journal) {
    CloseResult r;
    // A ClosureError is turned into text here, so the immediate and the worker path hand
    // finishClose the same kind of result; an empty error means that nothing was thrown.
    try {
        r.outcome = data.closeShift(request, journal);
    } catch (const ClosureError& e) {
        r.error = e.message();
    }
    return r;
}

void LocalCashierClosureControllerImp::finishClose(const CloseResult& result) {
    if (!result.error.isEmpty()) {
        closeStatus = StatusRequest::failure;
        CustomDefaultDialogs::error(txt("105"), result.error);
        refresh();
        return;
    }
    const ClosingOutcome& outcome = result.outcome;
    // An id below 1 counts as a failure even when no error text came with it.
    if (outcome.closureId < 1) {
        closeStatus = StatusRequest::failure;
        CustomDefaultDialogs::error(txt("105"), txt("629"));
        refresh();
        return;
    }
    closeStatus = StatusRequest::success;
    // The stored closure is read back, then seeded before the route change, so the report can show
    // it even when it opens without arguments.
    const QVariantMap record =
        m_data.getClosureDetails(outcome.closureId).value(QStringLiteral("closure_info")).toMap();
    LocalCashierClosureReportController::seed(outcome.closureId, record);
    CustomDefaultDialogs::success(txt("24"), txt("628"));
    // The closing stands in both cases; these are only warnings. A journal error takes precedence,
    // and the notes on documents left out are shown only when there is none.
    if (!outcome.journalError.isEmpty())
        CustomDefaultDialogs::warning(
            txt("483"), translateDatabase(QStringLiteral("أُغلق الحساب ولم يُسجَّل قيد التقفيل: "),
                                          QStringLiteral("The account was closed but its journal was not posted: ")) +
                            outcome.journalError);
    else if (!outcome.journalNotes.isEmpty())
        CustomDefaultDialogs::warning(
            txt("483"), translateDatabase(QStringLiteral("مستندات لم تُرحَّل في قيد التقفيل:\n"),
                                          QStringLiteral("Documents left out of the closing journal:\n")) +
                            outcome.journalNotes.join(u'\n'));
    // The id and the record are captured by value, because the timer's lambda runs when this
    // controller may already be gone.
    const qint64 id = outcome.closureId;
    if (Navigator* nav = Navigator::get()) {
        // The route change deletes this controller: leave on the next turn.
        QPointer<Navigator> guard(nav);
        QTimer::singleShot(0, nav, [guard, id, record] {
            if (guard)
                guard->off(QStringLiteral("/localCashierClosureReport"),
                           QVariantMap{{QStringLiteral("closure_id"), id}, {QStringLiteral("closure_data"), record}});
        });
    }
    refresh();
}
