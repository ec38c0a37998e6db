#include "accounts_reports_fixture.h"
#include "core/localization/locale_controller.h"
#include "support/app_window.h"

#include <QListView>
#include <QTableView>

#include <memory>

namespace {

bool hasArabicLetter(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter()) return true;
    return false;
}

// The statements in each interface language: the chart holds every account
// in both, and a screen names them in the one it speaks.
class OneLookTwoLanguages : public AccountsReportsTest {
protected:
    void TearDown() override {
        window.reset();
        AccountsReportsTest::TearDown();
    }
    void openWindow(const QString& lang, const QString& route) {
        window.reset();
        // The language is read when the window registers its language
        // controller; the one of a window before would be kept.
        Services::remove<LocaleController>(true);
        setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        window = std::make_unique<AppWindow>();
        window->open(route);
    }
    // The account names a page shows: the trial balance's name column and
    // the rows of the statements' account lists.
    QStringList shownNames() const {
        QStringList names;
        for (QTableView* table : window->page()->findChildren<QTableView*>(QStringLiteral("trialBalanceTable"))) {
            QAbstractItemModel* m = table->model();
            for (int col = 0; col < m->columnCount(); ++col) {
                const QString head = m->headerData(col, Qt::Horizontal).toString();
                if (head != QLatin1String("Account Name") && head != QStringLiteral("اسم الحساب")) continue;
                for (int r = 0; r < m->rowCount(); ++r) names << m->index(r, col).data().toString();
            }
        }
        for (QListView* list : window->page()->findChildren<QListView*>(QStringLiteral("accountListView")))
            for (int r = 0; r < list->model()->rowCount(); ++r) names << list->model()->index(r, 0).data().toString();
        names.removeAll(QString());
        return names;
    }

    std::unique_ptr<AppWindow> window;
};

TEST_F(OneLookTwoLanguages, StatementsNameAccountsInTheInterfaceLanguage) {
    seedJournal();
    const QStringList routes{QStringLiteral("/localAccountsTrialBalanceView"), QStringLiteral("/localAccountsIncomeStatementView"),
                             QStringLiteral("/localAccountsBalanceSheetView")};
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        for (const QString& route : routes) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + route).toStdString());
            openWindow(lang, route);
            auto* c = Services::find<AccountsFinancialReportsController>();
            ASSERT_TRUE(c);
            ASSERT_TRUE(waitFor([c] { return settled(c); }, 8000));
            ASSERT_TRUE(waitFor([this] { return !shownNames().isEmpty(); }));
            const QStringList names = shownNames();
            ASSERT_FALSE(names.isEmpty());
            for (const QString& name : names) EXPECT_EQ(hasArabicLetter(name), lang == QLatin1String("ar")) << name.toStdString();
        }
    }
}

}  // namespace
