#include "routes/cashier_closure_routes.h"

#include "controller/local_controller/cashier_closure/local_cashier_closure_controller.h"
#include "controller/local_controller/cashier_closure/local_cashier_closure_report_controller.h"
#include "controller/online_controller/cashier_closure/online_cashier_closure_controller.h"
#include "controller/local_controller/cashier_closure/local_closures_history_controller.h"
#include "controller/online_controller/cashier_closure/online_cashier_closure_report_controller.h"
#include "controller/online_controller/cashier_closure/online_closures_history_controller.h"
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
            {controllerOf<LocalCashierClosureControllerImp>()}, pageOf<LocalCashierClosure>(), {}};
}

// Each opening replaces the report's controller, even one still in use.
AppRoute localCashierClosureReport() {
    return {QStringLiteral("/localCashierClosureReport"), QStringLiteral("LocalCashierClosureReport"),
            BindingKind::Fresh, {controllerOf<LocalCashierClosureReportController>()},
            pageOf<LocalCashierClosureReport>(), {}};
}

AppRoute onlineCashierClosure() {
    return {QStringLiteral("/onlineCashierClosure"), QStringLiteral("OnlineCashierClosure"), BindingKind::Single,
            {controllerOf<OnlineCashierClosureControllerImp>()}, pageOf<OnlineCashierClosure>(), {}};
}

AppRoute onlineCashierClosureReport() {
    return {QStringLiteral("/onlineCashierClosureReport"), QStringLiteral("OnlineCashierClosureReport"),
            BindingKind::Single, {controllerOf<OnlineCashierClosureReportController>()},
            pageOf<OnlineCashierClosureReport>(), {}};
}

AppRoute localClosuresHistoryView() {
    return {QStringLiteral("/localClosuresHistoryView"), QStringLiteral("LocalClosuresHistoryView"), BindingKind::Single,
            {controllerOf<LocalClosuresHistoryControllerImp>()}, pageOf<LocalClosuresHistoryView>(), {}};
}

AppRoute onlineClosuresHistoryView() {
    return {QStringLiteral("/onlineClosuresHistoryView"), QStringLiteral("OnlineClosuresHistoryView"),
            BindingKind::Single, {controllerOf<OnlineClosuresHistoryControllerImp>()},
            pageOf<OnlineClosuresHistoryView>(), {}};
}

}  // namespace CashierClosureRoutes
