/*
 * Describes the cashier closure, closure report and closures history pages of both systems as
 * routes. The three controller classes are shared between the systems, with the local or online
 * store passed in at construction. The binding kind decides what a repeated opening does: the
 * local report gets a new controller, while the other routes keep one that is still registered.
 */
#include "routes/cashier_closure_routes.h"

#include "controller/cashier_closure/cashier_closure_controller.h"
#include "controller/cashier_closure/closure_report_controller.h"
#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_store.h"
#include "screen/local_screen/cashier_closure/local_cashier_closure.h"
#include "screen/local_screen/cashier_closure/local_cashier_closure_report.h"
#include "screen/online_screen/cashier_closure/online_cashier_closure.h"
#include "screen/local_screen/cashier_closure/local_closures_history_view.h"
#include "screen/online_screen/cashier_closure/online_cashier_closure_report.h"
#include "screen/online_screen/cashier_closure/online_closures_history_view.h"

namespace CashierClosureRoutes {

// The closure screen's controller starts loading the summary as it starts.
AppRoute localCashierClosure() {
    return {QStringLiteral("/localCashierClosure"), QStringLiteral("LocalCashierClosure"), BindingKind::Single,
            {controllerOver<CashierClosureController, LocalCashierClosureStore>()}, pageOf<LocalCashierClosure>(), {}};
}

// Each opening replaces the report's controller, even one still in use.
AppRoute localCashierClosureReport() {
    // Fresh evaluates make() before replaceNamed runs, so the new controller is constructed while
    // the previous one is still registered. Its constructor must not count on the old one being
    // gone.
    return {QStringLiteral("/localCashierClosureReport"), QStringLiteral("LocalCashierClosureReport"),
            BindingKind::Fresh, {controllerOver<ClosureReportController, LocalCashierClosureStore>()},
            pageOf<LocalCashierClosureReport>(), {}};
}

AppRoute onlineCashierClosure() {
    return {QStringLiteral("/onlineCashierClosure"), QStringLiteral("OnlineCashierClosure"), BindingKind::Single,
            {controllerOver<CashierClosureController, OnlineCashierClosureStore>()}, pageOf<OnlineCashierClosure>(), {}};
}

// Bound as Single, unlike the local report: if a ClosureReportController is already registered, it
// stays and has onRevisit called if it is a Lifecycle, so renewing what it shows depends on that
// method.
AppRoute onlineCashierClosureReport() {
    return {QStringLiteral("/onlineCashierClosureReport"), QStringLiteral("OnlineCashierClosureReport"),
            BindingKind::Single, {controllerOver<ClosureReportController, OnlineCashierClosureStore>()},
            pageOf<OnlineCashierClosureReport>(), {}};
}

// The history has its own controller class but takes the same store type as the closure screen; a
// separate store object is made for it, as the controller owns its store.
AppRoute localClosuresHistoryView() {
    return {QStringLiteral("/localClosuresHistoryView"), QStringLiteral("LocalClosuresHistoryView"), BindingKind::Single,
            {controllerOver<ClosuresHistoryController, LocalCashierClosureStore>()}, pageOf<LocalClosuresHistoryView>(), {}};
}

AppRoute onlineClosuresHistoryView() {
    return {QStringLiteral("/onlineClosuresHistoryView"), QStringLiteral("OnlineClosuresHistoryView"),
            BindingKind::Single, {controllerOver<ClosuresHistoryController, OnlineCashierClosureStore>()},
            pageOf<OnlineClosuresHistoryView>(), {}};
}

}  // namespace CashierClosureRoutes
