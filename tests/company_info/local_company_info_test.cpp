/*
 * Drives the company info controllers over the local store and checks what reaches the table, the
 * preferences, the dialogs and the navigation trail. The save tests fill the form or load a record
 * with start, trigger the save and read the result back with the fixture's helpers. The save
 * itself has finished when the call returns, so rows are checked at once, while page changes are
 * waited for. The fixture's picker, dialogs and nav stand in for the user, so picker->next has to
 * hold the path before an image is chosen.
 */
#include "company_info_fixture.h"

#include "controller/company_info/company_info_model_metatype.h"
#include "controller/company_info/company_info_add_controller.h"
#include "controller/company_info/company_info_edit_controller.h"
#include "controller/company_info/company_info_view_controller.h"
#include "data/data_source/local/company_info/local_company_info_store.h"
#include "core/localization/my_translation.h"
#include "data/services/email/local_email_service.h"
#include "core/services/secret_store.h"
#include "data/data_source/local/company_info/local_company_info_data.h"

#include <QRegularExpression>

namespace {

// Sets just the names and the phone; logo, email and password stay as they were, so a test that
// needs them sets them itself. Taking the base class lets the add and edit forms share it.
void fillForm(CompanyInfoFormController& c, const QString& nameAr, const QString& nameEn, const QString& phone) {
    c.nameAr()->setText(nameAr);
    c.nameEn()->setText(nameEn);
    c.phone()->setText(phone);
}

// The rows go in with the higher id first, 9 and then 4, so insertion order and id order disagree.
// A record or a view that followed insertion order would fail here.
TEST_F(CompanyInfoTest, TheRecordIsTheLowestIdWhileTheViewShowsEveryRow) {
    // An empty table gives an empty optional, not a record filled with defaults.
    EXPECT_FALSE(LocalCompanyInfoData().companyRecord().has_value());
    exec("INSERT INTO company_info (id, name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email,"
         " logo) VALUES (9, 'الثانية', 'Second', '', '2', '', '', '', '', '')");
    exec("INSERT INTO company_info (id, name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email,"
         " logo) VALUES (4, 'الأولى', 'First', '', '1', '', '', '', '', '')");
    const std::optional<CompanyInfoModel> record = LocalCompanyInfoData().companyRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->id, "4");
    EXPECT_EQ(record->nameEn, "First");
    EXPECT_EQ(record->emailSmtp, "gmail");  // the column's default

    CompanyInfoViewControllerImp view(std::make_unique<LocalCompanyInfoStore>());
    view.onInit();
    // The local read is done by the time onInit returns, so the status is final without a wait.
    EXPECT_EQ(view.statusRequest(), StatusRequest::success);
    ASSERT_EQ(view.data().size(), 2);
    EXPECT_EQ(view.data()[0].nameEn, "First");
    EXPECT_EQ(view.data()[1].nameEn, "Second");

    // Opening the second row makes the difference visible: id 9 must travel in the arguments,
    // while companyRecord would have given id 4.
    view.goToEditCompanyInfo(view.data()[1]);
    ASSERT_EQ(nav->calls.size(), 1);
    EXPECT_EQ(nav->calls[0].route, "/localCompanyInfoEdit");
    EXPECT_EQ(CompanyInfoArgs::recordFrom(nav->calls[0].args).id, "9");
}

