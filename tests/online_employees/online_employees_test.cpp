/*
 * Drives the online employee register, add and edit controllers with no window, against a loopback
 * company server, and checks what they load, compute, send and say. The fixture scripts a reply
 * for a path first; a test then builds a controller on an OnlineEmployeesStore, calls onInit and
 * lets waitFor run until the answer shows. Results are read from the controller's own state, the
 * requests the server recorded and the dialogs shown. Server, preferences and dialogs are shared
 * by a test's steps, so a new reply must be scripted before the call meant to meet it, and counts
 * are taken before the action they measure.
 */
#include "controller/employees/employees_add_controller.h"
#include "controller/employees/employees_edit_controller.h"
#include "controller/employees/employees_view_controller.h"
#include "data/data_source/remote/online_employee_data/online_employees_store.h"
#include "data/services/branch_manager.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_output.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Stands in for the print output: it keeps the PDF bytes it is handed and answers straight away
// with the outcome a test has set. The callback runs inside the call, so the controller's
// follow-up has begun before share returns.
class OnlineEmployeesPrintRecorder : public PrintOutput {
public:
    // The share is recorded before done runs, so whatever the callback triggers already sees it in
    // the list.
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName});
        done(shareAnswer);
    }
    // The document comes by reference, so it is rendered to bytes here instead of being kept
    // beyond the call.
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogPdfs.append(document.toPdf());
        done(dialogAnswer);
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome{}); }
    QList<std::pair<QByteArray, QString>> shares;
    QList<QByteArray> dialogPdfs;
    // A default outcome counts as success: the first report, answered with it, ends in the "1011"
    // message. Tests overwrite it to get a cancelled or failed share.
    PrintOutcome shareAnswer{};
    PrintOutcome dialogAnswer{};
};

// Builds one row as the server would send it. The id, salary and branch are JSON values, not
// strings, so a row can mix forms: id 1 as a number, id "2" as text, a null salary. The default
// branch 3 is the one SetUp stores as the installation's.
QJsonObject employeeJson(const QJsonValue& id, const QString& code, const QString& ar, const QString& en,
                         const QJsonValue& salary, const QString& status, const QString& dept,
                         const QJsonArray& allowances = {}, const QJsonValue& branch = 3) {
    return {{"id", id},          {"branch_id", branch},      {"employee_code", code}, {"name_ar", ar},
            {"name_en", en},     {"basic_salary", salary},   {"employee_status", status},
            {"department_name", dept}, {"position_name", QStringLiteral("مندوب")}, {"allowances", allowances}};
}

// The amount is text while the active flag is a number. The id may be a name such as
// housing_allowance or a bare number such as 7.
QJsonObject allowance(const QJsonValue& id, const QString& amount, const QString& type, int active) {
    return {{"allowance_id", id}, {"allowance_amount", amount}, {"allowance_type", type}, {"is_active", active}};
}

