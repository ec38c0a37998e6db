#pragma once

#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonObject>

#include <initializer_list>
#include <memory>

// Points the program at a new company server on the loopback: its address
// stored as api_url, and the shared Crud giving up on a silent server after
// timeoutMs (longer under the sanitizers). False when the server could not listen; callers assert it.
// Undo with AppLink::reset() before the registry is cleared.
inline bool startCompanyServer(std::unique_ptr<FakeCompanyServer>& server, Preferences& prefs, int timeoutMs) {
    server = std::make_unique<FakeCompanyServer>();
    const bool listening = server->listen();
    prefs.setString(QStringLiteral("api_url"), server->baseUrl());
    AppLink::loadApiUrl();
    auto* crud = new Crud;
    crud->setTimeoutMs(testTimeLimit(timeoutMs));
    Services::put<Crud>(crud, true);
    return listening;
}

// A branch as the company server lists it.
struct ServedBranch {
    int id;
    const char* nameAr;
    const char* nameEn;
};

// The company server's user list naming user 9 ("u", "U"), an administrator
// of branch 3, and its list of branches.
inline void serveAdministrator(FakeCompanyServer& server, std::initializer_list<ServedBranch> branches) {
    server.replyJson("/managers/viewmanagers.php",
                     {{"status", "success"},
                      {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", "admin"},
                                                      {"branch_id", "3"}}}}});
    QJsonArray listed;
    for (const ServedBranch& b : branches)
        listed.append(QJsonObject{{"id", b.id}, {"name_ar", QString::fromUtf8(b.nameAr)}, {"name_en", QString::fromUtf8(b.nameEn)}});
    server.replyJson("/branches/viewbranches.php", {{"status", "success"}, {"data", listed}});
}
