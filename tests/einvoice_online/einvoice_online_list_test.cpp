/*
 * These tests check how the online invoice list reads, filters and shows the server's reply, first
 * through ZatcaOnlineInvoices alone and then through the real screen. The EInvoiceOnlineFilters
 * tests call its functions with a fixed moment or with plain values, so they need neither window
 * nor server. The screen tests give the fake server a reply, open the list through the menu, then
 * click and type as a user would and compare rows, chips, totals and details. The reply has to be
 * set before the screen is opened or refreshed, because that is when it is requested. Waits on
 * loadsFinished() keep a test from reading rows before a load has ended.
 */
#include "einvoice_online_fixture.h"
#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "screen/online_screen/zatca/zatca_invoices_screen_online.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"
#include "zatca_settings/services/zatca_online_invoices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include "widget/general/date_field.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Writes whole seconds and no zone; a caller that needs milliseconds has to append them.
QString isoLocal(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// The UUID is derived from the id, so "INV-B" gets "uuid-inv-b", which the search test relies on.
// Total and times are QJsonValue so that a test can send a number, a text or an unreadable time.
// An Undefined time leaves its key out of the object, which is not the same as sending null.
QJsonObject invoice(const QString& id, const QString& status, const QJsonValue& total, const QJsonValue& createdAt,
                    const QJsonValue& sentAt = QJsonValue::Undefined) {
    QJsonObject o{{"invoiceId", id},     {"uuid", "uuid-" + id.toLower()}, {"status", status}, {"icv", 3},
                  {"netAmount", 100},    {"vatAmount", 15},                {"totalAmount", total},
                  {"invoiceType", "simplified"}};
    if (!createdAt.isUndefined()) o.insert("createdAt", createdAt);
    if (!sentAt.isUndefined()) o.insert("sentAt", sentAt);
    return o;
}

// The date test and the readers, at a fixed moment.
TEST(EInvoiceOnlineFilters, PresetsEndWithTodayAndTheQuarterStartsExactlyNinetyDaysBack) {
    // Being a Wednesday, this puts the week's start on Monday the 14th, clear of both today and
    // the start of the month, so each preset has an edge of its own.
    const QDateTime now(QDate(2026, 12, 16), QTime(15, 30));  // a Wednesday
    struct Case {
        const char* preset;
        QDateTime at;
        bool kept;
    };
    // Most presets are tested in pairs around an edge. The calendar presets start at midnight: the
    // 14th at 00:00 is in the week and the 13th at 23:59 is not. The quarter is measured from the
    // moment itself: 90 days before 16 December 15:30 is 17 September 15:30, which is kept, while
    // one minute earlier is dropped.
    const QList<Case> cases = {
        {"today", QDateTime(QDate(2026, 12, 16), QTime(0, 0)), true},
        {"today", QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59, 999)), false},
        {"today", now.addSecs(60), true},  // a server clock a minute ahead
        {"today", QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59, 999)), true},
        {"today", QDateTime(QDate(2026, 12, 17), QTime(0, 0)), false},
        {"week", QDateTime(QDate(2026, 12, 14), QTime(0, 0)), true},
        {"week", QDateTime(QDate(2026, 12, 13), QTime(23, 59)), false},
        {"month", QDateTime(QDate(2026, 12, 1), QTime(0, 0)), true},
        {"month", QDateTime(QDate(2026, 11, 30), QTime(23, 59)), false},
        {"quarter", now.addSecs(-(89 * 24 + 23) * 3600), true},
        {"quarter", now.addDays(-90), true},
        {"quarter", now.addSecs(-90 * 24 * 3600 - 60), false},
    };
    for (const Case& c : cases) {
        ZatcaInvoiceFilter f;
        f.dateFilter = QString::fromLatin1(c.preset);
        // The milliseconds are padded to three digits because isoLocal drops them: 999 becomes
        // ".999" and 0 becomes ".000". Without them the last moment of a day would be tested as
        // 23:59:59 exactly.
        const QVariantMap inv{{"sentAt", isoLocal(c.at) + "." + QString::number(c.at.time().msec()).rightJustified(3, '0')}};
        EXPECT_EQ(ZatcaOnlineInvoices::inDateRange(inv, f, now), c.kept) << c.preset << " " << isoLocal(c.at).toStdString();
    }
    // The end date counts as a whole day: 23:59:59 on the 3rd is in and midnight on the 4th is
    // out. The texts also vary in form, with a space in place of the T and a date without a time,
    // which lands on the start day and is kept.
    ZatcaInvoiceFilter custom;
    custom.dateFilter = "custom";
    custom.customStart = QDate(2026, 3, 1);
    custom.customEnd = QDate(2026, 3, 3);
    EXPECT_TRUE(ZatcaOnlineInvoices::inDateRange({{"sentAt", "2026-03-03 23:59:59"}}, custom, now));
    EXPECT_FALSE(ZatcaOnlineInvoices::inDateRange({{"sentAt", "2026-03-04T00:00:00"}}, custom, now));
    EXPECT_TRUE(ZatcaOnlineInvoices::inDateRange({{"createdAt", "2026-03-01"}}, custom, now));
    // sentAt decides even when createdAt is out; an unreadable sentAt falls back to createdAt.
    EXPECT_TRUE(ZatcaOnlineInvoices::inDateRange({{"createdAt", "2026-02-01T10:00:00"}, {"sentAt", "2026-03-02T10:00:00"}}, custom, now));
    EXPECT_FALSE(ZatcaOnlineInvoices::inDateRange({{"createdAt", "2026-02-01T10:00:00"}, {"sentAt", "soon"}}, custom, now));
    // A zone is honoured: 22:00 UTC on the 3rd is the 4th in a zone 3 hours ahead only.
    const auto utc = ZatcaOnlineInvoices::time(QStringLiteral("2026-03-03T22:00:00Z"));
    // The value is dereferenced below, so the test must stop here if the text was not read.
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->toUTC().time(), QTime(22, 0));
    // An explicit offset is subtracted to reach UTC: 22:00 at +03:00 is 19:00 UTC.
    EXPECT_EQ(ZatcaOnlineInvoices::time(QStringLiteral("2026-03-03T22:00:00+03:00"))->toUTC().time(), QTime(19, 0));
    // With only the end date left the range no longer filters, so even a time in 1999 passes.
    custom.customStart.reset();
    EXPECT_TRUE(ZatcaOnlineInvoices::inDateRange({{"sentAt", "1999-01-01T00:00:00"}}, custom, now)) << "a half range keeps all";
    // Impossible dates such as month 13 or 30 February count as unreadable; they are not rolled
    // over into the next valid day.
    for (const char* unreadable : {"", "  ", "yesterday", "2026-13-01T00:00:00", "2026-02-30"})
        EXPECT_FALSE(ZatcaOnlineInvoices::time(QString::fromLatin1(unreadable))) << unreadable;
    // Seconds are cut, not rounded: 09:05:59 shows as 09:05.
    EXPECT_EQ(ZatcaOnlineInvoices::fmtDate(QStringLiteral("2026-03-03T09:05:59.123456")), "2026-03-03 09:05");
    EXPECT_EQ(ZatcaOnlineInvoices::fmtDate(QVariant()), "-");
}

