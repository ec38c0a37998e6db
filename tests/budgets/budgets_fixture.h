/*
 * Gives the budgets tests their ground: a navigator that records instead of moving, rows written
 * through the local data classes, and a loopback company server. SetUp puts the navigator in the
 * service registry, where controllers ask for it; a test then creates budgets, lines and entries
 * with helpers that return row ids, and passes those ids on to the next helper. A route argument
 * has to be in place before the controller or page that reads it starts. The server pointer stays
 * empty until startServer, so whatever reads requests comes after that call.
 */
#pragma once

#include "core/class/navigator.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "core/services/my_services.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/budgets/local_budgets_data.h"
#include "data/model/budget_model.h"
#include "posting/posting_fixture.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlRecord>

// A navigator that records where the controllers send the user and hands
// them the arguments a test gives.
class BudgetsNavigator : public Navigator {
public:
    // The arguments go to lastArgs, not to the args member, which belongs to the test. The result
    // callback is dropped, so a caller waiting for a result gets none.
    void to(const QString& name, const QVariant& args = {}, ResultCallback = {}) override {
        routes << name;
        lastArgs = args;
    }
    // Recorded as a plain push: after to(a) and off(b) the stack reads a, b.
    void off(const QString& name, const QVariant& args = {}) override { to(name, args); }
    void offAllNamed(const QString& name, const QVariant& args = {}) override {
        routes = {name};
        lastArgs = args;
    }
    // Leaves the routes untouched, so going back does not show in the stack.
    void back(const QVariant& = {}) override {}
    // QList::last() needs a non-empty list, hence the check before any route was recorded.
    QString currentRoute() const override { return routes.isEmpty() ? QString() : routes.last(); }
    QVariant arguments() const override { return args; }
    QStringList stack() const override { return routes; }
    QVariant args;
    QVariant lastArgs;
    QStringList routes;
};

// The seeded chart and cost centers on the real file, an accountant (id 7)
// signed in; budgets and posted journal entries made by each test, and a
// loopback company server on request.
class BudgetsTest : public PostingTest {
protected:
    // One side of a journal entry, its account named by code. A center of 0 means no cost center,
    // so {"1111", 80.25, 0} is a debit of 80.25 without one.
    struct JLine {
        QString code;
        double debit = 0;
        double credit = 0;
        qint64 center = 0;
    };

