#pragma once

#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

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