TEST(EInvoiceOnlineFilters, CountsAndAmountsReadNumbersAndDigitTexts) {
    struct Case {
        QVariant value;
        qint64 count;
        double amount;
    };
    // A count drops the fraction of a number, so 3.7 gives 3, but takes a text only when it is a
    // whole number: "115.00" counts as 0 while its amount is 115. A boolean or a list is 0 for
    // both and does not turn into 1.
    const QList<Case> cases = {
        {QVariant(qint64(3)), 3, 3},          {QVariant(3.0), 3, 3},          {QVariant(3.7), 3, 3.7},
        {QVariant("3"), 3, 3},                {QVariant(" 12 "), 12, 12},     {QVariant("115.00"), 0, 115},
        {QVariant("three"), 0, 0},            {QVariant(), 0, 0},             {QVariant(true), 0, 0},
        {QVariant(QVariantList{1}), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZatcaOnlineInvoices::count(c.value), c.count) << c.value.toString().toStdString();
        EXPECT_DOUBLE_EQ(ZatcaOnlineInvoices::amount({{"x", c.value}}, "x"), c.amount) << c.value.toString().toStdString();
    }
}

// A reply is refused as a whole when its status, list or statistics has the wrong form, so the
// cards of one reply never stand beside the counts of another. Leaving out the list or the
// statistics is allowed and reads as empty or zero.
TEST(EInvoiceOnlineFilters, AListAndItsCountsAreTakenTogetherOrNotAtAll) {
    const QVariantList data{QVariantMap{{"invoiceId", "A"}}};
    EXPECT_TRUE(ZatcaOnlineInvoices::read({{"status", "success"}, {"data", data}}));
    EXPECT_EQ(ZatcaOnlineInvoices::read({{"status", "success"}})->invoices.size(), 0);
    // The list itself is good here; statistics that are a list and not a map are enough to refuse
    // the reply.
    EXPECT_FALSE(ZatcaOnlineInvoices::read({{"status", "success"}, {"data", data}, {"statistics", QVariantList{}}}));
    EXPECT_FALSE(ZatcaOnlineInvoices::read({{"status", "success"}, {"data", "none"}}));
    EXPECT_FALSE(ZatcaOnlineInvoices::read({{"status", "success"}, {"data", QVariantList{1, 2}}}));
    EXPECT_FALSE(ZatcaOnlineInvoices::read({{"status", "error"}, {"data", data}}));
    // Inside a valid map each count is read on its own: the text "9" gives 9, the absent pending
    // gives 0 and the unreadable "x" gives 0, without refusing the rest.
    const auto got = ZatcaOnlineInvoices::read(
        {{"status", "success"}, {"data", data}, {"statistics", QVariantMap{{"total", "9"}, {"sent", 4}, {"failed", "x"}}}});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->counts.all, 9);
    EXPECT_EQ(got->counts.sent, 4);
    EXPECT_EQ(got->counts.pending, 0);
    EXPECT_EQ(got->counts.failed, 0);
}

