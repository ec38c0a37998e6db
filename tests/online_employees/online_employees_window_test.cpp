/*
 * Opens the online employee pages through the program's own routes and works them with clicks and
 * typing, then checks the widgets, the dialogs and what reached a loopback company server. The
 * fixture scripts two employees, their photos and the answers to add, edit and delete before it
 * builds the screens. Tests start from openRegister, follow its buttons to a dialog or form, and
 * wait at each point where a reply or a page change has to arrive. The signed-in role must be set
 * before the register opens when a test needs another user.
 */
#include "controller/employees/employees_view_controller.h"
#include "data/services/branch_manager.h"
#include "core/class/file_picker.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "dynamic_currency_image/country_currency.h"
#include "expenses/expense_window_steps.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_employees/online_employees_form.h"
#include "screen/online_screen/online_employees/online_employees_view.h"
#include "support/company_server_session.h"
#include "support/employee_form_steps.h"
#include "support/navo_test.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/employees/employee_form_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/items/item_panel_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using EmployeeFormSteps::choose;
using EmployeeFormSteps::typeField;

namespace {

// Replaces the system's file dialog, which a test could not operate: it ignores the requested file
// types and hands back the stored path at once.
class OnlinePhotoPicker : public FilePicker {
public:
    void pickFile(const QStringList&, Picked done) override { done(answer); }
    QString answer;
};

// The online employee pages as the program opens them, driven through the window.
class OnlineEmployeesWindowTest : public NavoTest {
protected:
    // Preferences and replies are in place before the screens are built, so the pages find them
    // from their first request on. The user id 9 matches the manager row in signIn, and branch 3
    // is the first of the scripted branches.
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(BranchManager::kIdKey, QStringLiteral("3"));
        signIn("admin");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "A"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "ب"}, {"name_en", "B"}}}}});
        server->replyJson("/company_info/viewcompanyinfo.php", {{"status", "empty"}});
        // The PNG is kept in a member because it serves twice: as the server's photo and as the
        // file the add and edit test picks.
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QBuffer buf(&photoBytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        server->replyRaw("/upload/imageEmployee/face.png", photoBytes, 200, "image/png");
        // The second employee's photo is missing on the server, which gives the viewer and the
        // thumbnails a failure to handle beside the working one.
        server->replyStatus("/upload/imageEmployee/gone.png", 404);
        // Both rows share the values the details test relies on: gender "x", empty notes, salary
        // 3000 and one active 5 percent allowance with no fixed amount.
        const auto row = [](int id, const char* code, const QString& ar, const char* en, const char* status,
                            const QString& dept, const char* image, const QJsonValue& branch) {
            return QJsonObject{{"id", id},           {"branch_id", branch},  {"employee_code", code},
                               {"name_ar", ar},      {"name_en", en},        {"basic_salary", "3000"},
                               {"employee_status", status}, {"department_name", dept},
                               {"position_name", QStringLiteral("محاسب")}, {"image", image},
                               {"gender", "x"},      {"notes", ""},
                               {"allowances", QJsonArray{QJsonObject{{"allowance_id", "overtime_allowance"},
                                                                     {"allowance_amount", "5"},
                                                                     {"allowance_type", "percentage"},
                                                                     {"is_active", 1}}}}};
        };
        server->replyJson("/employee/employee_view.php",
                          {{"status", "success"},
                           {"data", QJsonArray{row(1, "E1", QStringLiteral("عمر"), "Omar", "active",
                                                   QStringLiteral("الشؤون المالية"), "face.png", 3),
                                               row(2, "E2", QStringLiteral("علي"), "Ali", "inactive",
                                                   QStringLiteral("المبيعات"), "gone.png", "4")}}});
        server->replyJson("/employee/employee_add.php", {{"status", "success"}});
        server->replyJson("/employee/employee_edit.php", {{"status", "success"}});
        server->replyJson("/employee/employee_delete.php", {{"status", "success"}});
        screens = std::make_unique<RealScreens>(appRoutes());
        // The tests compare and choose by English texts, such as "Female" and "Housing Allowance".
        setLanguage("en");
    }
    void TearDown() override {
        // A panel dialog may be a top-level window of its own, so open ones are closed by hand
        // before the screens go.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w)) d->close();
        // The pages go before the server they send requests to.
        screens.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Writes the role to the preferences and to the server's manager row alike, so the two cannot
    // disagree.
    void signIn(const char* type) {
        prefs().setString(QStringLiteral("userType"), QString::fromLatin1(type));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", "3"}}}}});
    }
    // Gives null when the current page is of another type, so a call also tests which page is
    // showing.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // Opens the register afresh and waits for its two scripted rows. A failure is noted, but the
    // page is still returned and may be null, so callers assert on it.
    OnlineEmployeesView* openRegister() {
        screens->nav()->offAllNamed(QStringLiteral("/onlineEmployeesView"));
        RealScreens::settle();
        auto* v = page<OnlineEmployeesView>();
        EXPECT_TRUE(v && waitFor([&] { return v->table()->rowCount() == 2; }));
        return v;
    }
    // Waits for a visible dialog of that name, looking both below the main window and among the
    // top-level windows, as it may live in either place. Closed ones of the same name are passed
    // over by the visibility check, so the photo viewer can be opened twice. Null means that none
    // appeared in time.
    ItemPanelDialog* openDialog(const char* name) {
        ItemPanelDialog* found = nullptr;
        waitFor([&] {
            for (ItemPanelDialog* d : screens->stack()->window()->findChildren<ItemPanelDialog*>(QString::fromLatin1(name)))
                if (d->isVisible()) found = d;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(name) && w->isVisible()) found = qobject_cast<ItemPanelDialog*>(w);
            return found != nullptr;
        });
        return found;
    }
    // Recorded requests for one path, in order. value(0) on an empty result gives an empty
    // request, so a check fails instead of crashing.
    QList<FakeCompanyServer::Request> to(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }

    std::unique_ptr<FakeCompanyServer> server;
    // Declared after the server, so C++ destroys it first even if TearDown did not get to it.
    std::unique_ptr<RealScreens> screens;
    QByteArray photoBytes;
};