// Renaming the table makes the read fail in the database itself. The dialog text must mention the
// table, so the database's own reason has to reach the user rather than a general message.
TEST_F(CompanyInfoTest, AFailedViewReadEndsInFailureWithTheReasonShown) {
    exec("ALTER TABLE company_info RENAME TO company_info_gone");
    CompanyInfoViewControllerImp view(std::make_unique<LocalCompanyInfoStore>());
    view.onInit();
    EXPECT_EQ(view.statusRequest(), StatusRequest::failure);
    EXPECT_TRUE(view.data().isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_TRUE(lastMessage().contains("company_info")) << lastMessage().toStdString();
}

TEST_F(CompanyInfoTest, AddWithoutALogoWarnsAndWritesNothing) {
    CompanyInfoAddControllerImp c(std::make_unique<LocalCompanyInfoStore>());
    c.onInit();
    fillForm(c, "شركة النور", "Al Noor", "0551234567");
    // Taken after the form is filled, so only a write made by the add itself can move the count.
    const int before = totalChanges();
    c.addCompanyInfo();
    EXPECT_EQ(lastTitle(), txt("8"));
    EXPECT_EQ(lastMessage(), txt("47"));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(totalChanges(), before);
    EXPECT_EQ(c.statusRequest(), StatusRequest::none);
    EXPECT_TRUE(prefs().getString("company_name_ar").isEmpty());

    // A cancelled pick drops a logo picked before: the add refuses again.
    picker->next = pictureFile("logo.png");
    c.chooseImage();
    ASSERT_TRUE(c.file().has_value());
    // An empty path is how a cancelled pick reaches chooseImage, which then clears file() instead
    // of keeping the earlier choice.
    picker->next.clear();
    c.chooseImage();
    EXPECT_FALSE(c.file().has_value());
    // Removes the first warning, so the message checked next can only come from the second add.
    dialogs->clear();
    c.addCompanyInfo();
    EXPECT_EQ(lastMessage(), txt("47"));
    EXPECT_EQ(totalChanges(), before);
}

TEST_F(CompanyInfoTest, AddCopiesTheLogoUnchangedSavesTheRowAndReturnsToTheView) {
    const QString jpeg = pictureFile("shop-logo.jpg", "JPG");
    const QByteArray original = bytesOf(jpeg);
    // A JPEG begins with the bytes FF D8 FF. Checking them first makes sure that the comparison
    // with the copy is about real JPEG data and not a PNG with a .jpg name.
    ASSERT_TRUE(original.startsWith("\xFF\xD8\xFF"));
    CompanyInfoAddControllerImp c(std::make_unique<LocalCompanyInfoStore>());
    c.onInit();
    fillForm(c, "شركة النور", "Al Noor", "0551234567");
    c.emailPassword()->setText("abcd efgh ijkl mnop");
    c.gmailEmail()->setText("shop@gmail.com");
    picker->next = jpeg;
    c.chooseImage();
    c.addCompanyInfo();

    // Stops the test with the last message as the reason. Without a row, the next line would read
    // the id of an empty optional.
    ASSERT_EQ(rowCount(), 1) << lastMessage().toStdString();
    const QVariantMap saved = row(LocalCompanyInfoData().companyRecord()->id.value());
    const QString logo = saved.value("logo").toString();
    // The copy is called img_, exactly 13 digits and .png, for example img_1700000000000.png. The
    // $ ties the pattern to the end of the path, and the folders above NavoImages are left open.
    EXPECT_TRUE(QRegularExpression("/NavoImages/img_\\d{13}\\.png$").match(logo).hasMatch()) << logo.toStdString();
    EXPECT_EQ(bytesOf(logo), original);  // a JPEG stays JPEG under the .png name
    EXPECT_EQ(saved.value("email_smtp").toString(), "gmail");
    EXPECT_EQ(saved.value("name_ar").toString(), "شركة النور");
    for (const char* blank : {"address", "return_date", "tax_number", "email"}) {
        // Blank fields must be stored as empty text, not as NULL. A null QVariant also converts to
        // an empty string, so this check alone can't tell the two apart and isNull is asked as
        // well.
        EXPECT_TRUE(saved.value(blank).toString().isEmpty()) << blank;
        EXPECT_FALSE(saved.value(blank).isNull()) << blank;
    }
    EXPECT_EQ(prefs().getString("company_name_ar"), "شركة النور");
    EXPECT_EQ(prefs().getString("company_name_en"), "Al Noor");
    EXPECT_EQ(prefs().getString("phone_number"), "0551234567");
    EXPECT_EQ(lastTitle(), txt("24"));
    EXPECT_EQ(lastMessage(), txt("25"));

    // The add page goes at once; a second later the view stands alone and reloads.
    ASSERT_TRUE(waitFor([&] { return nav->trail().contains("offAll /localCompanyInfoView"); }, 3000));
    // Comparing the whole list fixes the order and rules out any further page change.
    EXPECT_EQ(nav->trail(), (QStringList{"back", "offAll /localCompanyInfoView"}));
    auto* view = Services::find<CompanyInfoViewControllerImp>();
    ASSERT_NE(view, nullptr);
    // One row with the new logo path means that this view's data was read after the insert.
    ASSERT_EQ(view->data().size(), 1);
    EXPECT_EQ(view->data()[0].logo, logo);
}

// The password must be unreadable in the table and still come back in clear through both readers,
// companyRecord and the mail service.
TEST_F(CompanyInfoTest, ThePasswordIsSealedAndTheMailSenderStillReadsIt) {
    const QString clear = QStringLiteral("abcd efgh ijkl mnop");
    CompanyInfoAddControllerImp c(std::make_unique<LocalCompanyInfoStore>());
    c.onInit();
    fillForm(c, "شركة", "Co", "0551234567");
    c.gmailEmail()->setText("shop@gmail.com");
    c.emailPassword()->setText(clear);
    picker->next = pictureFile("logo.png");
    c.chooseImage();
    c.addCompanyInfo();
    ASSERT_EQ(rowCount(), 1);

    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.exec("SELECT email_password FROM company_info"));
    // After exec a QSqlQuery stands before the first row, so next() has to succeed before value(0)
    // can be read.
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).toString().contains(clear));
    EXPECT_FALSE(q.value(0).toString().isEmpty());
    // Searches the raw database file as well. SQLite can leave old cell content in its pages, so a
    // password written in clear and sealed afterwards could still be found here while the column
    // check passes.
    EXPECT_FALSE(bytesOf(SqliteService::db().databaseName()).contains(clear.toUtf8()));
    EXPECT_EQ(LocalCompanyInfoData().companyRecord()->emailPassword, clear);
    const auto credentials = LocalEmailService::instance()->_getSmtpCredentials();
    ASSERT_TRUE(credentials.has_value());
    EXPECT_EQ(credentials->password, clear);
    EXPECT_EQ(credentials->email, "shop@gmail.com");

    // A second row never changes the password the mail goes out with.
    const QString second = insertRow({{"name_en", "Branch"}});
    CompanyInfoEditControllerImp edit(std::make_unique<LocalCompanyInfoStore>());
    // start hands the record over directly; the other way in is through the navigation arguments,
    // which onInit reads.
    edit.start(CompanyInfoModel::fromJson(row(second)));
    edit.emailPassword()->setText("other-pass");
    edit.editCompanyInfo();
    EXPECT_EQ(LocalEmailService::instance()->_getSmtpCredentials()->password, clear);
}

