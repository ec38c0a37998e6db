/*
 * Drives the salary page through its real widgets and checks what the user is shown after a
 * month's run with e-mails on. The fixture puts real screens on top of the salaries fixture, and
 * runWithEmails opens the page, ticks the e-mail box and confirms. One test then reads the
 * recorded dialogs, while the other puts the real widget presenter in their place and measures the
 * label it draws. An employee must be stored before runWithEmails is called, because it waits for
 * exactly one table row.
 */
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "salaries_fixture.h"
#include "widget/employees/salary_management_view.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/items/item_panel_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

class ControlsThroughTheWindow : public SalariesTest {
protected:
    void SetUp() override {
        SalariesTest::SetUp();
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
    }
    void TearDown() override {
        // The search covers every widget of the application, because a test that stopped early may
        // have left its run dialog open.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w)) d->close();
        screens.reset();
        SalariesTest::TearDown();
    }
    // A hidden dialog with the same name is passed over, and null means that none is open.
    static ItemPanelDialog* dialog(const char* name) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name))
                return d;
        return nullptr;
    }
    // Opens the salary page, runs this month with e-mails on and returns
    // once the run's rows show.
    SalaryManagementView* runWithEmails() {
        screens->nav()->offAllNamed(QStringLiteral("/localSalaryManagementView"));
        RealScreens::settle();
        auto* v = qobject_cast<SalaryManagementView*>(screens->nav()->currentPage());
        if (!v) return nullptr;
        WindowInput::ready(v);
        WindowInput::click(v->runButton());
        ItemPanelDialog* runDialog = dialog("downloadSalariesDialog");
        if (!runDialog) return nullptr;
        auto* emails = runDialog->findChild<QCheckBox*>("runSendEmails");
        if (!emails) return nullptr;
        // A click toggles the box, so it is made only when the box is off. A box that starts
        // ticked would otherwise be cleared.
        if (!emails->isChecked()) WindowInput::click(emails);
        EXPECT_TRUE(emails->isChecked());
        WindowInput::click(runDialog->findChild<QPushButton*>("runConfirm"));
        EXPECT_TRUE(waitFor([&] { return v->table()->rowCount() == 1; }, 5000));
        RealScreens::settle();
        return v;
    }
    std::unique_ptr<RealScreens> screens;
};

}  // namespace

// The month's run with e-mails and no company mailbox: the mailbox message
// comes first, then the run's success (the run sends before it reports).
TEST_F(ControlsThroughTheWindow, ARunWithEmailsAndNoMailboxTellsTheMailboxFirst) {
    employee("A", QStringLiteral("أحمد"), 3000.0, QStringLiteral("active"), QStringLiteral("ahmad@example.com"));
    run("UPDATE company_info SET gmail_email = '', email_password = ''");
    dialogs->clear();
    ASSERT_TRUE(runWithEmails());
    // The wait accepts two or more, and the exact size check below then fails if a third dialog
    // has come up by that time.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 2; }, 5000));
    QStringList shown;
    for (const RecordingDialogs::Shown& s : dialogs->shown()) shown.append(s.request.message);
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("Please configure company Gmail email and password in Company Info"));
    EXPECT_TRUE(shown[1].startsWith(txt("730"))) << shown[1].toStdString();
    EXPECT_EQ(dialogs->shown()[1].request.kind, DialogPresenter::Kind::Success);
}

// The run's success names the month and, on a line of its own, the count:
// its dialog is as tall as those lines at its width, in both languages.
TEST_F(ControlsThroughTheWindow, TheRunsSuccessTextFitsItsBox) {
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        setLanguage(lang);
        // Without these deletes the Arabic round would start with the English round's rows, while
        // runWithEmails expects a single row.
        run("DELETE FROM employee_salaries");
        run("DELETE FROM employees");
        employee("A", QStringLiteral("أحمد"), 3000.0);
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(screens->stack()), true);
        ASSERT_TRUE(runWithEmails());
        QLabel* message = nullptr;
        ASSERT_TRUE(waitFor([&] {
            // Other dialogs use the same object name, so the visible label is picked by the start
            // of its text.
            for (QLabel* l : screens->stack()->findChildren<QLabel*>(QStringLiteral("dialogMessage")))
                if (l->isVisible() && l->text().startsWith(txt("730"))) message = l;
            return message != nullptr;
        }));
        RealScreens::settle();
        // heightForWidth is the height the wrapped text needs at the label's present width;
        // anything lower would cut off the last line.
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << message->text().toStdString();
        const QRect inCard(message->mapTo(message->parentWidget(), QPoint(0, 0)), message->size());
        EXPECT_TRUE(message->parentWidget()->rect().contains(inCard));
        DialogPresenter::get()->closeTop();
        RealScreens::settle();
    }
}
