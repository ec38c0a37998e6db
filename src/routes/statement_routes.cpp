#include "routes/statement_routes.h"

#include "controller/local_controller/local_statement_controller/local_statement_view_controller.h"
#include "controller/online_controller/online_statement_controller/online_statement_view_controller.h"
#include "screen/local_screen/local_statement/local_statement_view.h"
#include "screen/online_screen/online_statement/online_statement_view.h"

namespace StatementRoutes {

AppRoute localStatementView() {
    return {QStringLiteral("/localStatementView"), QStringLiteral("LocalStatementView"), BindingKind::Fresh,
            {controllerOf<LocalStatementViewControllerImp>()}, pageOf<LocalStatementView>(), {}};
}

AppRoute onlineStatementView() {
    return {QStringLiteral("/onlineStatementView"), QStringLiteral("OnlineStatementView"), BindingKind::Fresh,
            {controllerOf<OnlineStatementViewControllerImp>()}, pageOf<OnlineStatementView>(), {}};
}

}  // namespace StatementRoutes