    void SetUp() override {
        PostingTest::SetUp();
        prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));
        nav = static_cast<BudgetsNavigator*>(Services::put<Navigator>(new BudgetsNavigator, true));
    }
    // The route argument "budget" of a stored budget.
    void openWith(qint64 budgetId) {
        // The row passes through BudgetModel so the argument has the shape toJson gives, not that
        // of the raw table row.
        nav->args = QVariantMap{{QStringLiteral("budget"), BudgetModel::fromJson(rowOf(QStringLiteral("budgets"), budgetId)).toJson()}};
    }
    // Points at the navigator handed to the registry. Copy what is needed from it before that
    // registration is removed.
    BudgetsNavigator* nav = nullptr;
    void TearDown() override {
        // A set server pointer tells that startServer ran, so AppLink is reset for those tests
        // alone. The server itself is destroyed last, after the base class has torn down.
        if (server) AppLink::reset();
        PostingTest::TearDown();
        server.reset();
    }

    static qint64 centerId(const QString& code) {
        return scalar(QStringLiteral("SELECT id FROM cost_centers WHERE code = ?"), {code}).toLongLong();
    }

    // A journal entry through the posting core: written as a draft, then
    // posted unless asked not to; reference_type as given.
    static qint64 entry(const QString& date, const QList<JLine>& lines, bool post = true,
                        const QString& referenceType = QStringLiteral("manual")) {
        // The debit sum serves as both total_debit and total_credit, so the lines given must
        // balance: 80.25 debit on one account and 80.25 credit on another store 80.25 twice.
        QVariantList out;
        int n = 0;
        double total = 0;
        for (const JLine& l : lines) {
            QVariantMap line{{QStringLiteral("account_id"), accountId(l.code)},
                             {QStringLiteral("debit"), l.debit},
                             {QStringLiteral("credit"), l.credit},
                             {QStringLiteral("description"), QStringLiteral("line")},
                             {QStringLiteral("line_number"), ++n}};
            // Without a center the key is left out, so 0 is not passed on as a cost center id.
            if (l.center) line.insert(QStringLiteral("cost_center_id"), l.center);
            total += l.debit;
            out.append(line);
        }
        LocalAccountsData data;
        const qint64 id = data.addJournalEntry({{QStringLiteral("entry_date"), date},
                                                {QStringLiteral("description"), QStringLiteral("test")},
                                                {QStringLiteral("reference_type"), referenceType},
                                                {QStringLiteral("total_debit"), total},
                                                {QStringLiteral("total_credit"), total},
                                                {QStringLiteral("is_posted"), 0}},
                                               out);
        // The entry goes in with is_posted 0 and posting is a separate step, so post = false
        // leaves a draft behind. The id comes back in both cases.
        if (post) data.postJournalEntry(id);
        return id;
    }

    // The dates span the whole year: 2026 gives 2026-01-01 to 2026-12-31. The id returned is what
    // line and openWith take.
    static qint64 budget(const QString& type, int year = 2026, const QString& status = QStringLiteral("draft"),
                         const QString& name = QStringLiteral("خطة")) {
        return LocalBudgetsData().addData({{QStringLiteral("budget_name"), name},
                                           {QStringLiteral("budget_year"), year},
                                           {QStringLiteral("start_date"), QStringLiteral("%1-01-01").arg(year)},
                                           {QStringLiteral("end_date"), QStringLiteral("%1-12-31").arg(year)},
                                           {QStringLiteral("budget_type"), type},
                                           {QStringLiteral("status"), status}});
    }
    // The period is text in the form the budget type uses, such as 2026-03 in a monthly budget. No
    // actual amount is given here.
    static qint64 line(qint64 budgetId, const QString& code, const QString& period, double budgeted, qint64 center = 0) {
        QVariantMap row{{QStringLiteral("budget_id"), budgetId},
                        {QStringLiteral("account_id"), accountId(code)},
                        {QStringLiteral("period"), period},
                        {QStringLiteral("budgeted_amount"), budgeted}};
        if (center) row.insert(QStringLiteral("cost_center_id"), center);
        return LocalBudgetsData().addBudgetLine(row);
    }
    static QVariantMap rowOf(const QString& table, qint64 id) {
        // A table name cannot be a bound parameter, so it is put into the text, while the id is
        // bound.
        QSqlQuery q = run(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table), {id});
        QVariantMap m;
        // An unknown id gives an empty map, not a failure.
        if (!q.next()) return m;
        for (int i = 0; i < q.record().count(); ++i) m.insert(q.record().fieldName(i), q.value(i));
        return m;
    }
    static double actualOf(qint64 lineId) { return rowOf(QStringLiteral("budget_lines"), lineId).value("actual_amount").toDouble(); }
    static int countOf(const QString& table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

    QStringList messages() const {
        QStringList out;
        for (const auto& s : dialogs->shown()) out << s.request.message;
        return out;
    }
    QString lastMessage() const { return dialogs->shown().isEmpty() ? QString() : dialogs->shown().last().request.message; }

    void startServer() {
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        // The mode changes after the server has started. The replies below agree with each other:
        // user 7 belongs to branch 3, and the branch list names branch 3.
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"user_name", "u"}, {"name", "U"}, {"user_type", "admin"},
                                                           {"branch_id", "3"}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرياض"}, {"name_en", "Riyadh"}}}}});
    }
    // Call startServer first, since the server pointer is used without a check.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // A budget row as a server reply holds it, placed in branch 3 like the user in startServer.
    static QJsonObject onlineBudget(int id, const char* status, const char* type = "monthly") {
        return QJsonObject{{"id", id},           {"branch_id", 3},         {"budget_name", QStringLiteral("موازنة %1").arg(id)},
                           {"budget_year", 2026}, {"start_date", "2026-01-01"}, {"end_date", "2026-12-31"},
                           {"budget_type", type}, {"status", status}};
    }

    std::unique_ptr<FakeCompanyServer> server;
};