TEST_F(OnlineEmployeesWindowTest, RegisterSearchFiltersDialogsAndDelete) {
    // The currency is stored before the register opens, so its rows can be drawn with the symbol.
    prefs().setString(QStringLiteral("selected_country"), CountryCurrency::defaultRecord().toJsonText());
    OnlineEmployeesView* list = openRegister();
    ASSERT_TRUE(list);
    // Column 4 holds the branch and is shown to an admin; its cell carries the id "4", not the
    // branch's name.
    EXPECT_FALSE(list->table()->isColumnHidden(4));
    EXPECT_EQ(list->table()->cellText(1, 4), "4");
    EXPECT_TRUE(list->findChild<QWidget*>("employeesBranchFilter")->isVisible());
    // One of the two employees is active, and the average is (3000 + 3000) / 2 = 3000.00.
    EXPECT_EQ(list->cardValue(0)->text(), "1");
    EXPECT_EQ(list->cardValue(3)->text(), "3000.00");
    // The line adds up active fixed amounts, and this employee has just a percentage, so it reads
    // 0.00.
    EXPECT_TRUE(list->table()->cellText(0, 3).contains("Allowances: 0.00"));
    // The currency's symbol follows the salary.
    EXPECT_EQ(list->table()->rowAt(0)->cells[3].currencyAfter, int(QStringLiteral("3000.00").size()));
    // Saves a picture of the table for viewing by hand when the variable is set; no check depends
    // on it.
    if (qEnvironmentVariable("NAVO_SHOTS") == QLatin1String("1"))
        list->table()->grab().save(QStringLiteral("/tmp/online_employees_table.png"));
    WindowInput::typeInto(list->searchField(), QStringLiteral("المبيعات"));
    // The text is a department name that only the second employee has.
    EXPECT_EQ(list->table()->rowCount(), 1);
    WindowInput::click(list->clearButton());
    EXPECT_EQ(list->table()->rowCount(), 2);
    ASSERT_TRUE(WindowInput::pick(list->statusFilter(), QStringLiteral("inactive")));
    EXPECT_EQ(list->table()->rowCount(), 1);
    WindowInput::click(list->clearButton());

    // Details: gender "x" reads Female, no notes, a percentage-only allowance section totalling 0.00.
    RealScreens::clickAction(list->table(), 0, 6, 0);
    // Column 6 holds the row's actions: 0 opens the details, 1 the edit form, 2 deletes. Column 1
    // holds the photo.
    ItemPanelDialog* details = openDialog("employeeDetailsDialog");
    ASSERT_TRUE(details);
    QHash<QString, QString> values;
    // Each value label carries its caption in a property, so values are looked up by caption and
    // not by their place in the dialog.
    for (QLabel* l : details->findChildren<QLabel*>("detailValue")) values.insert(l->property("label").toString(), l->text());
    EXPECT_EQ(values.value(txt("793")), "Female");
    EXPECT_EQ(values.value(txt("1329")), "0.00");
    // An empty note leaves its label out altogether instead of showing a blank one.
    EXPECT_FALSE(details->findChild<QLabel*>("detailNotes"));
    // The picture comes in a separate reply, after the dialog is already open.
    ASSERT_TRUE(waitFor([&] { return details->findChild<QLabel*>("detailsPhoto")->property("hasPicture").toBool(); }));
    details->close();
    RealScreens::settle();

    // The photos: one from the server, one it no longer has.
    RealScreens::clickAction(list->table(), 0, 1, 0);
    ItemPanelDialog* photo = openDialog("employeePhotoDialog");
    ASSERT_TRUE(photo);
    // The picture widget is awaited because it need not exist when the dialog opens.
    ASSERT_TRUE(waitFor([&] { return photo->findChild<QWidget*>("employeePhoto") != nullptr; }));
    photo->close();
    RealScreens::settle();
    RealScreens::clickAction(list->table(), 1, 1, 0);
    photo = openDialog("employeePhotoDialog");
    ASSERT_TRUE(photo);
    // The 404 must end in a visible text and a hint, not in an empty viewer.
    ASSERT_TRUE(waitFor([&] { return photo->findChild<QLabel*>("imageErrorText") != nullptr; }));
    EXPECT_EQ(photo->findChild<QLabel*>("imageErrorText")->text(), txt("851"));
    EXPECT_EQ(photo->findChild<QLabel*>("imageErrorHint")->text(), txt("852"));
    photo->close();
    RealScreens::settle();

    // Delete: the confirmation, "722", then the reload.
    dialogs->setAutoAnswer(true);
    // Taken before the click, so the wait below is met by the reload and not by an earlier load.
    const int loads = server->count("/employee/employee_view.php");
    RealScreens::clickAction(list->table(), 1, 6, 2);
    ASSERT_TRUE(waitFor([&] { return server->count("/employee/employee_view.php") > loads; }));
    EXPECT_EQ(to("/employee/employee_delete.php").value(0).form.value("employee_id"), "2");
    bool deleted = false;
    // The confirmation is among the shown dialogs too, so the whole list is searched rather than
    // one place in it.
    for (const auto& s : dialogs->shown()) deleted |= s.request.message == txt("722");
    EXPECT_TRUE(deleted);
}

