/*
 * Lays out a list page in the local frame and a form in the online frame, once in Arabic and once
 * in English, and checks that their parts follow each other in the reading direction. Positions
 * are compared as pixel x values, which grow to the right in both languages, so the test flips the
 * comparison instead of the coordinates. The language and font must be set before the widgets are
 * built, because the texts are chosen during construction. When NAVO_SHOTS is set, the same
 * widgets are also saved as pictures, along with a few extra states.
 */
#include "layout_fixture.h"

#include "core/class/form_key.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/bar_button.h"
#include "widget/general/custom_button.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_form_screen.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/custom_form_field_builder.h"
#include "widget/general/local_custom_form_field_builder.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"

#include <QDir>
#include <QFont>

namespace {

// A list page and a form page made of the kit alone, as a feature screen
// would make them.
CustomTableViewScreen* listBody() {
    // Read once, while the page is being built: a later language change would not alter the texts
    // chosen here.
    const bool ar = isArabicUi();
    const TableAction edit{.id = "edit", .text = ar ? "تعديل" : "Edit", .icon = AppIcon::Edit};
    // Five headers match five cells a row; the last header is blank because its cells hold the
    // edit action instead of a text.
    return new CustomTableViewScreen({
        .onSearch = [](const QString&) {},
        .onAdd = [] {},
        .addButtonText = txt("30"),
        .showSearch = true,
        .showAddButton = true,
        .columns = {"#", txt("425"), ar ? "الهاتف" : "Phone", ar ? "الرصيد" : "Balance", ""},
        .rows = {TableRow{1, {"1", ar ? "مؤسسة النور للتجارة" : "Al Noor Trading", "0501234567", "1,250.00", edit}},
                 TableRow{2, {"2", ar ? "شركة الأفق" : "Horizon Co.", "0559876543", "0.00", edit}},
                 TableRow{3, {"3", ar ? "محل السلام" : "Salam Store", "0533334444", "-75.50", edit}}},
    });
}

class MirroringTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        prefs().setString("name", "أحمد العتيبي");
        prefs().setString("userType", "admin");
        // The online part of the test expects the brandBranch widget to be visible, with this
        // branch name in the preferences.
        prefs().setString("selected_branch_name", "الفرع الرئيسي");
        prefs().setBool("link_zatca", true);
    }
    void useLanguage(const QString& lang) {
        setLanguage(lang);
        // Starts from the current application font and replaces just the families, so size and
        // weight carry over. The families are tried in order, the second serving where the first
        // is not installed or lacks a glyph.
        QFont f = QApplication::font();
        if (lang == "ar") f.setFamilies({"Noto Sans Arabic", "Noto Sans"});
        else f.setFamilies({"Noto Sans", "DejaVu Sans"});
        QApplication::setFont(f);
    }
    // mapTo needs "in" to be an ancestor of w. Two results can be compared only if both were taken
    // against the same ancestor.
    static int centreX(QWidget* w, QWidget* in) { return w->mapTo(in, w->rect().center()).x(); }
    static void shoot(QWidget* w, const QString& name) {
        // An unset variable counts as empty too, so an ordinary run writes no files.
        if (qEnvironmentVariableIsEmpty("NAVO_SHOTS")) return;
        QDir().mkpath("/tmp/kit_shots");
        // Lets pending layout and paint events run first, so the picture shows the current state.
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save("/tmp/kit_shots/" + name + ".png"));
    }

    // The form fields get the addresses of these controllers. As fixture members they outlive the
    // form built in each pass of the loop.
    TextEditingController name, phone, note;
    FormKey key;
};

