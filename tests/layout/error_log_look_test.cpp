/*
 * Checks the error log's view in Arabic and English: its direction, the calendar of its day
 * picker, and that more entries bring no more widgets. Entries are written through
 * ErrorLogService, and the view shows later ones after load().
 */
#include "layout_fixture.h"

#include "core/services/error_log_service.h"
#include "screen/error_log/error_log_view.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QListView>

namespace {

class ErrorLogLookTest : public LayoutTest {};

TEST_F(ErrorLogLookTest, FollowsTheInterfaceLanguageAndDrawsEntriesFromAModel) {
    const struct {
        QString lang;
        QLocale::Language language;
        Qt::DayOfWeek firstDay;
    } cases[] = {{"ar", QLocale::Arabic, Qt::Saturday}, {"en", QLocale::English, Qt::Sunday}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang.toStdString());
        setLanguage(c.lang);
        // The log is emptied for each language, so the counts hold: 1 entry now, and 1 + 59 = 60
        // after the loop.
        ErrorLogService::clear();
        ErrorLogService::logError("Test", "only one");
        ErrorLogView view;
        view.resize(900, 600);
        view.show();
        QApplication::processEvents();
        const int back = view.findChild<QWidget*>("backButton")->geometry().center().x();
        const int title = view.findChild<QWidget*>("titleLabel")->geometry().center().x();
        EXPECT_EQ(c.lang == "ar", back > title) << "the back arrow sits at the reading start";

        // Counted before the picker opens; the picker is rejected and settled before the second
        // count, so that its widgets do not add to it.
        const qsizetype widgets = view.findChildren<QWidget*>().size();
        QDialog* picker = view.openDayPicker();
        ASSERT_NE(picker, nullptr);
        auto* calendar = picker->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->locale().language(), c.language);
        EXPECT_EQ(calendar->firstDayOfWeek(), c.firstDay);
        EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        picker->reject();
        settle();

        // Sixty entries hold no more widgets than one.
        for (int i = 0; i < 59; ++i) ErrorLogService::logError("Test", QStringLiteral("entry %1").arg(i));
        view.load();
        QApplication::processEvents();
        EXPECT_EQ(view.entriesView()->model()->rowCount(), 60);
        EXPECT_EQ(view.findChildren<QWidget*>().size(), widgets);
        // Pictures are saved just when the variable is set to something; the checks do not depend
        // on them.
        if (!qEnvironmentVariableIsEmpty("NAVO_SHOTS")) {
            QDir().mkpath("/tmp/kit_shots");
            view.grab().save("/tmp/kit_shots/error_log_" + c.lang + ".png");
        }
    }
}

}  // namespace