TEST_F(OnlineEmployeesWindowTest, CashierSeesNoBranchesAndIsRefused) {
    // The role changes before the register opens, because the branch column and filter are
    // expected to be hidden from the start.
    signIn("cashier");
    OnlineEmployeesView* list = openRegister();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->table()->isColumnHidden(4));
    EXPECT_FALSE(list->findChild<QWidget*>("employeesBranchFilter")->isVisible());
    dialogs->setAutoAnswer(true);
    RealScreens::clickAction(list->table(), 0, 6, 2);
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().title == QStringLiteral("Access Denied"); }));
    // The confirmation "848" comes first and is answered with yes; the refusal follows it. So it
    // is the role, not the user's answer, that stops the delete.
    EXPECT_EQ(dialogs->shown().first().request.message, txt("848"));
    dialogs->clear();
    // Editing is refused as well: the register remains the current page and no form opens.
    RealScreens::clickAction(list->table(), 0, 6, 1);
    RealScreens::settle();
    EXPECT_TRUE(page<OnlineEmployeesView>());
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Access Denied"));
    EXPECT_EQ(server->count("/employee/employee_delete.php"), 0);
}

// Runs the same form steps for a new employee and for the stored first one. What differs is the
// starting content: the add form is blank apart from its code, the edit form already has a
// department, a position and one allowance.
TEST_F(OnlineEmployeesWindowTest, AddWithAllowancesAndPhotoThenEdit) {
    QTemporaryDir dir;
    const QString png = dir.filePath("face.png");
    // The picker hands over a path, so the bytes have to become a real file first.
    ASSERT_TRUE(QImage::fromData(photoBytes).save(png));
    auto* picker = new OnlinePhotoPicker;
    picker->answer = png;
    // Registered before the forms open, so the image button reaches this picker and not the system
    // dialog.
    Services::putNamed(Services::nameOf<FilePicker>(), picker, true);
    struct Case {
        const char* name;
        bool edit;
    };
    for (const Case& k : {Case{"add", false}, Case{"edit", true}}) {
        SCOPED_TRACE(k.name);
        OnlineEmployeesView* list = openRegister();
        ASSERT_TRUE(list);
        EmployeeFormPage* p = nullptr;
        FormScreen* form = nullptr;
        if (k.edit) {
            RealScreens::clickAction(list->table(), 0, 6, 1);
            RealScreens::settle();
            auto* edit = page<OnlineEmployeesEdit>();
            ASSERT_TRUE(edit);
            p = edit->formPage();
            form = edit->form();
            // Shows that the form was filled from the row that was clicked.
            EXPECT_EQ(p->field("employeeCodeController")->text(), "E1");
            typeField(p, "nameEnController", QStringLiteral("Omar B"));
        } else {
            WindowInput::click(list->addButton());
            RealScreens::settle();
            auto* add = page<OnlineEmployeesAdd>();
            ASSERT_TRUE(add);
            p = add->formPage();
            form = add->form();
            // A new employee's code is proposed by the program and cannot be typed over.
            EXPECT_TRUE(p->field("employeeCodeController")->isReadOnly());
            EXPECT_TRUE(p->field("employeeCodeController")->text().startsWith("EMP"));
            typeField(p, "nameArController", QStringLiteral("سارة"));
            typeField(p, "nameEnController", QStringLiteral("Sara"));
        }
        typeField(p, "emailController", QStringLiteral("sara@shop.sa"));
        typeField(p, "phoneController", QStringLiteral("0501234567"));
        typeField(p, "nationalIdController", QStringLiteral("1234567"));
        typeField(p, "basicSalaryController", QStringLiteral("5000"));
        typeField(p, "experienceController", QStringLiteral("3"));
        typeField(p, "bankAccountController", QStringLiteral("998877"));
        typeField(p, "emergencyPhoneController", QStringLiteral("0509999999"));
        // The edited employee keeps the stored department, which is the one chosen here for the
        // new employee, so both cases expect the same name in the request.
        if (!k.edit) {
            ASSERT_TRUE(choose(p->departmentField(), "Financial Affairs"));
            ASSERT_TRUE(choose(p->positionField(), QStringLiteral("محاسب")));
        }
        ASSERT_TRUE(ExpenseWindowSteps::pickDate(p->hireDateField(), QDate(2020, 6, 10)));
        // The button may lie below the visible part of the form, and a click needs it in view.
        WindowInput::scrollTo(p->addAllowanceButton());
        WindowInput::click(p->addAllowanceButton());
        WindowInput::click(p->addAllowanceButton());
        // Index of the first new allowance card. The edited employee's stored allowance takes card
        // 0, so the new ones are 1 and 2; when adding they are 0 and 1.
        const int first = k.edit ? 1 : 0;
        ASSERT_TRUE(waitFor([&] { return p->allowanceCards().size() == first + 2; }));
        // Both helpers search the card again on each call, so no field pointer is carried over
        // from before a choice was made.
        auto kinds = [&](int i) { return p->allowanceCards()[i]->findChild<DropdownField*>("allowanceKind"); };
        auto amount = [&](int i) { return p->allowanceCards()[i]->findChild<CustomTextForm*>("allowanceAmount"); };
        ASSERT_TRUE(waitFor([&] { return kinds(first) && kinds(first)->isVisible(); }));
        ASSERT_TRUE(choose(kinds(first), "Housing Allowance"));
        // Waits for an empty amount field after the kind is chosen, so the typed digits are not
        // mixed with older text.
        ASSERT_TRUE(waitFor([&] { return amount(first) && amount(first)->isVisible() && amount(first)->text().isEmpty(); }));
        ASSERT_TRUE(ExpenseWindowSteps::typeInto(amount(first)->lineEdit(), "500"));
        ASSERT_TRUE(waitFor([&] { return kinds(first + 1) && kinds(first + 1)->isVisible(); }));
        ASSERT_TRUE(choose(kinds(first + 1), "Overtime Allowance"));
        ASSERT_TRUE(waitFor([&] { return amount(first + 1) && amount(first + 1)->isVisible() && amount(first + 1)->text().isEmpty(); }));
        ASSERT_TRUE(ExpenseWindowSteps::typeInto(amount(first + 1)->lineEdit(), "5"));
        // The fixed 500 is the whole allowance total and 5000 + 500 = 5500.00 the net. Percentages
        // stay out in both cases, even when editing, where two 5 percent lines are present.
        EXPECT_EQ(p->allowancesSummary()->text(), "500.00");
        EXPECT_EQ(p->netSummary()->text(), "5500.00");
        WindowInput::scrollTo(p->imageButton());
        WindowInput::click(p->imageButton());
        ASSERT_TRUE(waitFor([&] { return p->preview()->isVisible(); }));

        const QString path = k.edit ? QStringLiteral("/employee/employee_edit.php") : QStringLiteral("/employee/employee_add.php");
        dialogs->clear();
        // Noted before the submit, so the wait below sees the closing that belongs to this save.
        const int closed = dialogs->closedByCaller();
        ExpenseWindowSteps::submit(form);
        // The two cases post to different paths, so a count of 1 holds for each without clearing
        // the recorded requests.
        ASSERT_TRUE(waitFor([&] { return server->count(path) == 1; }, 6000));
        const auto r = to(path).value(0);
        // A request in parts means that the photo went with it.
        EXPECT_FALSE(r.parts.isEmpty());
        EXPECT_EQ(r.form.value("hire_date"), "2020-06-10");
        // The department was chosen by its English name but is sent in Arabic.
        EXPECT_EQ(r.form.value("department_name"), QStringLiteral("الشؤون المالية"));
        const QJsonArray sent = QJsonDocument::fromJson(r.form.value("allowances").toUtf8()).array();
        // Editing sends the stored allowance as well as the two new ones, so 3 instead of 2.
        ASSERT_EQ(sent.size(), k.edit ? 3 : 2);
        EXPECT_EQ(sent[first].toObject().value("allowance_amount").toString(), "500.0");
        EXPECT_EQ(sent[first + 1].toObject().value("allowance_type").toString(), "percentage");
        if (k.edit) {
            EXPECT_EQ(r.form.value("employee_id"), "1");
            // The stored allowance, not edited, goes back as the server keeps it.
            EXPECT_EQ(sent[0].toObject().value("allowance_amount").toString(), "5");
        }
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 6000));
        // The result message must be the first dialog since the clear, so nothing may be shown
        // ahead of it.
        EXPECT_EQ(dialogs->shown().value(0).request.message, txt(k.edit ? "729" : "720"));
        // The closing step's second runs out: its dialog closes and the register is back.
        ASSERT_TRUE(waitFor([&] { return dialogs->closedByCaller() > closed; }, 6000));
        ASSERT_TRUE(waitFor([&] { return page<OnlineEmployeesView>() != nullptr; }, 6000));
    }
}