// The online employee register and forms against a loopback company server.
class OnlineEmployeesTest : public NavoTest {
protected:
    // The base is set up first, then the server, and signIn comes after both because it writes to
    // the preferences and scripts a reply. A server that fails to start ends SetUp here, before
    // the null pointer could be used.
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        // The same id as the manager row that signIn scripts, so the signed-in user is found in
        // the server's list.
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(BranchManager::kIdKey, QStringLiteral("3"));
        signIn("admin");
        // Branch 3 is the installation's own; branch 4 exists so that filters and edits can be
        // told apart from it.
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "A"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "ب"}, {"name_en", "B"}}}}});
        // loadedRegister waits for the company record, so without this reply each test that uses
        // it would run into the timeout. The logo name matches the image scripted next.
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "شركة"}, {"name_en", "Shop Co"},
                                                           {"address", "Riyadh"}, {"phone", "0111"},
                                                           {"email", "co@shop.sa"}, {"logo", "logo.png"}}}}});
        server->replyRaw("/upload/logo/logo.png", png(Qt::red), 200, "image/png");
        // The rows are picked for their differences. E1 has an inactive fixed allowance and an
        // active percentage; E2 has a text id, no salary, branch "4" and a fixed allowance with an
        // odd id; X9 has a status that none of the cards count.
        register_({employeeJson(1, "E1", QStringLiteral("عمر"), "Omar", "4000", "active", QStringLiteral("المبيعات"),
                                {allowance(QStringLiteral("housing_allowance"), "500", "fixed", 0),
                                 allowance(QStringLiteral("overtime_allowance"), "5", "percentage", 1)}),
                   employeeJson(QStringLiteral("2"), "E2", QStringLiteral("علي"), "Ali", QJsonValue(), "terminated",
                                QStringLiteral("الموارد البشرية"),
                                {allowance(7, "300", "fixed", 1), allowance(QStringLiteral("bogus"), "50", "fixed", 1)}, "4"),
                   employeeJson(3, "X9", QStringLiteral("سعد"), "Saad", "3000", "on_leave", QStringLiteral("المبيعات"))});
    }
    // The server is released last, so it still exists while the base class tears down.
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Encodes a small one-colour image in memory. The buffer writes into bytes, which therefore
    // holds the whole PNG once save returns.
    static QByteArray png(Qt::GlobalColor colour) {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(colour);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return bytes;
    }
    // Sets the role in the preferences and in the manager row together, so the local and the
    // server's answer agree. It can be called again mid-test to change the user; the delete test
    // does this on a controller already in use.
    void signIn(const char* type) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", "3"}}}}});
    }
    // Replaces the list the server will hand out. A controller that has already loaded keeps its
    // rows until its next load. The trailing underscore avoids the C++ keyword.
    void register_(const QJsonArray& rows) {
        server->replyJson("/employee/employee_view.php", {{"status", "success"}, {"data", rows}});
    }
    // Picks the recorded requests for one path, in the order they were recorded. Callers take
    // value(0), which yields an empty request when nothing was sent, so a missing request fails a
    // comparison instead of crashing.
    QList<FakeCompanyServer::Request> to(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // Lists the field names in the order they were sent, which a lookup by name in the form cannot
    // show. Multipart requests are read from their parts, leaving out those with a file name;
    // others are split at "&" and "=", so "branch_id=3&name_ar=x" gives branch_id, name_ar.
    static QStringList order(const FakeCompanyServer::Request& r) {
        QStringList names;
        if (!r.parts.isEmpty()) {
            for (const auto& p : r.parts)
                if (p.fileName.isEmpty()) names << p.name;
            return names;
        }
        // Splitting an empty body would give one empty piece, and so one empty name, where the
        // callers expect an empty list.
        if (r.body.isEmpty()) return names;
        for (const QByteArray& pair : r.body.split('&')) names << QUrl::fromPercentEncoding(pair.split('=').value(0));
        return names;
    }
    // Returns a register that has both its rows and the company record, since the two arrive in
    // separate replies and the report needs the second. EXPECT is used because ASSERT cannot leave
    // a function that returns a value.
    std::unique_ptr<EmployeesViewControllerImp> loadedRegister() {
        auto c = std::make_unique<EmployeesViewControllerImp>(std::make_unique<OnlineEmployeesStore>());
        c->onInit();
        EXPECT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success && c->companyInfo(); }));
        return c;
    }
    // Adds up the rows of the two local employee tables; a query that fails adds nothing. Online
    // work is expected to leave the sum at 0.
    static int payrollRows() {
        QSqlQuery q(SqliteService::db());
        int n = 0;
        for (const char* t : {"employees", "employee_allowances"})
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))) && q.next()) n += q.value(0).toInt();
        return n;
    }
    // An add form filled as a user leaves it: 5000, a fixed 500 and a 5 % line.
    std::unique_ptr<EmployeesAddControllerImp> filledAdd() {
        auto c = std::make_unique<EmployeesAddControllerImp>(std::make_unique<OnlineEmployeesStore>());
        c->onInit();
        // Branches come by a request of their own, so the form is filled only after they are in.
        EXPECT_TRUE(waitFor([&] { return c->branches().isBranchesLoaded(); }));
        c->nameArController.setText(QStringLiteral("خالد"));
        c->nameEnController.setText(QStringLiteral("Khaled"));
        c->emailController.setText(QStringLiteral("k@x.sa"));
        c->basicSalaryController.setText(QStringLiteral("5000"));
        // The first department and its first position are taken from the controller's own lists,
        // so no catalogue id is written here. The position list is read after the department is
        // set, the order a user follows.
        const QString dept = c->departments.value(0).value(QStringLiteral("id")).toString();
        c->onDepartmentChanged(dept);
        c->setPosition(c->positions.value(0).value(QStringLiteral("id")).toString());
        c->setHireDate(QDate(2024, 3, 5));
        QString fixedId, percentId;
        // Finds the first fixed and the first percentage allowance in the catalogue; the isEmpty
        // checks keep later matches from replacing them.
        for (const QVariantMap& a : c->availableAllowances) {
            const QString type = a.value(QStringLiteral("type")).toString();
            if (type == QLatin1String("fixed") && fixedId.isEmpty()) fixedId = a.value(QStringLiteral("id")).toString();
            if (type == QLatin1String("percentage") && percentId.isEmpty()) percentId = a.value(QStringLiteral("id")).toString();
        }
        // Lines are addressed by index in the order they were added: 0 is the fixed 500, 1 the 5
        // percent, 2 the line left without a choice.
        c->addAllowance();
        c->updateAllowance(0, fixedId);
        c->setAllowanceAmountText(0, QStringLiteral("500"));
        c->addAllowance();
        c->updateAllowance(1, percentId);
        c->setAllowanceAmountText(1, QStringLiteral("5"));
        c->addAllowance();  // no allowance chosen: never sent
        c->setAllowanceAmountText(2, QStringLiteral("0"));
        return c;
    }

    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(OnlineEmployeesTest, RegisterReadsRecordsFiguresAndLeavesNoLocalRows) {
    auto c = loadedRegister();
    // The list request carries no fields at all, not even a branch; narrowing by branch happens in
    // the controller.
    EXPECT_TRUE(order(to("/employee/employee_view.php").value(0)).isEmpty());
    ASSERT_EQ(c->employees().size(), 3);
    // Ids end up as text whichever way the server wrote them: the number 1 and the text "2" here,
    // the number 7 for the allowance below.
    EXPECT_EQ(c->employees()[0].id.value_or(""), "1");
    EXPECT_EQ(c->employees()[1].id.value_or(""), "2");
    EXPECT_EQ(c->employees()[1].allowances[0].allowanceId.value_or(""), "7");
    EXPECT_EQ(c->employees()[0].branchId.value_or(""), "3");
    // Cards over every loaded employee: an unknown status counts nowhere; the
    // average skips a missing salary.
    EXPECT_EQ(c->activeCount(), 1);
    EXPECT_EQ(c->inactiveCount(), 0);
    EXPECT_EQ(c->terminatedCount(), 1);
    // (4000 + 3000) / 2 = 3500. Counting E2's missing salary as zero would divide by 3 and give
    // about 2333.
    EXPECT_DOUBLE_EQ(c->averageSalary(), 3500);
    // A status outside the cards still has a label of its own.
    EXPECT_EQ(EmployeesViewControllerImp::getEmployeeStatusText(QStringLiteral("on_leave")), txt("726"));
    // The register's line: active fixed only; the report's: every fixed one.
    EXPECT_DOUBLE_EQ(EmployeesViewControllerImp::activeFixedAllowances(c->employees()[0]), 0);
    // E1's housing allowance of 500 is fixed but inactive, so it is in this total and not in the
    // one above. The 5 percent overtime is in neither.
    EXPECT_DOUBLE_EQ(EmployeesViewControllerImp::calculateTotalAllowances(c->employees()[0]), 500);
    // E1 and X9 share a department, so three rows give two names.
    EXPECT_EQ(c->getUniqueDepartments(), (QStringList{QStringLiteral("المبيعات"), QStringLiteral("الموارد البشرية")}));
    EXPECT_EQ(payrollRows(), 0);
}

