/*
 * Drives the company view, add and edit pages with mouse, key and drop events, then checks the
 * widgets, the company_info table and the preferences. A test opens its page through realNav, lets
 * the event loop settle and fetches the page by type with page<W>(). The base fixture supplies the
 * database and the scripted picker, and the confirmation dialog is reached through its static
 * current(). Form fields are found by position in textFields(), so CompanyField must keep the
 * order in which the form lists them.
 */
#include "company_info_fixture.h"

#include "app/app_navigator.h"
#include "controller/company_info/company_info_add_controller.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "screen/local_screen/company_info/local_company_info_add.h"
#include "screen/local_screen/company_info/local_company_info_edit.h"
#include "screen/local_screen/company_info/local_company_info_view.h"
#include "screen/online_screen/company_info/online_company_info_add.h"
#include "widget/company_info/company_info_card.h"
#include "widget/company_info/company_info_empty_state.h"
#include "widget/company_info/company_info_view_content.h"
#include "widget/company_info/logo_drop_area.h"
#include "widget/company_info/logo_upload_section.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// The screens as the program opens them: the real route tables over a real
// navigator and stack of pages.
class CompanyInfoScreensTest : public CompanyInfoTest {
protected:
    void SetUp() override {
        // The base comes first: it opens the database and registers the scripted picker before a
        // page exists that could ask for either.
        CompanyInfoTest::SetUp();
        prefs().setString("id", "1");
        prefs().setString("userType", "admin");
        screens = std::make_unique<RealScreens>(appRoutes(), QSize(1366, 900));
        realNav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        // A failed ASSERT returns from the test body early and can leave a confirmation open, so
        // it is closed before the screens go.
        if (CustomConfirmationDialog* d = CustomConfirmationDialog::current()) d->close();
        // Reset by hand because members are destroyed only after TearDown; the pages would
        // otherwise outlive the fixture beneath them.
        screens.reset();
        CompanyInfoTest::TearDown();
    }
    static void settle() { RealScreens::settle(); }
    // Null when the current page is of another type, which is why callers assert on it or poll
    // until it turns non-null.
    template <class W> W* page() const { return qobject_cast<W*>(realNav->currentPage()); }
    // The ASSERT leaves this helper only: a null button is recorded as a failure, but the calling
    // test runs on.
    static void click(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Key presses carrying each character, Arabic included (keyClicks takes ASCII only).
    static void typeInto(QWidget* w, const QString& text) {
        // One press and release per UTF-16 unit. The key code is unknown on purpose: the field
        // takes the event's text, not its key.
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    static void retype(CustomTextForm* f, const QString& text) {
        f->lineEdit()->selectAll();
        // Typing alone would add to what stands in the field. With an empty text typeInto sends
        // nothing, so this Backspace is what makes the blank cases blank.
        QTest::keyClick(f->lineEdit(), Qt::Key_Backspace);
        typeInto(f->lineEdit(), text);
    }
    // Looks for a label in the title bar whose text matches exactly; a form without a title bar
    // counts as not showing it.
    static bool titleShows(FormScreen* form, const QString& text) {
        QWidget* bar = form->mainLayout()->titleBar();
        if (!bar) return false;
        for (QLabel* l : bar->findChildren<QLabel*>())
            if (l->text() == text) return true;
        return false;
    }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    // Turns null by itself when the navigator is destroyed, which the plain stack pointer does
    // not.
    QPointer<AppNavigator> realNav;
};

// Field order on the page: Arabic name, English name, phone, e-mail,
// password, mailbox, return period, address, tax number.
enum CompanyField { NameAr, NameEn, Phone, Email, Password, Mailbox, ReturnPeriod, Address, TaxNumber };

// One company goes the whole round: empty view, add, view with one card, edit, view again. Each
// stage relies on what the one before it saved.
TEST_F(CompanyInfoScreensTest, AddWithADroppedLogoThenEditAfterConfirming) {
    realNav->offAllNamed("/localCompanyInfoView");
    settle();
    auto* view = page<LocalCompanyInfoView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->content()->emptyState(), nullptr);
    EXPECT_TRUE(view->content()->cards().isEmpty());
    click(view->content()->emptyState()->addButton());

    auto* add = page<LocalCompanyInfoAdd>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->form()->submitButton()->text(), txt("30"));
    EXPECT_TRUE(titleShows(add->form(), txt("160")));
    QList<CustomTextForm*> f = add->form()->textFields();
    // Checked before indexing, since a shorter list would put f[TaxNumber], index 8, out of range.
    ASSERT_EQ(f.size(), 9);
    EXPECT_EQ(f[Password]->lineEdit()->echoMode(), QLineEdit::Password);
    typeInto(f[NameAr]->lineEdit(), "مؤسسة الفجر");
    typeInto(f[NameEn]->lineEdit(), "Al Fajr");
    typeInto(f[Phone]->lineEdit(), "0551234567");

