#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "salaries_fixture.h"
#include "screen/local_screen/local_employees/local_salary_management_view.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"
#include "widget/items/item_panel_dialog.h"

#include <QApplication>
#include <QCheckBox>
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
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w)) d->close();
        screens.reset();
        SalariesTest::TearDown();
    }
    static ItemPanelDialog* dialog(const char* name) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<ItemPanelDialog*>(w); d && d->isVisible() && d->objectName() == QLatin1String(name))
                return d;
        return nullptr;
    }
    std::unique_ptr<RealScreens> screens;
};

}  // namespace

// The month's run with e-mails and no company mailbox: the mailbox message
// comes first, then the run's success (the run sends before it reports).
TEST_F(ControlsThroughTheWindow, ARunWithEmailsAndNoMailboxTellsTheMailboxFirst) {
    employee("A", QStringLiteral("أحمد"), 3000.0, QStringLiteral("active"), QStringLiteral("ahmad@example.com"));
    run("UPDATE company_info SET gmail_email = '', email_password = ''");
    screens->nav()->offAllNamed(QStringLiteral("/localSalaryManagementView"));
    RealScreens::settle();
    auto* v = qobject_cast<LocalSalaryManagementView*>(screens->nav()->currentPage());
    ASSERT_TRUE(v);
    WindowInput::ready(v);
    WindowInput::click(v->runButton());
    ItemPanelDialog* runDialog = dialog("downloadSalariesDialog");
    ASSERT_TRUE(runDialog);
    auto* emails = runDialog->findChild<QCheckBox*>("runSendEmails");
    ASSERT_TRUE(emails);
    if (!emails->isChecked()) WindowInput::click(emails);
    ASSERT_TRUE(emails->isChecked());
    dialogs->clear();
    WindowInput::click(runDialog->findChild<QPushButton*>("runConfirm"));
    ASSERT_TRUE(waitFor([&] { return v->table()->rowCount() == 1 && dialogs->count() >= 2; }, 5000));
    RealScreens::settle();
    QStringList shown;
    for (const RecordingDialogs::Shown& s : dialogs->shown()) shown.append(s.request.message);
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("Please configure company Gmail email and password in Company Info"));
    EXPECT_TRUE(shown[1].startsWith(txt("730"))) << shown[1].toStdString();
    EXPECT_EQ(dialogs->shown()[1].request.kind, DialogPresenter::Kind::Success);
}