// The screen as a user meets it, in the program's window.
class EInvoiceOnlineListTest : public EInvoiceOnlineTest {
protected:
    static constexpr const char* kList = "/zatca/invoices_list.php";

    // Passing Undefined for the statistics leaves the key out, which read() accepts; null or a
    // wrong type would be a different case.
    void replyList(const QJsonArray& data, const QJsonValue& statistics) {
        QJsonObject o{{"status", "success"}, {"data", data}};
        if (!statistics.isUndefined()) o.insert("statistics", statistics);
        server->replyJson(kList, o);
    }
    // Opens the menu groups one after the other and clicks the first item whose text matches
    // exactly. The text is the English one, which openWindow selects. Returns false if no group
    // holds it.
    bool clickMenuEntry(const QString& text) {
        auto* frame = window->page()->findChild<MainLayout*>();
        if (!frame) return false;
        for (int g = 0; g < frame->firstRowGroups().size(); ++g) {
            MenuDropdown* group = frame->openGroup(g);
            if (!group) continue;
            for (QAbstractButton* item : group->items())
                if (item->text() == text) {
                    WindowInput::click(item);
                    return true;
                }
            // Escape dismisses a group without a match before the next one is opened.
            WindowInput::key(window->page(), Qt::Key_Escape);
        }
        return false;
    }
    // Starts on the onboarding page and reaches the list through the menu, so the menu entry is
    // tested as well. Returns null when the entry is missing or the first load does not end in
    // time, so callers must assert the result. The reply must already be set.
    ZatcaInvoicesScreenOnline* openList() {
        openWindow(QStringLiteral("/onlineZatcaOnboarding"));
        if (!clickMenuEntry(QStringLiteral("ZATCA Invoices"))) return nullptr;
        ZatcaInvoicesScreenOnline* s = nullptr;
        // The screen exists before its reply has arrived; without the second condition the rows
        // could be read too early.
        if (!waitFor([&] { return (s = window->page<ZatcaInvoicesScreenOnline>()) != nullptr && s->loadsFinished() > 0; })) return nullptr;
        RealScreens::settle();
        return s;
    }
    // Reads the first column from top to bottom, so comparisons check the order of the rows as
    // well as which ones are shown.
    static QStringList shownIds(ZatcaInvoicesScreenOnline* s) {
        QStringList ids;
        for (int r = 0; r < s->table()->rowCount(); ++r) ids << s->table()->cellText(r, 0);
        return ids;
    }
    // The caller must take the count before it clicks refresh. Taken afterwards, it could already
    // include the new load, and the wait would run out.
    static bool reloaded(ZatcaInvoicesScreenOnline* s, int before) {
        return waitFor([s, before] { return s->loadsFinished() > before; });
    }
    // Clicks the middle of the row's first cell in the viewport, so selection goes through the
    // same mouse path a user takes.
    static void selectRow(ZatcaInvoicesScreenOnline* s, int row) {
        WindowInput::click(s->table()->viewport(), s->table()->visualRect(s->table()->model()->index(row, 0)).center());
    }
    // Looks through all widgets of the application by object name. The visibility test passes over
    // an earlier picker that is closed but not yet deleted, since the dialog is opened more than
    // once.
    static QDialog* picker() {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == "zatcaRangeDialog" && w->isVisible()) return qobject_cast<QDialog*>(w);
        return nullptr;
    }
};

