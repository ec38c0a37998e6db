/*
 * Runs the company info controllers over the online store against a fake HTTP server and checks
 * both ends: the request that arrived and the status, dialogs, preferences and pages that follow.
 * A test starts the server, sets the reply for a path, triggers the controller and waits for the
 * status to change, because the answer arrives after the call has returned. Loops that start a
 * server for each case reset AppLink and the server at the end, so that no case works with the
 * address of the one before.
 */
#include "company_info_fixture.h"

#include "controller/company_info/company_info_model_metatype.h"
#include "controller/company_info/company_info_add_controller.h"
#include "controller/company_info/company_info_edit_controller.h"
#include "controller/company_info/company_info_view_controller.h"
#include "data/data_source/remote/company_info/online_company_info_store.h"
#include "core/localization/my_translation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The fake server keys its replies and its request counts by these paths. An add is sent to the
// edit path too, so there is none for adding.
const QString kViewPath = QStringLiteral("/company_info/viewcompanyinfo.php");
const QString kEditPath = QStringLiteral("/company_info/editcompanyinfo.php");

// A record as the server sends it. The id goes out as a JSON number but is compared as text later,
// so "8" also covers that conversion; text that isn't a number would become 0. The logo is a bare
// file name, not a local path.
QJsonObject serverRecord(const QString& id, const QString& nameEn) {
    return {{"id", id.toInt()}, {"name_ar", "شركة"}, {"name_en", nameEn}, {"address", "Riyadh"},
            {"phone", "0551234567"}, {"return_date", "7"}, {"tax_number", "300000000000003"}, {"email", "a@b.co"},
            {"gmail_email", "shop@gmail.com"}, {"email_password", "app-pass"}, {"logo", "logo_1.png"}};
}

TEST_F(CompanyInfoTest, TheOnlineViewReadsTheServerAnswerByGet) {
    struct Case {
        const char* what;
        FakeCompanyServer::Reply reply;
        StatusRequest status;
        int records;
    };
    const QJsonObject two{{"status", "success"}, {"data", QJsonArray{serverRecord("5", "First"), serverRecord("8", "Second")}}};
    // HTTP 200 alone does not mean success: the status field in the body decides between success,
    // empty and failure. A 500 ends in serverFailure, and a 200 whose body isn't JSON ends in
    // serverException.
    const QList<Case> cases = {
        {"two records", {200, QJsonDocument(two).toJson(), "application/json", false}, StatusRequest::success, 2},
        {"none yet", {200, R"({"status":"empty"})", "application/json", false}, StatusRequest::empty, 0},
        {"refused", {200, R"({"status":"failure"})", "application/json", false}, StatusRequest::failure, 0},
        {"server error", {500, "oops", "text/html", false}, StatusRequest::serverFailure, 0},
        {"not json", {200, "<html>maintenance</html>", "text/html", false}, StatusRequest::serverException, 0},
    };
    FakeCompanyServer* s = startServer();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Forgets the request of the case before, so the count of 1 below belongs to this case.
        s->clearRequests();
        s->setReply(kViewPath, k.reply);
        CompanyInfoViewControllerImp view(std::make_unique<OnlineCompanyInfoStore>());
        view.onInit();
        // onInit must return while the request is still under way; the final status is known only
        // after the wait.
        EXPECT_EQ(view.statusRequest(), StatusRequest::loading);
        ASSERT_TRUE(waitFor([&] { return view.statusRequest() != StatusRequest::loading; }));
        EXPECT_EQ(view.statusRequest(), k.status);
        EXPECT_EQ(view.data().size(), k.records);
        // One request even after the 500 and the unreadable body, so a failed read is not sent
        // again by itself.
        ASSERT_EQ(s->count(kViewPath), 1);
        EXPECT_EQ(s->last().method, "GET");
        if (k.records == 2) {
            EXPECT_EQ(view.data()[0].nameEn, "First");
            EXPECT_EQ(view.data()[1].id, "8");
        }
    }
}