TEST_F(OnlineEmployeesWindowTest, FieldRulesAndTheBranchPicker) {
    OnlineEmployeesView* list = openRegister();
    ASSERT_TRUE(list);
    WindowInput::click(list->addButton());
    RealScreens::settle();
    auto* add = page<OnlineEmployeesAdd>();
    ASSERT_TRUE(add);
    EmployeeFormPage* p = add->formPage();
    // An admin gets the branch selector on the add form.
    ASSERT_TRUE(waitFor([&] { return add->findChild<QWidget*>("employeeBranchSelector")->isVisible(); }));
    // One letter more than the field takes. The surplus is refused during typing, so 50 remain.
    typeField(p, "nameArController", QString(51, QChar(0x0633)));
    ExpenseWindowSteps::submit(add->form());
    // Empty: required; the 51st letter refused as it was typed.
    EXPECT_EQ(p->field("emailController")->errorText(), txt("79"));
    // Fifty letters are within the limit, so the name has no error even though the submit was
    // stopped by other fields.
    EXPECT_EQ(p->field("nameArController")->errorText(), QString());
    EXPECT_EQ(p->field("nameArController")->text().size(), 50);
    // A form with errors must not reach the server.
    EXPECT_EQ(server->count("/employee/employee_add.php"), 0);
}