TEST_F(EInvoiceOnlineListTest, TheServersCountsStandAndTheFiltersNarrowTheCards) {
    const QDateTime now = AppClock::now();
    const QDate today = now.date();
    // Created yesterday but sent one second after midnight today, so the "today" filter keeps it
    // only if sentAt decides.
    QJsonObject a = invoice("INV-A", "sent", 115, isoLocal(QDateTime(today.addDays(-1), QTime(23, 0))),
                            isoLocal(QDateTime(today, QTime(0, 0, 1))));
    a.insert("invoiceHash", "HASH-OF-A");
    // The total is a text and there is no sentAt, so the date filters must fall back to createdAt,
    // 40 days back: outside today, inside the quarter.
    QJsonObject b = invoice("INV-B", "failed", "57.50", isoLocal(now.addDays(-40)));
    b.insert("errorMessage", "Signing refused: bad key");
    // An unreadable time cannot be placed in a range, so this invoice has to stay under every date
    // filter.
    const QJsonObject c = invoice("INV-C", "pending", 23, "not a time");
    const QJsonObject d = invoice("inv-d", "sent", 10, isoLocal(now.addDays(-200)), isoLocal(now.addDays(-200)));
    // The counts differ on purpose from the four cards, so a chip that counted the cards would
    // show. "700" is read as a number and "many" becomes 0.
    replyList({a, b, c, d}, QJsonObject{{"total", 1200}, {"sent", "700"}, {"pending", 3}, {"failed", "many"}});

    ZatcaInvoicesScreenOnline* s = openList();
    ASSERT_TRUE(s);
    EXPECT_EQ(server->count(kList), 1);
    EXPECT_EQ(s->statusChip("all")->text(), "All  1200") << "the reply's total, not the cards' number";
    EXPECT_EQ(s->statusChip("sent")->text(), "Sent  700");
    EXPECT_EQ(s->statusChip("pending")->text(), "Pending  3");
    EXPECT_EQ(s->statusChip("failed")->text(), "Failed  0");
    EXPECT_EQ(shownIds(s), (QStringList{"INV-A", "INV-B", "INV-C", "inv-d"}));
    // 115 + 57.50 + 23 + 10 = 205.50; the total would be 148.00 if the text amount were skipped.
    EXPECT_EQ(s->findChild<QLabel*>("zatcaTotal_total")->text(), "205.50") << "amount text reads as its number";
    EXPECT_EQ(s->findChild<QLabel*>("zatcaTotal_count")->text(), "4");
    auto* note = s->findChild<QLabel*>("zatcaTotalsNote");
    EXPECT_TRUE(note->isVisible());
    // The note appears because the server counts 1200 invoices while only 4 are listed, so the
    // totals cover just those.
    EXPECT_TRUE(note->text().contains("newest 4")) << note->text().toStdString();

    WindowInput::click(s->statusChip("failed"));
    EXPECT_EQ(shownIds(s), QStringList{"INV-B"});
    EXPECT_EQ(s->statusChip("all")->text(), "All  1200") << "counts ignore every filter";
    // Back to all statuses, so that the date results below are not narrowed by the failed filter
    // too.
    WindowInput::click(s->statusChip("all"));

    WindowInput::click(s->dateChip("today"));
    EXPECT_EQ(shownIds(s), (QStringList{"INV-A", "INV-C"})) << "sentAt decides; an unreadable time passes";
    // The totals follow the filtered cards, 115 + 23 = 138, while the status chips keep the
    // server's counts.
    EXPECT_EQ(s->findChild<QLabel*>("zatcaTotal_total")->text(), "138.00");
    WindowInput::click(s->dateChip("quarter"));
    EXPECT_EQ(shownIds(s), (QStringList{"INV-A", "INV-B", "INV-C"}));
    EXPECT_EQ(s->statusChip("sent")->text(), "Sent  700");

    // The search: lower-cased, not trimmed, in invoice id and UUID.
    WindowInput::click(s->dateChip("all"));
    WindowInput::click(s->searchField());
    WindowInput::type(s->searchField(), "INV-D");
    EXPECT_EQ(shownIds(s), QStringList{"inv-d"});
    s->searchField()->clear();
    // The leading space is part of the search text, and no id or UUID contains it, so nothing
    // matches; trimmed, it would match every card.
    WindowInput::type(s->searchField(), " inv");
    EXPECT_TRUE(shownIds(s).isEmpty());
    EXPECT_TRUE(s->findChild<QWidget*>("zatcaInvoicesEmpty")->isVisible());
    EXPECT_FALSE(s->findChild<QWidget*>("zatcaTotals")->isVisible());
    s->searchField()->clear();
    WindowInput::type(s->searchField(), "uuid-inv-b");
    ASSERT_EQ(shownIds(s), QStringList{"INV-B"});

    // The failed invoice: its reason copied, no hash button.
    selectRow(s, 0);
    QToolButton* copy = nullptr;
    // The details may appear only after the click has been handled, so the lookup is repeated and
    // the pointer checked before it is used.
    ASSERT_TRUE(waitFor([&] { return (copy = s->findChild<QToolButton*>("zatcaCopyFailure")) && copy->isVisible(); }));
    EXPECT_FALSE(s->findChild<QPushButton*>("zatcaCopyHash"));
    WindowInput::click(copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Signing refused: bad key");
    EXPECT_EQ(s->findChild<QLabel*>("zatcaDetail_total")->text(), "57.50");

    // The sent one: its hash copied, no failure box.
    s->searchField()->clear();
    WindowInput::click(s->searchField());
    WindowInput::type(s->searchField(), "inv-a");
    ASSERT_EQ(shownIds(s), QStringList{"INV-A"});
    selectRow(s, 0);
    QPushButton* hash = nullptr;
    ASSERT_TRUE(waitFor([&] { return (hash = s->findChild<QPushButton*>("zatcaCopyHash")) && hash->isVisible(); }));
    // findChild also returns hidden widgets, so this requires the failure button of the earlier
    // selection to be gone, not just out of sight.
    EXPECT_FALSE(s->findChild<QToolButton*>("zatcaCopyFailure"));
    WindowInput::click(hash);
    EXPECT_EQ(QApplication::clipboard()->text(), "HASH-OF-A");
    EXPECT_TRUE(s->findChild<QLabel*>("zatcaDetail_sent"));
}

TEST_F(EInvoiceOnlineListTest, QuarterAndCustomRangesKeepTheirEdges) {
    const QDateTime now = AppClock::now();
    // The first day of last month, so the three-day range picked below always lies in the past and
    // can be chosen in the calendar. In January this falls in December of the year before.
    const QDate first = QDate(now.date().year(), now.date().month(), 1).addMonths(-1);
    // NEAR and FAR share a creation date outside the quarter, so only sentAt can tell them apart:
    // 89 days and 23 hours ago is in, 90 days and one minute ago is out. The margins leave room
    // for the time that passes while the test runs. LAST-SECOND and NEXT-DAY are one second apart
    // on either side of the custom range's end.
    replyList({invoice("NEAR", "sent", 1, isoLocal(now.addDays(-100)), isoLocal(now.addSecs(-(89 * 24 + 23) * 3600))),
               invoice("FAR", "sent", 1, isoLocal(now.addDays(-100)), isoLocal(now.addSecs(-90 * 24 * 3600 - 60))),
               invoice("LAST-SECOND", "sent", 1, isoLocal(QDateTime(first.addDays(2), QTime(23, 59, 59)))),
               invoice("NEXT-DAY", "sent", 1, isoLocal(QDateTime(first.addDays(3), QTime(0, 0)))),
               invoice("NO-TIME", "pending", 1, "31/12/2026")},
              QJsonValue::Undefined);
    ZatcaInvoicesScreenOnline* s = openList();
    ASSERT_TRUE(s);
    WindowInput::click(s->dateChip("quarter"));
    QStringList quarter = shownIds(s);
    EXPECT_TRUE(quarter.contains("NEAR"));
    EXPECT_FALSE(quarter.contains("FAR"));
    EXPECT_TRUE(quarter.contains("NO-TIME"));

    WindowInput::click(s->dateChip("custom"));
    QDialog* d = nullptr;
    ASSERT_TRUE(waitFor([&] { return (d = picker()) != nullptr; }));
    // The days offered run from the first of three years back to today.
    WindowInput::click(d->findChild<DateField*>("zatcaRangeFrom")->box());
    QCalendarWidget* days = nullptr;
    ASSERT_TRUE(waitFor([&] {
        days = d->window()->findChild<QCalendarWidget*>("datePickerCalendar");
        return days && days->isVisible();
    }));
    EXPECT_EQ(days->minimumDate(), QDate(AppClock::today().year() - 3, 1, 1));
    EXPECT_EQ(days->maximumDate(), AppClock::today());
    // Closing may delete the calendar or only hide it. QPointer becomes null on deletion, so the
    // wait below handles both without touching a dead object.
    QPointer<QCalendarWidget> gone = days;
    WindowInput::click(days->window()->findChild<QPushButton*>("datePickerCancel"));
    ASSERT_TRUE(waitFor([&] { return !gone || !gone->isVisible(); }));
    // The calendar opened above must be closed first, since pickDate works on the same field
    // again.
    ASSERT_TRUE(WindowInput::pickDate(d->findChild<DateField*>("zatcaRangeFrom"), first));
    ASSERT_TRUE(WindowInput::pickDate(d->findChild<DateField*>("zatcaRangeTo"), first.addDays(2)));
    WindowInput::click(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    ASSERT_TRUE(waitFor([s] { return s->filter().dateFilter == "custom"; }));
    // NEAR cannot slip in: the range starts at most 61 days back, as on 31 August for 1 July, and
    // NEAR was sent almost 90 days ago. NO-TIME passes as it does under the presets.
    EXPECT_EQ(shownIds(s), (QStringList{"LAST-SECOND", "NO-TIME"}));
    // Both edges, the start first in reading order (this page is laid out right to left).
    EXPECT_EQ(s->dateChip("custom")->text(), ltrIsolate(first.toString("yyyy-MM-dd")) + " ← " +
                                                 ltrIsolate(first.addDays(2).toString("yyyy-MM-dd")));
    EXPECT_TRUE(s->dateChip("custom")->isChecked());

    // The selected pill opens the picker again, the range preselected.
    RealScreens::settle();
    WindowInput::click(s->dateChip("custom"));
    ASSERT_TRUE(waitFor([&] { return (d = picker()) != nullptr; }));
    EXPECT_EQ(d->findChild<DateField*>("zatcaRangeFrom")->value(), first);
    EXPECT_EQ(d->findChild<DateField*>("zatcaRangeTo")->value(), first.addDays(2));
    // Cancelling must leave the range and the checked pill as they were, although the pill itself
    // was clicked.
    WindowInput::click(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
    EXPECT_EQ(s->filter().dateFilter, "custom");
    EXPECT_TRUE(s->dateChip("custom")->isChecked());

    // The card of an invoice without a readable time.
    WindowInput::click(s->searchField());
    WindowInput::type(s->searchField(), "no-time");
    ASSERT_EQ(shownIds(s), QStringList{"NO-TIME"});
    EXPECT_EQ(s->table()->cellText(0, 4), "-");
    selectRow(s, 0);
    ASSERT_TRUE(waitFor([s] { return s->findChild<QLabel*>("zatcaDetail_created") != nullptr; }));
    EXPECT_EQ(s->findChild<QLabel*>("zatcaDetail_created")->text(), "-");
    // The invoice has no sentAt, so the details leave the sent line out and do not show a dash for
    // it.
    EXPECT_FALSE(s->findChild<QLabel*>("zatcaDetail_sent"));
}

TEST_F(EInvoiceOnlineListTest, AnUnusableReplyKeepsTheListAndItsCountsTogether) {
    const QString yesterday = isoLocal(AppClock::now().addDays(-1));
    // Without statistics the reply is still usable: the cards are shown and each chip reads 0,
    // since the counts are not worked out from the cards.
    replyList({invoice("ONE", "sent", 5, yesterday), invoice("TWO", "failed", 7, yesterday)}, QJsonValue::Undefined);
    ZatcaInvoicesScreenOnline* s = openList();
    ASSERT_TRUE(s);
    EXPECT_EQ(shownIds(s), (QStringList{"ONE", "TWO"})) << "cards listed without statistics";
    for (const char* v : {"all", "sent", "pending", "failed"}) EXPECT_TRUE(s->statusChip(v)->text().endsWith("  0")) << v;
    EXPECT_FALSE(s->findChild<QLabel*>("zatcaTotalsNote")->isVisible());

    auto* refresh = window->page()->findChild<QToolButton*>("zatcaInvoicesRefresh");
    ASSERT_TRUE(refresh);
    // This good reply sets the state the bad ones must keep. It differs from the first one, so
    // falling back to an older list would show too.
    replyList({invoice("ONE", "sent", 5, yesterday)}, QJsonObject{{"total", 1}, {"sent", 1}});
    int before = s->loadsFinished();
    WindowInput::click(refresh);
    ASSERT_TRUE(reloaded(s, before));
    EXPECT_EQ(shownIds(s), QStringList{"ONE"});
    EXPECT_EQ(s->statusChip("all")->text(), "All  1");

    struct Case {
        const char* name;
        QByteArray body;
    };
    // The first two bodies carry an invoice NEW, and the second a total of 9 as well, so a reply
    // that was taken only in part would change the rows or the chip.
    for (const Case& c : {Case{"malformed statistics", R"({"status":"success","data":[{"invoiceId":"NEW"}],"statistics":[5]})"},
                          Case{"data not a list", R"({"status":"success","data":{"invoiceId":"NEW"},"statistics":{"total":9}})"},
                          Case{"error", R"({"status":"error","message":"down"})"}, Case{"html", "<html>500</html>"}}) {
        // The HTTP status is 200 each time, so only the body can make the reply unusable.
        server->replyRaw(kList, c.body, 200, "application/json");
        before = s->loadsFinished();
        WindowInput::click(refresh);
        // The wait depends on failed loads being counted by loadsFinished() as well; otherwise it
        // would run out here.
        ASSERT_TRUE(reloaded(s, before)) << c.name;
        EXPECT_EQ(shownIds(s), QStringList{"ONE"}) << c.name;
        EXPECT_EQ(s->statusChip("all")->text(), "All  1") << c.name;
        EXPECT_FALSE(s->isLoading()) << c.name;
        EXPECT_TRUE(s->table()->isVisible()) << c.name;
    }
    EXPECT_EQ(dialogs->count(), 0) << "a failed load shows no message";
}

}  // namespace
