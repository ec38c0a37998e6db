/*
 * Tests the error log from the text of one entry, through the two places logError() stores it, to
 * the viewer that filters it by day. The file in the database folder is appended to and rotated by
 * size, while the preference error_log_entries holds a capped list, newest first, which the viewer
 * shows. logError() stamps the current time, so tests that need an entry from another day write
 * that preference themselves before logging anything or building the view.
 */
#include "core/functions/app_clock.h"
#include "core/localization/bidi_text.h"
#include "core/services/error_log_service.h"
#include "screen/error_log/error_log_view.h"
#include "support/navo_test.h"
#include "support/window_input.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

class ErrorLogTest : public NavoTest {
protected:
    QString logPath() const { return QDir(navoDbDir()).filePath("navo_error.log"); }
    // A file that cannot be opened reads as empty, so checks for content fail on it instead of
    // crashing.
    QByteArray logBytes() const {
        QFile f(logPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ErrorLogTest, EntryFormat) {
    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString bar(35, QChar(0x2501));
    struct Case {
        QString source, stack, expected;
    } cases[] = {
        {"Uncaught", "  at f()\n  at g()  ", bar + "\n[2026-03-04 05:06:07]  (Uncaught)\nERROR: boom\nSTACK:\nat f()\n  at g()\n"},
        {"", "", bar + "\n[2026-03-04 05:06:07]\nERROR: boom\n"},
        {"Dialog(errorKey:105)", "   \n ", bar + "\n[2026-03-04 05:06:07]  (Dialog(errorKey:105))\nERROR: boom\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorLogService::formatEntry(at, c.source, "boom", c.stack), c.expected) << c.source.toStdString();
}

TEST_F(ErrorLogTest, ListKeepsTheLastHundredWhileTheFileKeepsEveryEntry) {
    // Numbers 0 to 100 make 101 entries, so "error 0" falls off the list. The newline in the
    // searched text matters: without it "error 1" would also match "error 10" and "error 100".
    for (int i = 0; i < 101; ++i) ErrorLogService::logError("Test", QStringLiteral("error %1").arg(i));
    const QStringList entries = ErrorLogService::getEntries();
    ASSERT_EQ(entries.size(), 100);
    EXPECT_TRUE(entries.first().contains("ERROR: error 100\n"));  // newest first
    EXPECT_TRUE(entries.last().contains("ERROR: error 1\n"));
    EXPECT_EQ(QString::fromUtf8(logBytes()).count(QStringLiteral("ERROR: ")), 101);
    EXPECT_EQ(ErrorLogService::filePath(), logPath());
}

TEST_F(ErrorLogTest, RotatesOnlyAboveFiveMebibytes) {
    const QString rotated = logPath() + ".old.log";
    {
        QFile f(logPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Fills the file to exactly the limit. The size is compared before the new entry is
        // written, so this first entry still goes into the old file and pushes it over; the next
        // one triggers the rotation.
        f.write(QByteArray(ErrorLogService::kMaxFileBytes, 'x'));
    }
    ErrorLogService::logError("Test", "exactly at the limit");
    EXPECT_FALSE(QFile::exists(rotated));
    EXPECT_GT(QFileInfo(logPath()).size(), ErrorLogService::kMaxFileBytes);

    {
        QFile old(rotated);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A rotated file from earlier is already in place, so the rotation has to replace it. The
        // size check that follows could not pass on these few bytes.
        old.write("older rotation");
    }
    ErrorLogService::logError("Test", "starts a new file");
    EXPECT_GT(QFileInfo(rotated).size(), ErrorLogService::kMaxFileBytes);
    // The new file must begin with a whole entry. The bar is 35 characters but 105 bytes in UTF-8,
    // hence the conversion before comparing with raw bytes.
    EXPECT_TRUE(logBytes().startsWith(QString(35, QChar(0x2501)).toUtf8()));
    EXPECT_TRUE(logBytes().contains("starts a new file"));
    EXPECT_FALSE(logBytes().contains("exactly at the limit"));

    ErrorLogService::clear();
    EXPECT_TRUE(ErrorLogService::getEntries().isEmpty());
    // QFileInfo gives size 0 for a missing file too, so this holds whether the log was emptied or
    // removed. The rotated file is left alone.
    EXPECT_EQ(QFileInfo(logPath()).size(), 0);
    EXPECT_TRUE(QFile::exists(rotated));
}

TEST_F(ErrorLogTest, ViewerFiltersByDayCopiesAndClears) {
    const QString bar(35, QChar(0x2501));
    const QString old = bar + "\n[2024-01-02 10:00:00]  (Old)\nERROR: old one\n";
    // Seeded before the two logError() calls, which put their entries ahead of it. The list then
    // holds three, and the view opens on today with two.
    prefs().setStringList("error_log_entries", {old});
    ErrorLogService::logError("Today", "first today");
    ErrorLogService::logError("Today", "second today");

    setLanguage("en");
    ErrorLogView view;
    EXPECT_EQ(view.shownEntries().size(), 2);
    EXPECT_TRUE(view.shownEntries().first().contains("second today"));
    EXPECT_EQ(view.filterText(), "Showing: " + ltrIsolate(AppClock::today().toString("yyyy-MM-dd")) + "  (2)");

    view.copyShown();
    const QString clip = QApplication::clipboard()->text();
    EXPECT_TRUE(clip.contains("second today"));
    EXPECT_TRUE(clip.indexOf("second today") < clip.indexOf("first today"));
    EXPECT_TRUE(clip.contains("\n\n" + bar));  // entries separated by an empty line

    view.showDay(QDate(2024, 1, 2));
    ASSERT_EQ(view.shownEntries(), QStringList{old});
    view.showDay(QDate(2023, 5, 5));
    EXPECT_TRUE(view.shownEntries().isEmpty());
    EXPECT_EQ(view.emptyText(), "No errors on " + ltrIsolate("2023-05-05"));
    // Copying depends on the entries shown, clearing on the whole list: a day without entries
    // disables the first while the three stored entries keep the second enabled.
    EXPECT_FALSE(view.copyEnabled());
    EXPECT_TRUE(view.clearEnabled());
    view.showAll();
    EXPECT_EQ(view.shownEntries().size(), 3);
    EXPECT_EQ(view.filterText(), QStringLiteral("Showing: All  (3)"));

    view.clearAll();
    EXPECT_FALSE(view.clearEnabled());
    EXPECT_EQ(view.emptyText(), QStringLiteral("No errors logged"));
}

// The shown one of parent's widgets named name (a closed picker may linger
// hidden until it is deleted).
template <class W> W* shownIn(QWidget* parent, const char* name) {
    for (W* w : parent->findChildren<W*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

TEST_F(ErrorLogTest, PickADayShowsThatDaysEntriesOnly) {
    // Forty days back always falls in an earlier month, so the calendar, which opens on today, has
    // to be paged to reach it.
    const QDate day = AppClock::today().addDays(-40);
    const QString old = QString(35, QChar(0x2501)) + "\n[" + day.toString("yyyy-MM-dd") + " 10:00:00]  (Old)\nERROR: old one\n";
    prefs().setStringList("error_log_entries", {old});
    ErrorLogService::logError("Today", "today's");
    setLanguage("en");
    ErrorLogView view;
    view.resize(900, 600);
    ASSERT_TRUE(WindowInput::ready(&view));

    WindowInput::click(view.findChild<QPushButton*>("pickDay"));
    QCalendarWidget* calendar = nullptr;
    // The predicate also stores the calendar it finds, so the pointer is set once the wait
    // succeeds.
    ASSERT_TRUE(waitFor([&] { return (calendar = shownIn<QCalendarWidget>(&view, "errorLogCalendar")) != nullptr; }));
    EXPECT_EQ(calendar->selectedDate(), AppClock::today()) << "it opens on the day shown";
    EXPECT_EQ(calendar->minimumDate(), QDate(2020, 1, 1));
    ASSERT_TRUE(WindowInput::walkCalendar(calendar, day));
    WindowInput::click(shownIn<QPushButton>(&view, "dayPickerOk"));
    ASSERT_TRUE(waitFor([&] { return view.shownEntries() == QStringList{old}; }));
    EXPECT_EQ(view.filterText(), "Showing: " + ltrIsolate(day.toString("yyyy-MM-dd")) + "  (1)");

    // Cancel keeps the day.
    WindowInput::click(view.findChild<QPushButton*>("pickDay"));
    QPushButton* cancel = nullptr;
    ASSERT_TRUE(waitFor([&] { return (cancel = shownIn<QPushButton>(&view, "dayPickerCancel")) != nullptr; }));
    WindowInput::click(cancel);
    // Waits until the picker is out of sight, so the day is checked after the cancel has been
    // carried out.
    ASSERT_TRUE(waitFor([&] { return !shownIn<QPushButton>(&view, "dayPickerCancel"); }));
    EXPECT_EQ(view.shownEntries(), QStringList{old});
}

TEST(ErrorLogDay, IsTheFirstBracketedDate) {
    // The first bracketed date decides: the later [2020-01-01 belongs to the message and must not
    // move the entry to another day. Text without a date gives an empty string.
    EXPECT_EQ(ErrorLogView::entryDay("━━\n[2026-12-16 08:00:00]  (x)\nERROR: [2020-01-01"), "2026-12-16");
    EXPECT_EQ(ErrorLogView::entryDay("no date here"), QString());
}

}  // namespace