// Reading has to tell sealed text from plain text and return the plain text as it stands.
TEST_F(CompanyInfoTest, APasswordAnOlderInstallationLeftInClearStillReads) {
    const QString id = insertRow({{"email_password", "legacy-plain"}, {"gmail_email", "old@gmail.com"}});
    EXPECT_EQ(LocalCompanyInfoData().companyRecord()->emailPassword, "legacy-plain");
    CompanyInfoEditControllerImp c(std::make_unique<LocalCompanyInfoStore>());
    c.start(CompanyInfoModel::fromJson(row(id)));
    EXPECT_EQ(c.emailPassword()->text(), "legacy-plain");

    // Saving it again seals it.
    c.address()->setText("Riyadh");
    // The new address is what makes this save happen: an unchanged form writes nothing, and the
    // password would stay in clear.
    c.editCompanyInfo();
    EXPECT_NE(row(id).value("email_password").toString(), "legacy-plain");
    EXPECT_EQ(LocalCompanyInfoData().companyRecord()->emailPassword, "legacy-plain");
}

// An edit without changes still leaves the page. It warns and opens the view, but touches neither
// the table nor the preferences.
TEST_F(CompanyInfoTest, AnUnchangedEditWarnsAndWritesNothing) {
    const QString id = insertRow({{"email_password", "p"}, {"logo", "/x/img_1.png"}, {"return_date", "30"}});
    CompanyInfoEditControllerImp c(std::make_unique<LocalCompanyInfoStore>());
    // onInit takes the record from these arguments, so they must be set before it runs.
    nav->setArguments(CompanyInfoArgs::editArguments(CompanyInfoModel::fromJson(row(id))));
    c.onInit();
    // insertRow was given no name, so Company is what it fills in by itself. Later tests count on
    // the same value.
    EXPECT_EQ(c.nameEn()->text(), "Company");
    const int before = totalChanges();
    c.editCompanyInfo();
    EXPECT_EQ(lastTitle(), txt("24"));
    EXPECT_EQ(lastMessage(), txt("35"));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    // The page change may come after the call has returned, hence the wait. The trail holds a
    // plain off entry, not the offAll of a real save.
    ASSERT_TRUE(waitFor([&] { return !nav->calls.isEmpty(); }));
    EXPECT_EQ(nav->trail(), QStringList{"off /localCompanyInfoView"});
    EXPECT_EQ(totalChanges(), before);
    EXPECT_TRUE(prefs().getString("phone_number").isEmpty());

    // The return period is a number: written another way it is no change.
    ASSERT_EQ(c.returnDate()->text(), "30");
    c.returnDate()->setText("30.0");
    dialogs->clear();
    // Compared as text, 30.0 against 30 would be a change and write the row; compared as numbers
    // the two are equal, so the same warning comes again.
    c.editCompanyInfo();
    EXPECT_EQ(lastMessage(), txt("35"));
    EXPECT_EQ(totalChanges(), before);
}

