#pragma once

#include "support/app_window.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "support/window_input.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

#include <memory>

// The online e-invoicing requests and screens against the fake company
// server on 127.0.0.1, with the preferences of an online installation.
class EInvoiceOnlineTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setBool(QStringLiteral("link_zatca"), true);
    }
    void TearDown() override {
        window.reset();
        ZatcaWebService::setLimitsForTesting({});
        AppLink::reset();
        server.reset();
        NavoTest::TearDown();
    }
    void openWindow(const QString& route) {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(route);
    }
    // A form body's fields in the order they were sent.
    static QList<std::pair<QString, QString>> formInOrder(const QByteArray& body) {
        QList<std::pair<QString, QString>> out;
        for (const QByteArray& part : body.split('&')) {
            const qsizetype eq = part.indexOf('=');
            auto decode = [](QByteArray s) { return QUrl::fromPercentEncoding(s.replace('+', ' ')); };
            out.append({decode(part.left(eq)), decode(part.mid(eq + 1))});
        }
        return out;
    }
    static QStringList keysInOrder(const QByteArray& json) {
        // Members of a flat object of texts and booleans, in the order written.
        QStringList keys;
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        for (auto it = o.begin(); it != o.end(); ++it) keys.append(it.key());
        std::sort(keys.begin(), keys.end(), [&json](const QString& a, const QString& b) {
            return json.indexOf("\"" + a.toUtf8() + "\":") < json.indexOf("\"" + b.toUtf8() + "\":");
        });
        return keys;
    }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<AppWindow> window;
};