    // A real drop from the file manager onto the upload area.
    const QString logo = pictureFile("fajr.png");
    LogoDropArea* area = add->logoSection()->dropArea();
    // The drag and drop events hold only a pointer to this object, so it has to outlive both.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(logo)});
    // As a drag does: entering makes the area the drop target, then the drop.
    QDragEnterEvent enter(area->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    // The drop below is sent by hand whatever the area answered, so acceptance needs its own
    // check.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(area->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    settle();
    auto* addController = Services::find<CompanyInfoAddControllerImp>();
    ASSERT_NE(addController, nullptr);
    // With no file held, value_or gives an empty string, and the comparison fails plainly instead
    // of reading an empty optional.
    EXPECT_EQ(addController->file().value_or(QString()), logo);
    EXPECT_TRUE(add->logoSection()->showsPreview());
    EXPECT_EQ(add->logoSection()->chooseButton()->text(), txt("365"));

    click(add->form()->submitButton());
    EXPECT_EQ(CustomConfirmationDialog::current(), nullptr);  // the add saves at once
    EXPECT_EQ(rowCount(), 1);
    // Polls for up to three seconds. A stack of one page shows that the add page was replaced
    // rather than left underneath.
    ASSERT_TRUE(waitFor([&] {
        settle();
        auto* v = page<LocalCompanyInfoView>();
        return v && v->content()->cards().size() == 1 && realNav->stack().size() == 1;
    }, 3000));
    CompanyInfoCard* card = page<LocalCompanyInfoView>()->content()->cards().first();
    EXPECT_EQ(card->valueOf("65"), "مؤسسة الفجر");
    EXPECT_EQ(card->valueOf("71"), "0551234567");
    EXPECT_TRUE(card->thumbnailLoaded());

    click(card->editButton());
    auto* edit = page<LocalCompanyInfoEdit>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form()->submitButton()->text(), txt("32"));
    // The earlier pointers belong to the add page's form; the edit page has fields of its own.
    f = edit->form()->textFields();
    EXPECT_EQ(f[NameEn]->text(), "Al Fajr");
    retype(f[Phone], "0509999999");
    click(edit->form()->submitButton());
    CustomConfirmationDialog* ask = CustomConfirmationDialog::current();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->title(), txt("14"));
    EXPECT_EQ(ask->message(), txt("15"));
    // The preference still holds the number typed in the add, so the submit click alone has
    // changed nothing.
    EXPECT_EQ(prefs().getString("phone_number"), "0551234567");  // nothing before the answer
    click(ask->yesButton());
    EXPECT_EQ(prefs().getString("phone_number"), "0509999999");
    // Asking for exactly one card also shows that the edit changed the existing company and did
    // not add a second.
    ASSERT_TRUE(waitFor([&] {
        settle();
        auto* v = page<LocalCompanyInfoView>();
        return v && v->content()->cards().size() == 1 && v->content()->cards().first()->valueOf("71") == "0509999999";
    }, 3000));
}