TEST_F(MirroringTest, FramesListsAndFormsRunInTheReadingDirection) {
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        useLanguage(lang);
        const bool rtl = lang == "ar";
        // Arabic: the start is the right; English: the left.
        auto before = [rtl](int a, int b) { return rtl ? a > b : a < b; };

        CustomTableViewScreen* list = listBody();
        CustomLocalMainLayout local(list, {.showBackButton = true, .title = "425"});
        local.resize(1280, 760);
        local.show();
        // The geometry is settled only after the show and layout events have run; positions read
        // earlier could be those from before the layout.
        QApplication::processEvents();
        EXPECT_EQ(local.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        QWidget* brand = local.findChild<QWidget*>("brandSection");
        QWidget* home = local.findChild<QWidget*>("homeButton");
        QWidget* controls = local.findChild<QWidget*>("rightControls");
        QWidget* back = local.findChild<QWidget*>("backButton");
        QWidget* title = local.findChild<QWidget*>("titleLabel");
        EXPECT_TRUE(before(centreX(brand, &local), centreX(home, &local)));
        EXPECT_TRUE(before(centreX(home, &local), centreX(local.firstRowGroups().first(), &local)));
        EXPECT_TRUE(before(centreX(local.firstRowGroups().first(), &local), centreX(local.firstRowGroups().at(1), &local)));
        EXPECT_TRUE(before(centreX(local.firstRowGroups().first(), &local), centreX(controls, &local)));
        EXPECT_TRUE(before(centreX(back, &local), centreX(title, &local)));
        // Order alone would also hold for parts bunched in the middle, so the side is checked as
        // well: in a frame 1280 wide, the button's centre must lie beyond 640 in Arabic and not
        // beyond it in English.
        EXPECT_EQ(rtl, centreX(back, &local) > local.width() / 2);
        EXPECT_EQ(rtl, centreX(brand, &local) > local.width() / 2);
        CustomDataTable* table = list->table();
        // Both rectangles are in the table's viewport coordinates, so they compare directly. Model
        // column 0 must be drawn at the right in Arabic although its index stays 0.
        EXPECT_TRUE(before(table->visualRect(table->model()->index(0, 0)).center().x(),
                           table->visualRect(table->model()->index(0, 1)).center().x()));
        QWidget* search = list->findChild<QWidget*>("searchBox");
        EXPECT_TRUE(before(centreX(search, list), centreX(list->addButton(), list)));
        shoot(&local, "local_" + lang);

        // Declared before the form, so it is destroyed after the form that holds its address.
        FormKey key;
        CustomOnlineFormScreen form(
            "32", "15", "14", &key,
            {FormRowModel{{CustomFormFieldBuilder::textField(&name, rtl ? "اسم الشركة" : "Company name", AppIcon::Business, rtl ? "اسم الشركة" : "Company name", {}, {.isRequired = true}),
                           CustomFormFieldBuilder::textField(&phone, rtl ? "رقم الهاتف" : "Phone number", AppIcon::PointOfSale, rtl ? "الهاتف" : "Phone", [](const QString& v) { return v.isEmpty() ? txt("79") : QString(); })}},
             FormRowModel{{CustomFormFieldBuilder::dropdown<int>(rtl ? "اختر الفرع" : "Choose a branch", AppIcon::Store,
                                                                 {{1, rtl ? "الفرع الرئيسي" : "Main branch"}},
                                                                 rtl ? "الفرع" : "Branch", [](const int&) {}, 1),
                           CustomFormFieldBuilder::datePicker(rtl ? "اختر التاريخ" : "Pick a date",
                                                              rtl ? "التاريخ" : "Date", [](const QDate&) {},
                                                              QDate(2026, 3, 5))}},
             FormRowModel{{CustomFormFieldBuilder::textField(&note, rtl ? "ملاحظات" : "Notes", AppIcon::Edit,
                                                             rtl ? "ملاحظات" : "Notes", {}, {.maxLines = 3})}}},
            [] {}, "159", StatusRequest::success);
        form.resize(1280, 760);
        form.show();
        QApplication::processEvents();
        QList<CustomTextForm*> fields = form.textFields();
        // The dropdown and the date picker are not counted: name, phone and note make three. The
        // test stops here on another count, because fields[0] and fields[1] are read next.
        ASSERT_EQ(fields.size(), 3);
        EXPECT_TRUE(before(centreX(fields[0], &form), centreX(fields[1], &form)));
        // Measured against the online frame inside the form, not against the form itself, since
        // both parts in each comparison are found within that frame.
        auto* online = form.mainLayout();
        EXPECT_TRUE(before(centreX(online->findChild<QWidget*>("brandSection"), online),
                           centreX(online->findChild<QWidget*>("rightControls"), online)));
        EXPECT_TRUE(before(centreX(online->findChild<QWidget*>("backButton"), online),
                           centreX(online->findChild<QWidget*>("titleLabel"), online)));
        EXPECT_TRUE(online->findChild<QWidget*>("brandBranch")->isVisible());
        shoot(&form, "online_" + lang);

        if (!qEnvironmentVariableIsEmpty("NAVO_SHOTS")) {
            // Extra looks for review: an open group list, the narrow frame, the question.
            local.openGroup(0);
            shoot(&local, "extra_local_menu_" + lang);
            local.resize(860, 600);
            QApplication::processEvents();
            shoot(&local, "extra_local_narrow_" + lang);
            // No text was ever put into the controllers, so the phone validator returns txt("79")
            // and the picture can show the form with its errors.
            key.validate();
            shoot(&form, "extra_online_errors_" + lang);
            auto* dlg = CustomConfirmationDialog::show(txt("14"), txt("15"), [] {}, &form);
            // Waits until the dialog reports itself open, so that the picture does not catch it
            // halfway.
            ASSERT_TRUE(waitFor([dlg] { return dlg->hasOpened(); }));
            shoot(dlg, "extra_confirm_" + lang);
            // Closes the question without confirming, before the form it was given as parent goes
            // away at the end of the pass.
            dlg->reject();
        }
    }
}

}  // namespace