TEST_F(OnlineEmployeesTest, SearchFiltersBranchAndReloadKeepThem) {
    auto c = loadedRegister();
    const auto codes = [&] {
        QStringList out;
        for (const EmployeeModel& e : c->filteredEmployees()) out << e.employeeCode.value_or("");
        return out;
    };
    // The text goes into the field as well as into the call, because the later filter and reload
    // calls pass no text and must find it again.
    c->searchController.setText(QStringLiteral("المبيعات"));
    c->searchEmployees(QStringLiteral("المبيعات"));
    // A typed search also looks at the department, which is how these two match.
    EXPECT_EQ(codes(), (QStringList{"E1", "X9"}));
    // A status choice re-applies the text to names and codes only.
    c->filterByStatus(QStringLiteral("active"));
    // E1 is active and works in that department, but neither its names nor its code contain the
    // text, so nothing is left.
    EXPECT_TRUE(codes().isEmpty());
    c->clearFilters();
    EXPECT_EQ(codes().size(), 3);
    c->applyBranchFilter(QStringLiteral("4"));
    EXPECT_EQ(codes(), (QStringList{"E2"}));
    c->searchController.setText(QStringLiteral("a"));
    c->searchEmployees(QStringLiteral("a"));
    // Omar and Saad contain the letter too but belong to branch 3; the branch filter stays in
    // force under the search and leaves Ali.
    EXPECT_EQ(codes(), (QStringList{"E2"}));
    // A reload applies the filters and the text again.
    c->getData();
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(codes(), (QStringList{"E2"}));
    c->clearFilters();
    // Clearing resets the branch to "all" and empties the search field, not just the visible list.
    EXPECT_EQ(c->selectedBranchFilter(), "all");
    EXPECT_TRUE(c->searchController.text().isEmpty());
}