TEST_F(CompanyInfoTest, OfflineNothingIsSent) {
    FakeCompanyServer* s = startServer();
    // Names under .invalid are reserved and don't resolve, so this host can't be reached. The fake
    // server stays up meanwhile and would record a request that went to it after all.
    prefs().setString("api_url", "http://navo-no-such-host.invalid/api");
    // Picks up the address just stored, so it has to run before a controller sends anything.
    AppLink::loadApiUrl();
    CompanyInfoViewControllerImp view(std::make_unique<OnlineCompanyInfoStore>());
    view.onInit();
    ASSERT_TRUE(waitFor([&] { return view.statusRequest() != StatusRequest::loading; }, 8000));
    EXPECT_EQ(view.statusRequest(), StatusRequest::offlineFailure);

    CompanyInfoEditControllerImp c(std::make_unique<OnlineCompanyInfoStore>());
    c.start(CompanyInfoModel::fromJson(serverRecord("5", "First").toVariantMap()));
    // A changed phone gets the edit past the check for an unchanged form, which would end it with
    // a warning and no attempt to send.
    c.phone()->setText("0500000001");
    c.editCompanyInfo();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }, 8000));
    EXPECT_EQ(c.statusRequest(), StatusRequest::offlineFailure);
    EXPECT_TRUE(s->requests().isEmpty());
    EXPECT_TRUE(prefs().getString("phone_number").isEmpty());
}

TEST_F(CompanyInfoTest, AnOnlineEditWithoutANewLogoIsAFormPostNamingTheOldLogo) {
    FakeCompanyServer* s = startServer();
    s->replyJson(kEditPath, {{"status", "success"}});
    CompanyInfoEditControllerImp c(std::make_unique<OnlineCompanyInfoStore>());
    nav->setArguments(CompanyInfoArgs::editArguments(CompanyInfoModel::fromJson(serverRecord("5", "First").toVariantMap())));
    c.onInit();
    EXPECT_EQ(c.emailPassword()->text(), "app-pass");

    // Nothing changed: nothing is sent.
    c.editCompanyInfo();
    EXPECT_EQ(lastMessage(), txt("35"));
    ASSERT_TRUE(waitFor([&] { return !nav->calls.isEmpty(); }));
    EXPECT_EQ(nav->trail(), QStringList{"off /onlineCompanyInfoView"});
    EXPECT_EQ(s->count(kEditPath), 0);
    // Drops the page change of the unchanged edit, so the trail checked at the end begins with the
    // save.
    nav->calls.clear();

    c.nameEn()->setText("First Trading");
    c.editCompanyInfo();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    ASSERT_EQ(s->count(kEditPath), 1);
    const FakeCompanyServer::Request r = s->last();
    // No parts means that the body was not multipart; the logo travels just as its name in
    // oldlogo.
    EXPECT_TRUE(r.parts.isEmpty());
    EXPECT_EQ(r.form.value("oldlogo"), "logo_1.png");
    EXPECT_EQ(r.form.value("id"), "5");
    // Some form names differ from the record's keys: name_en goes out as nameen, name_ar as namear
    // and tax_number as taxnumber, while email_password keeps its underscore.
    EXPECT_EQ(r.form.value("nameen"), "First Trading");
    EXPECT_EQ(r.form.value("namear"), "شركة");
    EXPECT_EQ(r.form.value("taxnumber"), "300000000000003");
    EXPECT_EQ(r.form.value("email_password"), "app-pass");
    // The local table has a column for this value, but the online request must leave it out.
    EXPECT_FALSE(r.form.contains("email_smtp"));
    EXPECT_EQ(prefs().getString("company_name_en"), "First Trading");
    EXPECT_EQ(prefs().getString("phone_number"), "0551234567");
    EXPECT_EQ(lastMessage(), txt("25"));
    ASSERT_TRUE(waitFor([&] { return nav->trail().contains("offAll /onlineCompanyInfoView"); }, 3000));
    EXPECT_EQ(nav->trail().first(), "back");  // the edit page is left before the dialog
}

TEST_F(CompanyInfoTest, AnOnlineEditWithANewLogoIsOneMultipartRequest) {
    FakeCompanyServer* s = startServer();
    s->replyJson(kEditPath, {{"status", "success"}});
    CompanyInfoEditControllerImp c(std::make_unique<OnlineCompanyInfoStore>());
    c.start(CompanyInfoModel::fromJson(serverRecord("5", "First").toVariantMap()));
    // The spaces in the name must arrive unchanged in the part's file name, and the JPEG bytes
    // must arrive as they are.
    picker->next = pictureFile("my shop logo.jpg", "JPG");
    c.choseImage();
    c.editCompanyInfo();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    // A count of 1 rules out an upload followed by a separate save: picture and fields share one
    // request.
    ASSERT_EQ(s->requests().size(), 1);
    const FakeCompanyServer::Request r = s->last();
    QList<FakeCompanyServer::Part> files;
    for (const auto& p : r.parts)
        if (!p.fileName.isEmpty()) files.append(p);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, "files");
    EXPECT_EQ(files[0].fileName, "my shop logo.jpg");
    EXPECT_EQ(files[0].data, bytesOf(picker->next));
    // The old logo is still named when a new picture goes along, so the server learns of both.
    EXPECT_EQ(r.form.value("oldlogo"), "logo_1.png");
    EXPECT_EQ(r.form.value("phone"), "0551234567");
    EXPECT_FALSE(r.form.contains("email_smtp"));
}

