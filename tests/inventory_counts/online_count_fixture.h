#pragma once

#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// The online shop's store room with branches 7 and 8; signIn picks the
// user's type, the lists start empty unless a test answers otherwise.
class OnlineCountTest : public OnlineShopTest {
protected:
    void SetUp() override {
        OnlineShopTest::SetUp();
        if (HasFatalFailure()) return;
        Services::replaceNamed(Services::nameOf<Navigator>(), new RouteNavigator, true);
        serveEmptyStoreRoom();
    }
    void signIn(const QString& userType) { serveManagerAndBranches(userType, 7); }
};