// Adds nothing to the fixture; it gives the test below a suite name of its own.
class ControlsThroughTheWindow : public OnlineEmployeesWindowTest {};

// The register fetches each listed employee's photo for its thumbnail
// without a tap; the photo viewer says how to work it.
TEST_F(ControlsThroughTheWindow, OnlineEmployeeThumbnailsComeUnaskedAndTheViewerHasItsHint) {
    OnlineEmployeesView* list = openRegister();
    ASSERT_TRUE(list);
    ASSERT_TRUE(WindowInput::ready(list));
    // Draws the rows at once instead of waiting for the next paint event, so that photos wanted
    // for drawing are asked for now.
    list->table()->viewport()->repaint();
    EXPECT_TRUE(waitFor([&] {
        // The missing photo must be asked for as well, and neither of them more than once.
        return server->count("/upload/imageEmployee/face.png") == 1 && server->count("/upload/imageEmployee/gone.png") == 1;
    })) << "the thumbnails' photos are not fetched";
    RealScreens::settle();
    // A second drawing after the replies must use the photo already held and send no new request.
    list->table()->viewport()->repaint();
    EXPECT_EQ(server->count("/upload/imageEmployee/face.png"), 1) << "fetched once";

    WindowInput::clickAction(list->table(), 0, 1, 0);
    RealScreens::settle();
    ItemPanelDialog* photo = openDialog("employeePhotoDialog");
    ASSERT_TRUE(photo);
    // The hint is looked up after the picture is in place, when the viewer is complete.
    ASSERT_TRUE(waitFor([&] { return photo->findChild<QWidget*>("employeePhoto") != nullptr; }));
    auto* hint = photo->findChild<QLabel*>("zoomHint");
    ASSERT_NE(hint, nullptr) << "the viewer has no hint line";
    EXPECT_EQ(hint->text(), "You can zoom, pan, and scroll within the image");
    photo->close();
    RealScreens::settle();
}

}  // namespace
