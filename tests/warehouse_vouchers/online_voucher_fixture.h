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

// The online shop's store room, signed in as an administrator of branch 5,
// with branches 7 and 8 and empty store-room lists; the controller's
// navigation is swallowed, these tests watch requests.
class OnlineVoucherTest : public OnlineShopTest {
protected:
    void SetUp() override {
        OnlineShopTest::SetUp();
        if (HasFatalFailure()) return;
        Services::replaceNamed(Services::nameOf<Navigator>(), new RouteNavigator, true);
        serveManagerAndBranches(QStringLiteral("admin"), 5);
        serveEmptyStoreRoom();
    }
};