// Two edits of one row: the first changes the return period and must keep the logo path, the
// second changes the logo alone.
TEST_F(CompanyInfoTest, EditingSavesTheChangeAndANewLogoLeavesTheOldCopy) {
    const QString oldCopy = pictureFile("img_old.png");
    const QString id = insertRow({{"logo", oldCopy}});
    CompanyInfoEditControllerImp c(std::make_unique<LocalCompanyInfoStore>());
    c.start(CompanyInfoModel::fromJson(row(id)));
    c.returnDate()->setText("14");
    c.editCompanyInfo();
    EXPECT_EQ(row(id).value("return_date").toString(), "14");
    EXPECT_EQ(row(id).value("logo").toString(), oldCopy);
    // The name was not edited, yet it lands in the preferences: a save writes it whether or not it
    // changed.
    EXPECT_EQ(prefs().getString("company_name_en"), "Company");
    ASSERT_TRUE(waitFor([&] { return nav->trail().contains("offAll /localCompanyInfoView"); }, 3000));
    EXPECT_FALSE(nav->trail().contains("back"));  // the edit page stays under the dialog

    // A new controller starts from the row as it now stands, with 14 already stored, so the
    // picture is the only change in this save.
    CompanyInfoEditControllerImp again(std::make_unique<LocalCompanyInfoStore>());
    again.start(CompanyInfoModel::fromJson(row(id)));
    picker->next = pictureFile("new.png");
    again.chooseImage();
    again.editCompanyInfo();
    const QString newCopy = row(id).value("logo").toString();
    EXPECT_NE(newCopy, oldCopy);
    EXPECT_EQ(bytesOf(newCopy), bytesOf(picker->next));
    EXPECT_TRUE(QFile::exists(oldCopy));
}

