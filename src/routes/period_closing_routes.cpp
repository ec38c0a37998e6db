#include "routes/period_closing_routes.h"

#include "controller/local_controller/local_period_closing_controller/local_period_closing_controller.h"
#include "controller/online_controller/online_period_closing_controller/online_period_closing_controller.h"
#include "screen/local_screen/local_period_closing/local_period_closing_view.h"
#include "screen/online_screen/online_period_closing/online_period_closing_view.h"

namespace PeriodClosingRoutes {

AppRoute localPeriodClosingView() {
    return {QStringLiteral("/local-period-closing-view"), QStringLiteral("LocalPeriodClosingView"), BindingKind::Single,
            {controllerOf<LocalPeriodClosingControllerImp>()}, pageOf<LocalPeriodClosingView>(), {}};
}

AppRoute onlinePeriodClosingView() {
    return {QStringLiteral("/online-period-closing-view"), QStringLiteral("OnlinePeriodClosingView"), BindingKind::Single,
            {controllerOf<OnlinePeriodClosingControllerImp>()}, pageOf<OnlinePeriodClosingView>(), {}};
}

}  // namespace PeriodClosingRoutes
