/*
 * Checks the log viewer's text, its scroll position, its Copy button and its automatic refresh.
 * Each test writes rows straight into zatca_logs, or leaves the table empty, and compares the text
 * the viewer builds from them. The viewer must have finished its first load before its text is
 * read, which openLog waits for.
 */
#include "einvoice_screens_fixture.h"

#include "widget/zatca/zatca_log_viewer.h"
#include "support/quiet_wait.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

class EInvoiceLogTest : public EInvoiceScreensTest {
protected:
    // Rows for the first load must be written before this call. Null means that the page did not
    // open or its load did not finish in time.
    ZatcaLogViewer* openLog() {
        openWindow();
        window->open(QStringLiteral("/localZatcaLog"));
        auto* v = window->page<ZatcaLogViewer>();
        if (!v || !waitFor([v] { return v->loadsFinished() > 0; })) return nullptr;
        return v;
    }
    // The creation time is passed in as text, so a test decides the order of entries independently
    // of the order of insertion.
    static void log(const QString& created, const QVariant& invoice, const QString& action, const QString& status,
                    const QVariant& error) {
        exec(QStringLiteral("INSERT INTO zatca_logs (invoiceId, action, status, errorMessage, createdAt) VALUES (?,?,?,?,?)"),
             {invoice, action, status, error, created});
    }
};

TEST_F(EInvoiceLogTest, AnEmptyLogSaysSoAndCopiesThatText) {
    ZatcaLogViewer* v = openLog();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->logText(), QStringLiteral("No logs yet"));
    WindowInput::click(v->copyButton());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("No logs yet"));
}

TEST_F(EInvoiceLogTest, EntriesReadOldestFirstFromTheNewest200AndScrollToTheEnd) {
    // A null QVariant is bound as SQL NULL, which stands for "no invoice" or "no error" in the
    // rows below.
    const QVariant none(QMetaType(QMetaType::QString));
    for (int i = 0; i < 200; ++i)
        log(QStringLiteral("2026-01-01T10:%1:00.000").arg(i % 60, 2, 10, QLatin1Char('0')).replace("10:", QStringLiteral("%1:").arg(10 + i / 60)),
            QString::number(1000 + i), QStringLiteral("process_queue"), QStringLiteral("success"), none);
    // Inserted after the bulk but dated before it, so choosing the newest by insertion order
    // instead of creation time would wrongly keep this row.
    log(QStringLiteral("2025-12-31T09:00:00.000"), QStringLiteral("OLDEST"), QStringLiteral("send_invoice"), QStringLiteral("success"), none);
    log(QStringLiteral("2026-02-01T12:00:00.000"), QStringLiteral("15"), QStringLiteral("send_invoice"), QStringLiteral("failed"),
        QStringLiteral("Certificate expired"));
    log(QStringLiteral("2026-02-01T12:00:01.000"), none, QStringLiteral("process_queue"), QStringLiteral("error"), none);
    ZatcaLogViewer* v = openLog();
    ASSERT_TRUE(v);
    const QString t = v->logText();
    EXPECT_FALSE(t.contains(QStringLiteral("OLDEST"))) << "only the newest 200";
    EXPECT_FALSE(t.contains(QStringLiteral("invoice: 1000\n"))) << "the 200 newest leave out the oldest of the bulk too";
    // The failed entry has an invoice line and an error line. The last entry has NULL for both, so
    // it consists of its heading and a blank line, with no empty labels.
    EXPECT_TRUE(t.endsWith(QStringLiteral("[2026-02-01T12:00:00.000] send_invoice → failed\n"
                                          "   invoice: 15\n"
                                          "   ❌ Certificate expired\n"
                                          "\n"
                                          "[2026-02-01T12:00:01.000] process_queue → error\n"
                                          "\n")))
        << t.right(300).toStdString();
    // There are 203 rows and 200 are shown, so three fall away: OLDEST, 1000 and 1001. The text
    // therefore begins with 1002.
    EXPECT_TRUE(t.startsWith(QStringLiteral("[2026-01-01T10:02:00.000] process_queue → success\n   invoice: 1002\n\n")))
        << t.left(200).toStdString();
    QScrollBar* bar = v->textView()->verticalScrollBar();
    // The maximum must be above zero, since a bar that is not laid out yet has value and maximum
    // both 0 and would pass as scrolled to the end.
    ASSERT_TRUE(waitFor([bar] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }));
}

TEST_F(EInvoiceLogTest, AutoRefreshReloadsAtOnceThenEveryTwoSecondsUntilTurnedOff) {
    ZatcaLogViewer* v = openLog();
    ASSERT_TRUE(v);
    const int first = v->loadsFinished();
    WindowInput::click(v->autoButton());
    EXPECT_TRUE(v->autoRefreshEnabled());
    // Checked without a wait, so the reload has to be complete by the time the click returns.
    EXPECT_EQ(v->loadsFinished(), first + 1) << "turning it on reloads at once";
    // Written after the immediate reload, so only a later automatic one can bring it into the
    // text. The wait of four seconds leaves room for the two-second interval.
    log(QStringLiteral("2026-03-01T08:00:00.000"), QStringLiteral("77"), QStringLiteral("send_invoice"), QStringLiteral("success"),
        QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(waitFor([v] { return v->logText().contains(QStringLiteral("invoice: 77")); }, 4000));
    WindowInput::click(v->autoButton());
    EXPECT_FALSE(v->autoRefreshEnabled());
    const int after = v->loadsFinished();
    waitForNothing(2500);
    EXPECT_LE(v->loadsFinished(), after + 1);
}

}  // namespace