// One controller goes through the cases in turn, and three of them expect the three rows from the
// first load. The case that empties the list must therefore stay last.
TEST_F(OnlineEmployeesTest, ListLoadsReplaceOrKeepTheRegister) {
    auto c = loadedRegister();
    struct Case {
        const char* name;
        std::function<void()> script;
        StatusRequest status;
        int rows;
    };
    const QList<Case> cases{
        {"refusal keeps the list", [&] { server->replyJson("/employee/employee_view.php", {{"status", "failure"}}); },
         StatusRequest::success, 3},
        {"html page", [&] { server->replyHtmlError("/employee/employee_view.php"); }, StatusRequest::serverException, 3},
        {"status 500", [&] { server->replyStatus("/employee/employee_view.php", 500); }, StatusRequest::serverFailure, 3},
        {"empty clears", [&] { server->replyJson("/employee/employee_view.php", {{"status", "empty"}}); },
         StatusRequest::success, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script();
        c->getData();
        // This relies on getData entering the loading state before it returns; otherwise the
        // status left by the previous case would end the wait at once.
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() != StatusRequest::loading; }));
        EXPECT_EQ(c->statusRequest(), k.status);
        EXPECT_EQ(c->employees().size(), k.rows);
        // No filter is set, so the shown list must follow the full one in every case.
        EXPECT_EQ(c->filteredEmployees().size(), k.rows);
    }
    // The figures follow the list: once it has been emptied, no active employee is counted.
    EXPECT_EQ(c->activeCount(), 0);
}

