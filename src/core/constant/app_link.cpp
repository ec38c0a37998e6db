#include "core/constant/app_link.h"

#include "core/services/my_services.h"

namespace {
QString g_server;
}

void AppLink::loadApiUrl() {
    if (MyServices* s = MyServices::instance()) g_server = s->sharedPreferences().getString(QStringLiteral("api_url"));
}

QString AppLink::server() { return g_server; }
