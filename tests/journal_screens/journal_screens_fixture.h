/*
 * Gives the journal screen tests their common ground: an English interface over the ledger fixture
 * and, for tests that ask for it, a fake company server loaded with canned replies. A test calls
 * startServer() first, lets the code under test talk to the server, then reads back through
 * requestsTo(), sentOrder() and lastDialog() what was sent and shown. A test that wants another
 * answer replaces a reply by calling replyJson() again for the same path.
 */
#pragma once

#include "core/constant/app_link.h"
#include "ledger/ledger_fixture.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>

// The seeded chart on the real database for the local screens, and a
// loopback company server for the online ones: an administrator (id 9) of
// branch 3, two final accounts and a cost center; amounts partly as text,
// as servers send them.
class JournalScreensTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        // Tests that start no server leave the links alone. The server itself goes last, so it is
        // still there while the base class tears down.
        if (server) AppLink::reset();
        LedgerTest::TearDown();
        server.reset();
    }

    void startServer() {
        // A failed assertion leaves only this method, but when it is called from SetUp() the test
        // body is then not run.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        serveAdministrator(*server, {{3, "الرئيسي", "Main"}, {4, "الشمال", "North"}});
        server->replyJson("/journal_entries/generate_entry_number.php",
                          {{"status", "success"}, {"entry_number", "JE-000041"}});
        server->replyJson("/accounts/view_final.php",
                          {{"status", "success"},
                           {"data", QJsonArray{onlineAccount(11, "1191", "Bank North"),
                                               onlineAccount(12, "2191", "Loan North")}}});
        server->replyJson("/cost_centers/view.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 4}, {"code", "CC1"}, {"name_ar", "فرع"},
                                                           {"name_en", "Branch CC"}, {"is_active", 1}}}}});
        server->replyJson("/journal_entries/view.php", {{"status", "success"}, {"data", onlineEntries()}});
    }
    static QJsonObject onlineAccount(int id, const char* code, const char* nameEn) {
        return {{"id", id}, {"code", code}, {"name_ar", QStringLiteral("ح ") + QLatin1String(code)}, {"name_en", nameEn},
                {"account_type", "asset"}, {"account_nature", "debit"}, {"is_parent", 0}, {"is_active", 1}};
    }
    // A manual draft (amounts as text) and a posted sales entry.
    static QJsonArray onlineEntries() {
        // The debit total is text and the credit total a number, for the same amount, so a reader
        // has to take both. The second line has no cost center and the posted entry no lines.
        return QJsonArray{
            QJsonObject{{"id", 21}, {"entry_number", "JE-000021"}, {"entry_date", "2026-12-01"},
                        {"description", "rent"}, {"reference_type", "manual"}, {"total_debit", "250.50"},
                        {"total_credit", 250.5}, {"is_posted", 0}, {"is_reversed", 0}, {"is_reversing_entry", 0},
                        {"lines", QJsonArray{QJsonObject{{"account_id", 11}, {"account_name_ar", "بنك"},
                                                         {"account_name_en", "Bank"}, {"debit", "250.50"},
                                                         {"credit", 0}, {"line_number", 1},
                                                         {"cost_center_name_ar", "فرع"},
                                                         {"cost_center_name_en", "Branch CC"}},
                                             QJsonObject{{"account_id", 12}, {"account_name_ar", "قرض"},
                                                         {"account_name_en", "Loan"}, {"debit", 0},
                                                         {"credit", "250.50"}, {"line_number", 2}}}}},
            QJsonObject{{"id", 20}, {"entry_number", "JE-000020"}, {"entry_date", "2026-11-30"},
                        {"description", "sale"}, {"reference_type", "sales_invoice"}, {"total_debit", 80},
                        {"total_credit", 80}, {"is_posted", 1}, {"is_reversed", 0}, {"is_reversing_entry", 0},
                        {"lines", QJsonArray{}}}};
    }
    // Copies the matching requests in the order the server lists them, so a list taken earlier
    // does not grow. It needs a started server.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // The field names of the last request to path, in the order sent.
    QStringList sentOrder(const QString& path) const {
        QStringList out;
        const QList<FakeCompanyServer::Request> sent = requestsTo(path);
        if (sent.isEmpty()) return out;
        // The raw body is split before decoding, so an encoded & or = inside a value cannot cut a
        // pair: a=1%262&b=3 gives a and b. The tests read the decoded form as a QMap, which sorts
        // its keys and so cannot show the order.
        for (const QString& pair : QString::fromUtf8(sent.last().body).split('&'))
            out.append(QUrl::fromPercentEncoding(pair.section('=', 0, 0).toUtf8()));
        return out;
    }
    QString lastDialog() const { return dialogs->lastRequest().message; }

    std::unique_ptr<FakeCompanyServer> server;
};