// A save that fails without an answer must not stay loading: the failure
// state, the reason shown, nothing written and the form as it was.
TEST_F(CompanyInfoTest, ASaveThatFailsShowsWhyAndKeepsTheForm) {
    // One way for a save to fail: edit chooses the controller, blockCopy makes the copy of the
    // logo fail and refuseRow makes the database reject the write.
    struct Case {
        const char* what;
        bool edit;
        bool blockCopy;
        bool refuseRow;
    };
    const QList<Case> cases = {
        {"add, logo copy", false, true, false},
        {"add, database", false, false, true},
        {"edit, logo copy", true, true, false},
        {"edit, database", true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Rebuilds the fixture by hand, so a blocked folder or refused writes can't carry over
        // into the next case. TearDown comes first because the framework has already run SetUp
        // before the test body, and it runs TearDown again afterwards.
        TearDown();
        SetUp();
        // Must come before refuseCompanyWrites, or this row could be rejected too. The add cases
        // need it as well, since they check that the count stays at 1.
        const QString id = insertRow({{"logo", "/x/img_1.png"}});
        if (k.blockCopy) blockImagesFolder();
        if (k.refuseRow) refuseCompanyWrites();
        picker->next = pictureFile("logo.png");
        std::unique_ptr<CompanyInfoFormController> c;
        if (k.edit) {
            // Held as the derived type until start has been called; then c takes ownership as a
            // pointer to the base class.
            auto* e = new CompanyInfoEditControllerImp(std::make_unique<LocalCompanyInfoStore>());
            e->start(CompanyInfoModel::fromJson(row(id)));
            c.reset(e);
        } else {
            c.reset(new CompanyInfoAddControllerImp(std::make_unique<LocalCompanyInfoStore>()));
        }
        fillForm(*c, "شركة جديدة", "New Co", "0559999999");
        c->chooseImage();
        // Taken after insertRow, whose own write must not count.
        const int before = totalChanges();
        // k.edit also decided which class was created, so each cast matches the real type of the
        // object.
        if (k.edit) static_cast<CompanyInfoEditControllerImp*>(c.get())->editCompanyInfo();
        else static_cast<CompanyInfoAddControllerImp*>(c.get())->addCompanyInfo();

        EXPECT_EQ(c->statusRequest(), StatusRequest::failure);
        ASSERT_GE(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_FALSE(lastMessage().isEmpty());
        EXPECT_EQ(totalChanges(), before);
        EXPECT_EQ(rowCount(), 1);
        EXPECT_EQ(row(id).value("name_en").toString(), "Company");
        EXPECT_TRUE(prefs().getString("company_name_ar").isEmpty());
        EXPECT_EQ(c->nameEn()->text(), "New Co");
        // value_or turns a lost logo into a plain mismatch instead of a read of an empty optional.
        EXPECT_EQ(c->file().value_or(QString()), picker->next);
        EXPECT_TRUE(nav->calls.isEmpty());
    }
}

TEST_F(CompanyInfoTest, OnlyAFirstDroppedFileWithALowerCasePictureEndingIsTaken) {
    struct Case {
        QStringList dropped;
        bool taken;
    };
    const QList<Case> cases = {
        {{"/home/u/logo.png"}, true},
        {{"/home/u/logo.jpg"}, true},
        {{"/home/u/logo.jpeg"}, true},
        {{"/home/u/LOGO.PNG"}, false},
        {{"/home/u/logo.Jpg"}, false},
        {{"/home/u/logo.gif"}, false},
        {{"/home/u/notes.txt", "/home/u/logo.png"}, false},
        {{"/home/u/a.png", "/home/u/b.gif"}, true},
        {{}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dropped.join(", ").toStdString());
        // A new controller for each case, so a file taken earlier can't make file() look set in a
        // case that must refuse.
        CompanyInfoAddControllerImp c(std::make_unique<LocalCompanyInfoStore>());
        EXPECT_EQ(c.dropFiles(k.dropped), k.taken);
        EXPECT_EQ(c.file().has_value(), k.taken);
        // The empty drop has no first element and leaves file() empty, so neither may be read
        // unless the case was taken.
        if (k.taken) {
            EXPECT_EQ(*c.file(), k.dropped.first());
        }
    }
}

}  // namespace