// Whatever goes wrong, the save ends in a state of its own and the form keeps
// what was typed; a multipart post that never got an HTTP answer included.
TEST_F(CompanyInfoTest, AFailedOnlineEditLeavesTheFailureStateAndWritesNoPreference) {
    struct Case {
        const char* what;
        bool withLogo;
        bool serverGone;
        QByteArray answer;
        StatusRequest status;
    };
    // A refusal is a complete HTTP answer and ends in failure. A server that is gone ends in
    // serverException, not offlineFailure, with or without a logo.
    const QList<Case> cases = {
        {"refused answer", false, false, R"({"status":"failure","message":"no"})", StatusRequest::failure},
        {"refused upload", true, false, R"({"status":"error"})", StatusRequest::failure},
        {"upload without an answer", true, true, {}, StatusRequest::serverException},
        {"post without an answer", false, true, {}, StatusRequest::serverException},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        FakeCompanyServer* s = startServer();
        s->replyRaw(kEditPath, k.answer, 200, "application/json");
        // Removed after startServer, so the edit goes to an address that no longer answers. s is
        // not used after this point, since what it points to may be gone.
        if (k.serverGone) server.reset();
        CompanyInfoEditControllerImp c(std::make_unique<OnlineCompanyInfoStore>());
        c.start(CompanyInfoModel::fromJson(serverRecord("5", "First").toVariantMap()));
        c.nameAr()->setText("اسم جديد");
        if (k.withLogo) {
            picker->next = pictureFile("logo.png");
            c.choseImage();
        }
        c.editCompanyInfo();
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }, 8000));
        EXPECT_EQ(c.statusRequest(), k.status);
        EXPECT_TRUE(prefs().getString("company_name_ar").isEmpty());
        EXPECT_EQ(c.nameAr()->text(), "اسم جديد");
        // A picked logo must outlast the failure, and a case without one must not gain one.
        EXPECT_EQ(c.file().has_value(), k.withLogo);
        EXPECT_TRUE(nav->calls.isEmpty());
        AppLink::reset();
        server.reset();
    }
}

TEST_F(CompanyInfoTest, TheOnlineAddGoesOutAsTheEditRequestWithNoIdAndNoOldLogo) {
    struct Case {
        const char* answer;
        StatusRequest status;
        bool saved;
    };
    const QList<Case> cases = {
        {R"({"status":"success"})", StatusRequest::success, true},
        {R"({"status":"fail"})", StatusRequest::failure, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        FakeCompanyServer* s = startServer();
        s->replyRaw(kEditPath, k.answer, 200, "application/json");
        nav->calls.clear();
        // The fixture is not set up again between these cases, so the name saved by the first
        // would otherwise still be there when the second checks that nothing was saved.
        prefs().remove("company_name_ar");
        CompanyInfoAddControllerImp c(std::make_unique<OnlineCompanyInfoStore>());
        c.onInit();
        c.nameAr()->setText("شركة الأمل");
        c.phone()->setText("0551112223");
        // No logo was picked, yet the request goes out: the online add does not insist on one as
        // the local add does.
        c.addCompanyInfo();
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }));
        EXPECT_EQ(c.statusRequest(), k.status);
        ASSERT_EQ(s->count(kEditPath), 1);
        EXPECT_EQ(s->last().form.value("id"), "");
        // value() gives an empty string for an absent field too, so contains is what shows that id
        // was sent, though empty.
        EXPECT_TRUE(s->last().form.contains("id"));
        EXPECT_EQ(s->last().form.value("oldlogo"), "");
        EXPECT_TRUE(s->last().form.contains("oldlogo"));
        EXPECT_EQ(s->last().form.value("namear"), "شركة الأمل");
        EXPECT_EQ(prefs().getString("company_name_ar").isEmpty(), !k.saved);
        // A refused add sets the failure status without a dialog. pending() counts as well, since
        // the dialog of a saved add may still be waiting its turn.
        EXPECT_EQ(dialogs->pending() > 0 || dialogs->count() > 0, k.saved);
        dialogs->clear();
        AppLink::reset();
        server.reset();
    }
}

}  // namespace
