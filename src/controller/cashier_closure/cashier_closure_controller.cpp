/*
 * Loads the signed-in cashier's shift summary, works out the expected cash and the difference from
 * it and the typed fields, and sends the closing to the store. The summary comes first:
 * closeCashierAccount refuses until isSummaryLoaded is set. The store's answer to a closing ends
 * in closed(), which warns about journal problems and opens the report. Loading and closing keep
 * separate statuses, and the store decides where the two systems differ, such as branches, drawer
 * returns and the report route.
 */
#include "controller/cashier_closure/cashier_closure_controller.h"

#include "controller/branches/no_branch_warning.h"
#include "controller/cashier_closure/closure_report_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "data/services/branch_manager.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

CashierClosureController::CashierClosureController(std::unique_ptr<CashierClosureStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    setObjectName(QStringLiteral("CashierClosureController"));
}

CashierClosureController::~CashierClosureController() = default;

// The branch warning does not stop the start: getCashierSummary tests for the branch again and
// gives up by itself.
void CashierClosureController::onInit() {
    if (m_store->branches()) {
        checkBranchAvailability();
        // The server's closing names its cashier before the summary comes.
        takeCashierName();
    }
    getCashierSummary();
}

void CashierClosureController::checkBranchAvailability() {
    NoBranchWarning::showIfMissing(QStringLiteral("cashierClosureNoBranch"));
}

void CashierClosureController::takeCashierName() {
    // Without a saved name the field keeps its text instead of being blanked.
    if (prefs().contains(QStringLiteral("name"))) cashierNameController.setText(prefs().getString(QStringLiteral("name")));
}

// An absent branch id is read as "1". With id "3" the answer is false at once; with "1" or no id
// it is true only if no branch is selected either. A store without branches never misses one.
bool CashierClosureController::branchMissing() const {
    return m_store->branches() && BranchManager::getSelectedBranchId().value_or(QStringLiteral("1")) == QLatin1String("1") &&
           !BranchManager::hasSelectedBranch();
}

// The store names the kinds of return that count. A kind the summary lacks adds 0.
double CashierClosureController::returnsForExpectedCash() const {
    double sum = 0;
    for (const QString& kind : m_store->drawerReturns()) sum += figure(kind);
    return sum;
}

void CashierClosureController::getCashierSummary() {
    // Tested before the load begins, so summaryStatus and any summary already held stay untouched.
    if (branchMissing()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    const QString userId = beginSummaryLoad();
    // beginSummaryLoad has already shown the error and set the failed status, so there is nothing
    // left to do here.
    if (userId.isEmpty()) return;
    QPointer<CashierClosureController> self(this);
    m_store->summary(userId, StoreReply<QVariantMap>(this, [self](StoreAnswer<QVariantMap> a) {
        if (!self) return;
        // A failed load changes only the status: a summary loaded earlier stays in place, and
        // isSummaryLoaded with it.
        if (!a.ok()) {
            self->summaryStatus = a.status();
            CustomDefaultDialogs::error(txt("105"), a.message);
            self->refresh();
            return;
        }
        self->summaryStatus = StatusRequest::success;
        self->cashierSummary = std::move(a.value);
        self->isSummaryLoaded = true;
        // Online, an absent or null balance leaves the opening field as it stands, so a figure the
        // server did not give is not turned into a number.
        const QVariant last = self->cashierSummary.value(QStringLiteral("last_closure_balance"));
        // The local summary always carries the last balance (0 for a first shift).
        if (!self->m_store->online() || (last.isValid() && !last.isNull()))
            self->openingBalanceController.setText(Money::text(JsonRead::finiteDouble(last)));
        // Without branches the name is taken here, each time a summary arrives, and replaces what
        // was typed. With branches onInit has already done it.
        if (!self->m_store->branches()) self->takeCashierName();
        self->refresh();
    }));
}

void CashierClosureController::closeCashierAccount() {
    if (closeStatus == StatusRequest::loading) return;  // a closing is already running
    if (!isSummaryLoaded) {
        CustomDefaultDialogs::error(txt("105"), txt("627"));
        return;
    }
    if (branchMissing()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    // Set before the request so that a second press stops at the first check. Each way out from
    // here must move closeStatus off loading, or no further closing can start.
    closeStatus = StatusRequest::loading;
    refresh();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("624"));
        closeStatus = StatusRequest::failure;
        refresh();
        return;
    }
    QPointer<CashierClosureController> self(this);
    // The field texts go to the store as typed; nothing is parsed or rounded here.
    m_store->close({cashierNameController.text(), userId, openingBalanceController.text(), actualCashController.text(),
                    notesController.text()},
                   StoreReply<ClosingDone>(this, [self](StoreAnswer<ClosingDone> a) {
                       if (self) self->closed(std::move(a));
                   }));
}

