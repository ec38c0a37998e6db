#include "core/constant/app_link.h"

#include "core/class/server_credential.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include <QUrl>

#include <optional>

namespace {
QString g_server;
std::optional<QString> g_journalEntryAuto;
}  // namespace

void AppLink::loadApiUrl() {
    MyServices* s = Services::find<MyServices>();
    if (!s) return;
    Preferences& p = s->sharedPreferences();
    const QString key = QStringLiteral("api_url");
    g_server = p.contains(key) ? p.getString(key) : QString();
    if (p.contains(key)) Console::print(QStringLiteral("✅ تم تحميل رابط API: ") + g_server);
    if (ServerCredential::isPlainHttpElsewhere(QUrl(g_server.trimmed())))
        Console::print(QStringLiteral("⚠️ The company server is plain http to another machine: requests go unencrypted"));
}

QString AppLink::server() { return g_server; }

QString AppLink::url(const QString& path) { return g_server + path; }

void AppLink::reset() {
    g_server.clear();
    g_journalEntryAuto.reset();
}

#define NAVO_APP_LINK_DEFINE(name, path) \
    QString AppLink::name() { return g_server + QStringLiteral(path); }
NAVO_APP_LINK_ENDPOINTS(NAVO_APP_LINK_DEFINE)
NAVO_APP_LINK_FEATURE_ENDPOINTS(NAVO_APP_LINK_DEFINE)
#undef NAVO_APP_LINK_DEFINE

QString AppLink::addJournalEntryAuto() {
    if (!g_journalEntryAuto) g_journalEntryAuto = g_server + QStringLiteral("/journal_entries/add_journal_entry_auto.php");
    return *g_journalEntryAuto;
}

QString AppLink::imageStatic() { return g_server + QStringLiteral("/upload"); }
QString AppLink::imageLogo() { return imageStatic() + QStringLiteral("/logo"); }
QString AppLink::imageItems() { return imageStatic() + QStringLiteral("/items"); }
QString AppLink::imageExpenses() { return imageStatic() + QStringLiteral("/expenses"); }
QString AppLink::imageEmployee() { return imageStatic() + QStringLiteral("/imageEmployee"); }

QList<std::pair<QString, QString>> AppLink::endpoints() {
    QList<std::pair<QString, QString>> list;
#define NAVO_APP_LINK_ROW(name, path) list.append({QStringLiteral(#name), QStringLiteral(path)});
    NAVO_APP_LINK_ENDPOINTS(NAVO_APP_LINK_ROW)
#undef NAVO_APP_LINK_ROW
    return list;
}
