#include "budgets/budgets_fixture.h"

#include "core/services/session_manager.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_budgets/local_budgets_add.h"
#include "support/real_window.h"
#include "support/window_input.h"
#include "widget/budgets/budget_form_page.h"
#include "widget/budgets/budget_lines_model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace {

// The budget form in the program's own window (the zoom frame), where a
// user meets the lines table.
class ControlsThroughTheWindow : public BudgetsTest {
protected:
    void SetUp() override {
        BudgetsTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        Services::remove<Navigator>(true);
        setLanguage(QStringLiteral("en"));
        Services::put<SessionManager>(new SessionManager);
        window = std::make_unique<RealWindow>(QSize(1366, 768), appRoutes());
        window->nav()->offAllNamed(QStringLiteral("/local-budgets-view"));
        window->nav()->to(QStringLiteral("/local-budgets-add"));
        RealWindow::settle();
    }
    void TearDown() override {
        window.reset();
        BudgetsTest::TearDown();
    }
    BudgetFormPage* form() const {
        auto* add = qobject_cast<LocalBudgetsAdd*>(window->nav()->currentPage());
        return add ? add->page() : nullptr;
    }
    QComboBox* accountEditor() const {
        return form()->linesTable()->viewport()->findChild<QComboBox*>(QStringLiteral("budgetLineAccount"));
    }
    QString accountShown() const {
        return form()->linesModel()->index(0, BudgetLinesModel::Account).data().toString();
    }

    std::unique_ptr<RealWindow> window;
};

}  // namespace

// The Account cell opens on a double-click, its list opens by mouse, and
// typing a code picks that code's account (5600, not the first 5…).
TEST_F(ControlsThroughTheWindow, TheAccountCellOpensByClicksAndTypingACodePicksThatCode) {
    ASSERT_NE(form(), nullptr);
    WindowInput::ready(form());
    WindowInput::click(form()->addLineButton());
    RealWindow::settle();
    QTableView* table = form()->linesTable();
    ASSERT_EQ(table->model()->rowCount(), 1);
    const QModelIndex cell = table->model()->index(0, BudgetLinesModel::Account);
    WindowInput::doubleClick(table->viewport(), table->visualRect(cell).center());
    RealWindow::settle();
    QPointer<QComboBox> box = accountEditor();
    ASSERT_NE(box, nullptr) << "a double-click opens the account picker";

    // Its arrow opens the list, which stays with the editor; a pick by keys.
    WindowInput::click(box, QPoint(box->isRightToLeft() ? 8 : box->width() - 8, box->height() / 2));
    RealWindow::settle();
    ASSERT_TRUE(box) << "the editor stays";
    ASSERT_TRUE(box->view()->isVisible()) << "the list opened by mouse";
    const int target = box->findData(accountId("5300"));
    ASSERT_GE(target, 0);
    const int from = qMax(0, box->view()->currentIndex().row());
    for (int i = from; i < target; ++i) WindowInput::key(box, Qt::Key_Down);
    for (int i = from; i > target; --i) WindowInput::key(box, Qt::Key_Up);
    WindowInput::key(box, Qt::Key_Return);
    RealWindow::settle();
    EXPECT_TRUE(accountShown().startsWith(QStringLiteral("5300 - "))) << accountShown().toStdString();

    // Another cell's editor takes its place; then, typed into the account
    // picker opened again, a whole code picks its own account.
    const QModelIndex amount = table->model()->index(0, BudgetLinesModel::Amount);
    WindowInput::click(table->viewport(), table->visualRect(amount).center());
    RealWindow::settle();
    ASSERT_FALSE(box && box->isVisible());
    WindowInput::doubleClick(table->viewport(), table->visualRect(cell).center());
    RealWindow::settle();
    box = accountEditor();
    ASSERT_NE(box, nullptr);
    WindowInput::type(box, QStringLiteral("5600"));
    RealWindow::settle();
    EXPECT_TRUE(accountShown().startsWith(QStringLiteral("5600 - "))) << accountShown().toStdString();
}