TEST_F(OnlineEmployeesTest, DeleteSaysWhyOrReloads) {
    auto c = loadedRegister();
    server->replyJson("/employee/employee_delete.php", {{"status", "failure"}, {"message", "in payroll"}});
    c->deleteEmployee(QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, "in payroll");
    // A refused delete puts the status back to success, so the register stays on view with its
    // rows.
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_EQ(to("/employee/employee_delete.php").value(0).form.value("employee_id"), "2");

    server->replyJson("/employee/employee_delete.php", {{"status", "failure"}});
    c->deleteEmployee(QStringLiteral("2"));
    // The dialogs are not cleared between the steps, so the second one is awaited as a growing
    // count.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 1; }));
    // With no message from the server, the text falls back to "716".
    EXPECT_EQ(dialogs->lastRequest().message, txt("716"));

    server->replyJson("/employee/employee_delete.php", {{"status", "success"}});
    // The shorter list is scripted before the delete, because the controller reloads by itself
    // once the server agrees.
    register_({employeeJson(1, "E1", QStringLiteral("عمر"), "Omar", "4000", "active", QStringLiteral("المبيعات"))});
    const int lists = server->count("/employee/employee_view.php");
    c->deleteEmployee(QStringLiteral("2"));
    // Both halves are needed: the count shows that a new list was requested, the size that its
    // reply has been taken in.
    ASSERT_TRUE(waitFor([&] { return server->count("/employee/employee_view.php") > lists && c->employees().size() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("722"));

    // A cashier: only the refusal, nothing sent.
    signIn("cashier");
    const int deletes = server->count("/employee/employee_delete.php");
    c->deleteEmployee(QStringLiteral("1"));
    EXPECT_EQ(server->count("/employee/employee_delete.php"), deletes);
}

// Runs add and edit, each with and without a photo, through one set of checks. The photo changes
// the encoding of the request but must not change the fields or their order.
TEST_F(OnlineEmployeesTest, AddAndEditSendTheFieldsInOrder) {
    setLanguage("en");
    server->replyJson("/employee/employee_add.php", {{"status", "success"}});
    server->replyJson("/employee/employee_edit.php", {{"status", "success"}});
    // The fields common to both requests, in the order expected. branch_id goes in front of them,
    // followed by employee_id when editing.
    const QStringList fields{"employee_code", "name_ar", "name_en", "email", "phone", "address", "national_id",
                             "department_name", "position_name", "basic_salary", "hire_date", "contract_type",
                             "employee_status", "bank_account", "iban", "emergency_contact", "emergency_phone",
                             "birth_date", "gender", "marital_status", "nationality", "qualification", "experience",
                             "notes", "allowances"};
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("p.png"));
    QImage(4, 4, QImage::Format_RGB32).save(photo);
    struct Case {
        const char* name;
        bool edit;
        bool withPhoto;
    };
    for (const Case& k : {Case{"add", false, false}, Case{"add with photo", false, true}, Case{"edit", true, false},
                          Case{"edit with photo", true, true}}) {
        SCOPED_TRACE(k.name);
        // Starts the case with no recorded requests, so the later count of 1 means this case's own
        // save.
        server->clearRequests();
        // The add form is built for the edit cases too: its department and position lists supply
        // the names given to the edited employee.
        auto add = filledAdd();
        EXPECT_TRUE(add->employeeCodeController.text().contains(QRegularExpression(QStringLiteral("^EMP\\d{6}$"))));
        EXPECT_DOUBLE_EQ(add->totalAllowances, 500);
        // 5000 + 500 = 5500. The 5 percent line is left out of both figures; counted, it would add
        // 250.
        EXPECT_DOUBLE_EQ(add->netSalary, 5500);
        if (k.withPhoto) add->setImageFile(photo);
        QString path = QStringLiteral("/employee/employee_add.php");
        std::unique_ptr<EmployeesEditControllerImp> edit;
        if (k.edit) {
            path = QStringLiteral("/employee/employee_edit.php");
            edit = std::make_unique<EmployeesEditControllerImp>(std::make_unique<OnlineEmployeesStore>());
            edit->onInit();
            // Branch 4 differs from the installation's 3 on purpose, so the request shows which of
            // the two an edit sends.
            EmployeeModel e = EmployeeModel::fromJson(
                employeeJson(12, "E12", QStringLiteral("خالد"), "Khaled", "5000", "active",
                             add->departments.value(0).value("name_ar").toString(),
                             {allowance(QStringLiteral("bogus"), "50", "fixed", 1)}, 4)
                    .toVariantMap());
            // employeeJson writes a fixed position name and no hire date, so both are set here:
            // the position from the form's own list, the date because a save needs one.
            e.positionName = add->positions.value(0).value("name_ar").toString();
            e.hireDate = QStringLiteral("2024-03-05");
            edit->loadEmployeeData(e);
            EXPECT_TRUE(edit->allowances.isEmpty());  // an id outside the catalogue is left out
            if (k.withPhoto) edit->setImageFile(photo);
            edit->save();
        } else {
            add->save();
        }
        ASSERT_TRUE(waitFor([&] { return server->count(path) == 1; }));
        const auto r = to(path).value(0);
        QStringList expected{"branch_id"};
        if (k.edit) expected << "employee_id";
        expected += fields;
        EXPECT_EQ(order(r), expected);
        // A request has parts exactly when a photo goes with it; without one it is a plain form
        // body.
        EXPECT_EQ(r.parts.isEmpty(), !k.withPhoto);
        if (k.withPhoto) {
            bool file = false;
            // Any part named "files" that holds data will do; the file name itself is not checked.
            for (const auto& p : r.parts) file |= p.name == "files" && !p.data.isEmpty();
            EXPECT_TRUE(file);
        }
        const auto form = r.form;
        // An unset date is still sent, as an empty field, so the list of fields keeps its full
        // length.
        EXPECT_EQ(form.value("birth_date"), "");
        EXPECT_FALSE(form.value("department_name").contains(QRegularExpression("[A-Za-z]")));  // Arabic names in English too
        if (k.edit) {
            EXPECT_EQ(form.value("employee_id"), "12");
            // An edit keeps the employee's own branch, while an add takes the installation's.
            EXPECT_EQ(form.value("branch_id"), "4");
            EXPECT_EQ(form.value("allowances"), "[]");
        } else {
            EXPECT_EQ(form.value("branch_id"), "3");
            const QJsonArray sent = QJsonDocument::fromJson(form.value("allowances").toUtf8()).array();
            // Three lines were added, but the one without a chosen allowance is dropped.
            ASSERT_EQ(sent.size(), 2);
            // The typed "500" is sent with a decimal, as "500.0", and still as text.
            EXPECT_EQ(sent[0].toObject().value("allowance_amount").toString(), "500.0");
            EXPECT_EQ(sent[0].toObject().value("allowance_type").toString(), "fixed");
            EXPECT_EQ(sent[1].toObject().value("allowance_amount").toString(), "5.0");
            EXPECT_EQ(sent[1].toObject().value("allowance_type").toString(), "percentage");
        }
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        EXPECT_EQ(dialogs->lastRequest().message, txt(k.edit ? "729" : "720"));
        // Without this the next case's wait would be met by this case's dialog.
        dialogs->clear();
    }
    EXPECT_EQ(payrollRows(), 0);
}

// One form is saved again after each bad answer, so every case also proves that the one before
// left it usable.
TEST_F(OnlineEmployeesTest, RefusedOrUnansweredSaveKeepsTheFormUsable) {
    // Short limits let the unanswered cases give up well inside the 8 seconds allowed for a dialog
    // below.
    Crud::get()->setTimeoutMs(500);
    Crud::get()->setOverallLimitMs(1500);
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("p.png"));
    QImage(4, 4, QImage::Format_RGB32).save(photo);
    auto c = filledAdd();
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* title;
        QString message;
    };
    // Titles are text keys looked up at the comparison; messages are finished texts, since some
    // come from the server. Duplicates get title "721", the rest "105". A server message wins;
    // without one a duplicate falls back to "716", and an unusable or absent reply gives "479".
    const QList<Case> cases{
        {"duplicate", [&] { server->replyJson("/employee/employee_add.php", {{"status", "duplicate_error"}, {"message", "code taken"}}); },
         "721", "code taken"},
        {"duplicate without message", [&] { server->replyJson("/employee/employee_add.php", {{"status", "duplicate_error"}}); },
         "721", txt("716")},
        {"html 500", [&] { server->replyHtmlError("/employee/employee_add.php"); }, "105", txt("479")},
        {"refusal", [&] { server->replyJson("/employee/employee_add.php", {{"status", "failure"}, {"message", "no"}}); },
         "105", "no"},
        {"no reply", [&] { server->replyNever("/employee/employee_add.php"); }, "105", txt("479")},
        {"upload without reply", [&] {
             server->replyNever("/employee/employee_add.php");
             // The photo stays on the form from here on, so this case has to be the last.
             c->setImageFile(photo);
         }, "105", txt("479")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        dialogs->clear();
        k.script();
        c->save();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 8000));
        EXPECT_EQ(dialogs->lastRequest().title, txt(k.title));
        EXPECT_EQ(dialogs->lastRequest().message, k.message);
        // Answers the dialogs until none is left waiting; after that the status is expected to
        // return to none.
        while (dialogs->answer(true)) {
        }
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::none; }));
        EXPECT_EQ(c->nameArController.text(), QStringLiteral("خالد"));
    }
}

