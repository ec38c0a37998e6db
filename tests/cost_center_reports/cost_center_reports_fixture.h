/*
 * Builds the ground for the cost center report tests: it writes centers straight into the table,
 * posts balanced journal entries through the local posting helper, and reads report rows back as
 * short texts to compare. Centers have to be added before entries that name them if a report is to
 * find their rows. For tests against a server, startBranches starts the loopback server and
 * switches the preferences to online, after which requestsTo shows what the program asked for.
 */
#pragma once

#include "core/functions/app_clock.h"
#include "data/services/cost_center_report_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "report_docs/report_docs_fixture.h"
#include "support/company_server_session.h"

#include <QJsonArray>
#include <QJsonObject>

// One journal line: account code, debit, credit, center id (0: none) and
// the line's own text.
struct CenterLine {
    QString code;
    double debit = 0;
    double credit = 0;
    qint64 center = 0;
    // Null by default, which post tells apart from an empty text: null leaves the description key
    // out of the line, "" is passed on.
    QString text = {};
};

// Cost centers and posted journal lines on the real database file, a
// company with a logo, an administrator signed in; a loopback company
// server on request (startServer, then startBranches).
class CostCenterReportsTest : public ReportDocsTest {
protected:
    void SetUp() override {
        ReportDocsTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }

    // A center with a fixed id.
    static void addCenter(qint64 id, const QString& code, const QString& nameAr, qint64 parent, int level, int active = 1) {
        // Parent 0 is stored as NULL, which makes the center a root. The level is stored as given
        // and not derived from the parent, so a test can store one that contradicts the tree.
        run(QStringLiteral("INSERT INTO cost_centers (id, code, name_ar, name_en, parent_id, level, is_active) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id, code, nameAr, QStringLiteral("EN ") + code, parent ? QVariant(parent) : QVariant(), level, active});
    }
    // The chain A(601) › B(602) › C(603).
    static void addChain() {
        addCenter(601, QStringLiteral("A"), QStringLiteral("المركز أ"), 0, 0);
        addCenter(602, QStringLiteral("B"), QStringLiteral("المركز ب"), 601, 1);
        addCenter(603, QStringLiteral("C"), QStringLiteral("المركز ج"), 602, 2);
    }

    // A posted entry (or a draft) dated `date`, described `description`.
    static qint64 post(const QString& date, const QList<CenterLine>& lines, bool posted = true,
                       const QString& description = QStringLiteral("قيد")) {
        QVariantMap header{{QStringLiteral("entry_date"), date},
                           {QStringLiteral("description"), description},
                           {QStringLiteral("reference_type"), QStringLiteral("manual")},
                           {QStringLiteral("is_posted"), posted ? 1 : 0}};
        LocalJournalEntryHelper::Lines out;
        int n = 0;
        for (const CenterLine& l : lines) {
            // Lines are numbered from 1 in the order given; the journal list sorts an entry's
            // lines by this number.
            QVariantMap line{{QStringLiteral("account_id"), accountId(l.code)},
                             {QStringLiteral("debit"), l.debit},
                             {QStringLiteral("credit"), l.credit},
                             {QStringLiteral("line_number"), ++n}};
            if (l.center) line.insert(QStringLiteral("cost_center_id"), l.center);
            if (!l.text.isNull()) line.insert(QStringLiteral("description"), l.text);
            out.append(line);
        }
        return LocalJournalEntryHelper::_addJournalEntry(header, out);
    }
    // Revenue on a center against capital.
    static void revenue(const QString& date, double amount, qint64 center, const QString& account = QStringLiteral("4100")) {
        // Only the revenue line carries the center. With amount 100 and center 603, 3100 is
        // debited 100 without a center and 4100 is credited 100 on 603.
        post(date, {{QStringLiteral("3100"), amount, 0}, {account, 0, amount, center}});
    }
    // The mirror of revenue: the expense account is debited on the center and 3100 credited
    // without one.
    static void expense(const QString& date, double amount, qint64 center, const QString& account = QStringLiteral("5300")) {
        post(date, {{account, amount, 0, center}, {QStringLiteral("3100"), 0, amount}});
    }

    // The first row with this code, or an empty map, so isEmpty() on the result tests that a
    // center is not listed.
    static QVariantMap rowOf(const QList<QVariantMap>& rows, const QString& code) {
        for (const QVariantMap& r : rows)
            if (r.value(QStringLiteral("code")).toString() == code) return r;
        return {};
    }
    // Revenue/expenses in Qt's short number form: 100.0 and 30.0 give "100/30". Absent values read
    // as 0, so an empty row gives "0/0" as well; check isEmpty() where absence matters. Six
    // significant digits are kept, so use small amounts.
    static QString figures(const QVariantMap& row) {
        return QStringLiteral("%1/%2").arg(row.value(QStringLiteral("total_revenue")).toDouble()).arg(row.value(QStringLiteral("total_expenses")).toDouble());
    }
    // One text per row in list order, so a comparison checks the order and repeated codes too.
    static QStringList codes(const QVariant& rows, const char* key = "code") {
        QStringList out;
        for (const QVariant& v : rows.toList()) out << v.toMap().value(QLatin1String(key)).toString();
        return out;
    }

    // The loopback server knows this administrator of branches 3 and 4.
    void startBranches() {
        // The server has to be started first, since serveAdministrator works on the object behind
        // the pointer.
        startServer();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        serveAdministrator(*server, {{3, "الرياض", "Riyadh"}, {4, "جدة", "Jeddah"}});
    }
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // The 01 in the format is literal text: any day of March 2025 gives 2025-03-01.
    static QString firstOfMonth() { return AppClock::today().toString(QStringLiteral("yyyy-MM-01")); }
};
