// The salaries page's month filter names the months in the interface's
// language, as the text tables give them.
#include "salary_window_fixture.h"

#include <QComboBox>

namespace {

class LastControls : public SalaryWindowTest {};

TEST_F(LastControls, TheSalariesMonthFilterFollowsTheInterfacesLanguage) {
    struct Case {
        const char* lang;
        const char* january;
        const char* december;
    };
    for (const Case c : {Case{"en", "January", "December"}, Case{"ar", "يناير", "ديسمبر"}}) {
        SCOPED_TRACE(c.lang);
        // The language is set before the page is opened, so each case reads a page opened in its
        // own language.
        setLanguage(QString::fromLatin1(c.lang));
        SalaryManagementView* page = open();
        ASSERT_NE(page, nullptr);
        QComboBox* month = page->monthFilter();
        ASSERT_NE(month, nullptr);
        // Looks the month up by its stored value, "1" or "12", which does not change with the
        // language; only the visible text does. findData() gives -1 when the value is missing,
        // hence the checks below.
        const int jan = month->findData(QStringLiteral("1"));
        const int dec = month->findData(QStringLiteral("12"));
        ASSERT_GE(jan, 0);
        ASSERT_GE(dec, 0);
        EXPECT_EQ(month->itemText(jan), QString::fromUtf8(c.january));
        EXPECT_EQ(month->itemText(dec), QString::fromUtf8(c.december));
    }
}

}  // namespace
