/*
 * Builds the two party statement routes, which run one controller class over the local or the
 * online statement store. The Fresh binding matters because the same screen is opened for
 * different parties: a controller kept from an earlier opening could still hold the previous
 * party's statement.
 */
#include "routes/statement_routes.h"

#include "controller/statement/statement_view_controller.h"
#include "data/data_source/local/statement/local_statement_store.h"
#include "data/data_source/remote/statement_data/online_statement_store.h"
#include "screen/local_screen/local_statement/local_statement_view.h"
#include "screen/online_screen/online_statement/online_statement_view.h"

namespace StatementRoutes {

AppRoute localStatementView() {
    return {QStringLiteral("/localStatementView"), QStringLiteral("LocalStatementView"), BindingKind::Fresh,
            {controllerOver<StatementViewControllerImp, LocalStatementStore>()}, pageOf<LocalStatementView>(), {}};
}

AppRoute onlineStatementView() {
    return {QStringLiteral("/onlineStatementView"), QStringLiteral("OnlineStatementView"), BindingKind::Fresh,
            {controllerOver<StatementViewControllerImp, OnlineStatementStore>()}, pageOf<OnlineStatementView>(), {}};
}

}  // namespace StatementRoutes