// Each case starts from values that pass and spoils or blanks a single field, so an error can only
// come from that field.
TEST_F(CompanyInfoScreensTest, TheFormRefusesWhatItMustAndLetsBlanksThrough) {
    struct Case {
        const char* what;
        CompanyField field;
        QString value;
        QString message;  // empty: the form passes (and the add then asks for a logo)
    };
    // Each letter is a single QChar, so size() and left(50) count letters: 51 are typed, 50
    // remain.
    const QString tooLong = QString(51, QChar(0x0628));  // 51 Arabic letters
    const QList<Case> cases = {
        // The 51st letter is refused as it is typed: fifty stand, and pass.
        {"Arabic name of 51 typed", NameAr, tooLong, {}},
        {"Arabic name of 50", NameAr, tooLong.left(50), {}},
        {"empty Arabic name", NameAr, "", txt("79")},
        {"tax number with letters", TaxNumber, "300A", txt("1544")},
        {"return period with letters", ReturnPeriod, "ten", txt("1544")},
        {"blank tax number", TaxNumber, "", {}},
        {"blank return period", ReturnPeriod, "", {}},
        {"blank English name", NameEn, "", {}},
        {"blank e-mail", Email, "", {}},
        {"blank address", Address, "", {}},
        {"empty mailbox", Mailbox, "", {}},
        {"empty password", Password, "", {}},
    };
    // Opened once and shared by the cases, which is why each round retypes all nine fields.
    realNav->offAllNamed("/localCompanyInfoAdd");
    settle();
    auto* add = page<LocalCompanyInfoAdd>();
    ASSERT_NE(add, nullptr);
    const QList<CustomTextForm*> f = add->form()->textFields();
    ASSERT_EQ(f.size(), 9);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Without this, dialogs from earlier cases would add up and the count of exactly one would
        // fail from the second passing case on.
        dialogs->clear();
        retype(f[NameAr], "شركة");
        retype(f[NameEn], "Co");
        retype(f[Phone], "0551234567");
        retype(f[Email], "");
        retype(f[Password], "secret-pass");
        retype(f[Mailbox], "shop@gmail.com");
        retype(f[ReturnPeriod], "7");
        retype(f[Address], "");
        retype(f[TaxNumber], "300000000000003");
        // Must follow the valid values, or they would overwrite the value under test.
        retype(f[k.field], k.value);
        click(add->form()->submitButton());
        // Also shows that an old error goes away: the tax number fails on "300A" and must read no
        // error in the later blank case.
        EXPECT_EQ(f[k.field]->errorText(), k.message);
        EXPECT_LE(f[k.field]->text().size(), 50);
        // A form that passes reaches the save, which wants a logo first.
        EXPECT_EQ(dialogs->count() == 1 && dialogs->lastRequest().message == txt("47"), k.message.isEmpty());
        // No logo is chosen in this test, so even a form that passes writes no row.
        EXPECT_EQ(rowCount(), 0);
    }
}

// Checks only how the page is built; nothing is submitted and no server is started.
TEST_F(CompanyInfoScreensTest, TheOnlineAddPageIsTheEditFormTitledForAdding) {
    realNav->offAllNamed("/onlineCompanyInfoAdd");
    settle();
    auto* add = page<OnlineCompanyInfoAdd>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->form()->submitButton()->text(), txt("30"));
    EXPECT_TRUE(titleShows(add->form(), txt("160")));
    EXPECT_EQ(add->form()->textFields().size(), 9);
    EXPECT_NE(add->logoSection(), nullptr);
    EXPECT_EQ(add->logoSection()->oldLogoButton(), nullptr);
}

// Adds nothing to the fixture; it only gives the tests below a suite name of their own.
class SecondWeek : public CompanyInfoScreensTest {};

// The "choose the logo" chip above the box picks a logo, as the box and the
// button under it do.
TEST_F(SecondWeek, TheChooseLogoChipOpensThePicker) {
    realNav->offAllNamed("/localCompanyInfoAdd");
    settle();
    auto* add = page<LocalCompanyInfoAdd>();
    ASSERT_NE(add, nullptr);
    auto* chip = add->logoSection()->findChild<QWidget*>(QStringLiteral("chooseLogoChip"));
    ASSERT_NE(chip, nullptr);
    const QString logo = pictureFile("chip.png");
    // Set before the click, because the picker answers at once from this value and an empty one
    // means cancel.
    picker->next = logo;
    // The chip is looked up as a plain QWidget, which the click helper, taking buttons only, does
    // not accept.
    QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
    settle();
    auto* addController = Services::find<CompanyInfoAddControllerImp>();
    ASSERT_NE(addController, nullptr);
    EXPECT_EQ(addController->file().value_or(QString()), logo);
    EXPECT_TRUE(add->logoSection()->showsPreview());
}

}  // namespace

// The add page refuses a company without a logo: its logo carries the red
// "*" every required field carries, in both languages.
TEST_F(SecondWeek, TheRequiredLogoCarriesTheRequiredMark) {
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        // Set before the page is opened, so that the page is built in this language.
        setLanguage(language);
        realNav->offAllNamed("/localCompanyInfoAdd");
        ASSERT_TRUE(waitFor([&] { return page<LocalCompanyInfoAdd>() != nullptr; }));
        auto* add = page<LocalCompanyInfoAdd>();
        ASSERT_NE(add, nullptr);
        auto* mark = add->logoSection()->findChild<QLabel*>(QStringLiteral("requiredMark"));
        ASSERT_NE(mark, nullptr) << "no \"*\" by the logo";
        EXPECT_EQ(mark->text(), QStringLiteral("*"));
        // isHidden tells whether the mark itself was hidden; isVisible would also depend on its
        // parents being shown.
        EXPECT_FALSE(mark->isHidden());
    }
}
