/*
 * Describes the period closing screen of each system as a route whose controller is made together
 * with the page's route. The two differ in name, page and store, while the controller class is
 * shared.
 */
#include "routes/period_closing_routes.h"

#include "controller/period_closing/period_closing_controller.h"
#include "data/data_source/local/periods/local_periods_store.h"
#include "data/data_source/remote/periods/online_periods_store.h"
#include "screen/local_screen/local_period_closing/local_period_closing_view.h"
#include "screen/online_screen/online_period_closing/online_period_closing_view.h"

namespace PeriodClosingRoutes {

namespace {

// Both systems bind the same controller; the route picks its store.
template <class Store>
ControllerSpec storeBound() {
    // The controller class is named only here, so replacing it changes both routes at once. Each
    // store passed in must be one that this controller accepts.
    return controllerOver<PeriodClosingControllerImp, Store>();
}

}  // namespace

AppRoute localPeriodClosingView() {
    return {QStringLiteral("/local-period-closing-view"), QStringLiteral("LocalPeriodClosingView"), BindingKind::Single,
            {storeBound<LocalPeriodsStore>()}, pageOf<LocalPeriodClosingView>(), {}};
}

AppRoute onlinePeriodClosingView() {
    return {QStringLiteral("/online-period-closing-view"), QStringLiteral("OnlinePeriodClosingView"), BindingKind::Single,
            {storeBound<OnlinePeriodsStore>()}, pageOf<OnlinePeriodClosingView>(), {}};
}

}  // namespace PeriodClosingRoutes
