/*
 * Puts an online session on top of PeriodsTest: SetUp starts the fake server, writes the signed-in
 * user into the preferences and scripts the replies a page load needs. Tests replace a reply by
 * scripting the same path again, and read what was sent through requestsTo().
 */
#pragma once

#include "core/constant/app_link.h"
#include "periods_fixture.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <QJsonArray>
#include <QJsonObject>

// The company server on the loopback: an administrator (id 9) of branch 3,
// branches 3 and 4, and the twelve periods of 2026 of branch 3.
class OnlinePeriodsTest : public PeriodsTest {
protected:
    void SetUp() override {
        PeriodsTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        serveAdministrator(*server, {{3, "الرئيسي", "Main"}, {4, "الثاني", "Second"}});
        server->replyJson("/periods/view.php", {{"status", "success"}, {"data", year2026()}});
        server->replyJson("/audit_log/add.php", {{"status", "success"}});
    }
    void TearDown() override {
        // The links are reset first and the server is destroyed last, so it outlives whatever the
        // base still holds while it tears down.
        AppLink::reset();
        PeriodsTest::TearDown();
        server.reset();
    }
    // Without an id the row gets 100 + month, so March is 103. Passing one replaces it, for
    // example with the text "101".
    static QJsonObject onlinePeriod(int month, const char* status, QJsonValue id = QJsonValue()) {
        static const char* names[] = {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو",
                                      "يوليو", "أغسطس", "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
        // The end date is derived from this: for February, 1 March less one day gives 2026-02-28.
        const QDate first(2026, month, 1);
        return QJsonObject{{"id", id.isUndefined() || id.isNull() ? QJsonValue(100 + month) : id},
                           {"branch_id", "3"},
                           {"period_name", QString::fromUtf8(names[month - 1]) + QStringLiteral(" 2026")},
                           {"period_type", "monthly"},
                           {"start_date", first.toString(Qt::ISODate)},
                           {"end_date", first.addMonths(1).addDays(-1).toString(Qt::ISODate)},
                           {"fiscal_year", 2026},
                           {"period_number", month},
                           {"status", status},
                           {"closed_by", QJsonValue::Null},
                           {"closing_journal_entry_id", QJsonValue::Null}};
    }
    static QJsonArray year2026() {
        QJsonArray a;
        // January and February are locked, March is closed and the other nine months are open;
        // tests rely on this by id and by row.
        for (int m = 1; m <= 12; ++m) a.append(onlinePeriod(m, m < 3 ? "locked" : m == 3 ? "closed" : "open"));
        return a;
    }
    // Matches the whole path and keeps the server's order, so first() and last() mean the earliest
    // and latest recorded.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    std::unique_ptr<FakeCompanyServer> server;
};