TEST_F(OnlineEmployeesTest, FormChecksComeInOrderAndEditWithoutDepartmentStops) {
    auto c = std::make_unique<EmployeesAddControllerImp>(std::make_unique<OnlineEmployeesStore>());
    c->onInit();
    // Each save stops at the first check that fails and shows a single message: "717" with no
    // department, "718" with no position, "719" once both are set.
    c->save();
    EXPECT_EQ(dialogs->lastRequest().message, txt("717"));
    c->onDepartmentChanged(c->departments.value(0).value("id").toString());
    c->save();
    EXPECT_EQ(dialogs->lastRequest().message, txt("718"));
    c->setPosition(c->positions.value(0).value("id").toString());
    c->save();
    EXPECT_EQ(dialogs->lastRequest().message, txt("719"));
    // Born on 16 March 1990: on 15 March 2025 the 35th year is not yet complete, so the age is 34;
    // a day later it is 35.
    c->setBirthDate(QDate(1990, 3, 16));
    c->setTodayForTesting(QDate(2025, 3, 15));
    EXPECT_EQ(c->calculateAge().value_or(-1), 34);
    c->setTodayForTesting(QDate(2025, 3, 16));
    EXPECT_EQ(c->calculateAge().value_or(-1), 35);
    // Two forms open side by side must not propose the same employee code.
    EmployeesAddControllerImp second(std::make_unique<OnlineEmployeesStore>());
    second.onInit();
    EXPECT_NE(c->employeeCodeController.text(), second.employeeCodeController.text());

    auto e = std::make_unique<EmployeesEditControllerImp>(std::make_unique<OnlineEmployeesStore>());
    e->onInit();
    // This record has a name and a hire date but no department, so the edit form stops at the same
    // first check as the add form.
    e->loadEmployeeData(EmployeeModel::fromJson({{"id", "5"}, {"name_ar", "x"}, {"hire_date", "2024-01-01"}}));
    dialogs->clear();
    e->save();
    EXPECT_EQ(dialogs->lastRequest().message, txt("717"));
    EXPECT_EQ(server->count("/employee/employee_edit.php"), 0);
}

