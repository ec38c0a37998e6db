// The dates of a box's movements are picked as every other date: the
// calendar icon of a date field opens the house's day picker over the
// window, which offers no day after today; OK filters from the picked day.
#include "core/functions/app_clock.h"
#include "app/app_navigator.h"
#include "support/two_language_window.h"
#include "treasury_fixture.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class CashMovementDatesTest : public TwoLanguageWindowTest<TreasuryTest> {
protected:
    // The calendar icon at the field's end, as the field shows it.
    static QToolButton* calendarIcon(QLineEdit* field) {
        for (QToolButton* b : field->findChildren<QToolButton*>())
            if (b->isVisible()) return b;
        return nullptr;
    }
};

TEST_F(CashMovementDatesTest, TheCalendarIconOpensTheDayPickerAndOkFiltersFromThatDay) {
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    const qint64 id = cashBox(CashKind::Treasury, QStringLiteral("Main"));
    move(CashKind::Treasury, id, QStringLiteral("in"), 100, QStringLiteral("2026-03-01T09:00:00.000000"));
    move(CashKind::Treasury, id, QStringLiteral("in"), 50, QStringLiteral("2026-03-05T09:00:00.000000"));
    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localHome"));
        window->nav()->to(QStringLiteral("/local-treasury-transactions"),
                          QVariantMap{{QStringLiteral("treasuryModel"),
                                       QVariantMap{{QStringLiteral("id"), QString::number(id)},
                                                   {QStringLiteral("name_ar"), QStringLiteral("Main")},
                                                   {QStringLiteral("name_en"), QStringLiteral("Main")}}}});
        RealWindow::settle();
        auto* from = onPage<QLineEdit>(QStringLiteral("cashFromDate"));
        ASSERT_NE(from, nullptr);
        QToolButton* icon = calendarIcon(from);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(window->click(icon));
        QDialog* picker = nullptr;
        ASSERT_TRUE(waitFor([&] { return (picker = shownDialog(QStringLiteral("datePickerDialog"))) != nullptr; }));
        auto* calendar = picker->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar"));
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->maximumDate(), AppClock::today()) << "no day after today";
        EXPECT_EQ(calendar->minimumDate(), QDate(2000, 1, 1));
        calendar->setSelectedDate(QDate(2026, 3, 3));
        ASSERT_TRUE(window->click(picker->findChild<QPushButton*>(QStringLiteral("datePickerOk"))));
        ASSERT_TRUE(waitFor([&] { return from->text() == QLatin1String("2026-03-03"); }));
        EXPECT_EQ(shownDialog(QStringLiteral("datePickerDialog")), nullptr);
    }
}

}  // namespace