// Ends a closing in one of three ways: let go, failed or done. The first two keep the typed
// fields, so the cashier can try again without retyping.
void CashierClosureController::closed(StoreAnswer<ClosingDone> a) {
    if (a.outcome == StoreOutcome::empty) {
        // A question let go: nothing was sent.
        closeStatus = StatusRequest::none;
        refresh();
        return;
    }
    if (!a.ok()) {
        closeStatus = a.status();
        CustomDefaultDialogs::error(txt("105"), a.message);
        refresh();
        return;
    }
    closeStatus = StatusRequest::success;
    const ClosingDone& done = a.value;
    closureResult = done.reportArgs.value(QStringLiteral("closure_data")).toMap();
    // Handed over before the route changes, so the record is already there when the report opens.
    if (m_store->keepsLastClosure())
        ClosureReportController::seed(done.reportArgs.value(QStringLiteral("closure_id")), closureResult);
    CustomDefaultDialogs::success(txt("24"), txt("628"));
    // The closing itself has succeeded by now, so a journal problem only adds a warning. One
    // warning at most is shown: a journal error takes precedence over the list of documents left
    // out.
    if (!done.journalError.isEmpty())
        CustomDefaultDialogs::warning(
            txt("483"), translateDatabase(QStringLiteral("أُغلق الحساب ولم يُسجَّل قيد التقفيل: "),
                                          QStringLiteral("The account was closed but its journal was not posted: ")) +
                            done.journalError);
    else if (!done.journalNotes.isEmpty())
        CustomDefaultDialogs::warning(
            txt("483"), translateDatabase(QStringLiteral("مستندات لم تُرحَّل في قيد التقفيل:\n"),
                                          QStringLiteral("Documents left out of the closing journal:\n")) +
                            done.journalNotes.join(u'\n'));
    // Only the count and the notes are cleared; the cashier's name and the opening balance stay.
    actualCashController.clear();
    notesController.clear();
    refresh();
    if (Navigator* nav = Navigator::get()) {
        // The route change deletes this controller: leave on the next turn.
        QPointer<Navigator> guard(nav);
        const QString route = m_store->reportRoute();
        // Copied, because `done` refers into this call's parameter, which is gone when the timer
        // fires.
        const QVariantMap args = done.reportArgs;
        // The navigator is the timer's context, not this controller, so the route change does not
        // depend on the controller still existing.
        QTimer::singleShot(0, nav, [guard, route, args] {
            if (guard) guard->off(route, args);
        });
    }
}

std::optional<double> CashierClosureController::numberOf(const QString& text) {
    // A text of blanks is not a number.
    return typedNumber(text);
}

// For the validators an empty result means the text is accepted; otherwise the result is the
// message to show.
QString CashierClosureController::validateCashierName(const QString& text) {
    return text.isEmpty() ? txt("630") : QString();
}

// Empty text and text that is not a number get different messages: "" gives 631, "abc" gives 632.
QString CashierClosureController::validateOpeningBalance(const QString& text) {
    if (text.isEmpty()) return txt("631");
    return numberOf(text) ? QString() : txt("632");
}

QString CashierClosureController::validateActualCash(const QString& text) {
    if (text.isEmpty()) return txt("633");
    return numberOf(text) ? QString() : txt("632");
}

// Text equal to the field's own is not written back. The redraw follows either way, because the
// expected cash depends on this field.
void CashierClosureController::updateOpeningBalance(const QString& text) {
    if (openingBalanceController.text() != text) openingBalanceController.setText(text);
    refresh();
}

void CashierClosureController::updateActualCash(const QString& text) {
    if (actualCashController.text() != text) actualCashController.setText(text);
    refresh();
}

void CashierClosureController::updateNotes(const QString& text) {
    if (notesController.text() != text) notesController.setText(text);
    refresh();
}

double CashierClosureController::figure(const QString& kind, const QString& key) const {
    const QVariant v = cashierSummary.value(kind);
    // Only a nested map counts: {"cash_sales": {"total": 50}} gives 50, while {"cash_sales": 50}
    // gives 0.
    if (v.typeId() != QMetaType::QVariantMap) return 0;
    return JsonRead::finiteDouble(v.toMap().value(key));
}

// Opening 100, cash sales 250.50, exchange sales 40 and returns 30.25 give 360.25. An opening text
// that is not a number counts as 0. The returns are summed first and rounded once.
double CashierClosureController::getExpectedCash() const {
    if (!isSummaryLoaded) return 0;
    // The figures in halalas, as the closing stores them.
    const double opening = Money::round(numberOf(openingBalanceController.text()).value_or(0));
    return Money::round(opening + Money::round(figure(QStringLiteral("cash_sales"))) +
                        Money::round(figure(QStringLiteral("exchange_sales"))) -
                        Money::round(returnsForExpectedCash()));
}

// Counted minus expected: 350 against 360.25 gives -10.25, so a shortage is negative and a surplus
// positive. Until a summary is loaded the expected cash is 0 and the result is simply the counted
// amount.
double CashierClosureController::getCashDifference() const {
    return Money::round(Money::round(numberOf(actualCashController.text()).value_or(0)) - getExpectedCash());
}

// When an id is found the status is left at loading, and the store's answer in getCashierSummary
// ends it.
QString CashierClosureController::beginSummaryLoad() {
    summaryStatus = StatusRequest::loading;
    refresh();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("624"));
        summaryStatus = StatusRequest::failure;
        refresh();
    }
    return userId;
}