TEST_F(OnlineEmployeesTest, AddWithoutInstallationBranchWarns) {
    // Must come before onInit, which is where the warning is raised. The dialog is checked without
    // waiting, so it has to appear during that call.
    prefs().remove(BranchManager::kIdKey);
    EmployeesAddControllerImp c(std::make_unique<OnlineEmployeesStore>());
    c.onInit();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("483"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1352"));
    EXPECT_EQ(dialogs->lastRequest().confirmText, txt("1353"));
    EXPECT_EQ(dialogs->lastRequest().helpText, txt("6019"));
}

TEST_F(OnlineEmployeesTest, ReportPrintsTheShownRowsAndFigures) {
    // Registered before the controller exists, so the controller cannot pick up another output.
    // The pointer is kept only to read the records and set answers; the test does not delete it.
    auto* out = new OnlineEmployeesPrintRecorder;
    Services::replaceNamed(QStringLiteral("PrintOutput"), out);
    setLanguage("en");
    auto c = loadedRegister();
    // The report prints the filtered rows, not the loaded ones: E1 and X9 stay, E2 must not
    // appear.
    c->filterByDepartment(QStringLiteral("المبيعات"));
    c->printEmployeesReport();
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting(); }, 20000));
    ASSERT_EQ(out->shares.size(), 1);
    EXPECT_TRUE(out->shares[0].second.startsWith("Employees_Report_"));
    EXPECT_TRUE(out->shares[0].second.endsWith(".pdf"));
    const QString text = PdfText::text(out->shares[0].first);
    EXPECT_TRUE(text.contains("Shop Co"));
    EXPECT_TRUE(text.contains("E1"));
    EXPECT_TRUE(text.contains("X9"));
    EXPECT_FALSE(text.contains("E2"));
    EXPECT_TRUE(text.contains(txt("805")));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
    EXPECT_EQ(server->count("/upload/logo/logo.png"), 1);

    // A cancelled share says nothing; a failed one "1012".
    dialogs->clear();
    out->shareAnswer = PrintOutcome::cancel();
    c->printEmployeesReport();
    // The share count shows that the second run really reached the output; being idle alone could
    // not prove that.
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting() && out->shares.size() == 2; }, 20000));
    EXPECT_EQ(dialogs->count(), 0);
    out->shareAnswer = PrintOutcome::failure("disk full");
    c->printEmployeesReport();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 20000));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
    // The failure dialog may come before the run has ended, and a press while busy starts nothing,
    // so the next step waits for idle.
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting(); }, 20000));

    // A slow logo: busy at once, a second press starts nothing; a silent
    // server prints without the logo.
    server->replyNever("/upload/logo/logo.png");
    Crud::get()->setTimeoutMs(600);
    out->shareAnswer = PrintOutcome{};
    const int logos = server->count("/upload/logo/logo.png");
    c->printEmployeesReport();
    // Checked with no waiting in between, so the busy flag has to be set inside the call itself.
    EXPECT_TRUE(c->isPrinting());
    c->printEmployeesReport();
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting(); }, 20000));
    EXPECT_EQ(server->count("/upload/logo/logo.png"), logos + 1);
    // Four runs reached the output: the successful, the cancelled, the failed and the one without
    // a logo. The ignored press added none.
    EXPECT_EQ(out->shares.size(), 4);
}

}  // namespace
