#include "routes/app_routes.h"

#include "screen/error_log/error_log_view.h"

QList<AppRoute> appRoutes() {
    QList<AppRoute> all;
    all.append({QStringLiteral("/systemLogin"), QStringLiteral("SystemLoginView"), BindingKind::None, {},
                placeholderPageOf(QStringLiteral("SystemLoginView"), QStringLiteral("/systemLogin")), {}});
    all.append({QStringLiteral("/errorLog"), QStringLiteral("ErrorLogView"), BindingKind::None, {},
                pageOf<ErrorLogView>(), {}});
    all.append(onlineRoutes());
    all.append(localRoutes());
    return all;
}
