#include "second_week_fixture.h"

#include "core/services/my_services.h"
#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"

#include <QFile>
#include <QLineEdit>

// A password typed into the sales return's invoice field by mistake is
// refused as no invoice, and neither the error log's file nor its copy in
// the preferences keeps what was typed.
TEST_F(SecondWeek, TheReturnScanFieldKeepsWhatWasTypedOutOfTheErrorLog) {
    const QString typed = QStringLiteral("Admin123!");
    openWindow("/localReturnsSalesInvoiceAdd");
    auto* page = this->page<LocalReturnsSalesInvoiceAdd>();
    ASSERT_NE(page, nullptr);
    clickInWindow(page->numberField());
    for (const QChar ch : typed) {
        QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), Qt::Key(keyOf(ch)), QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), Qt::Key(keyOf(ch)), QString(ch), Qt::NoModifier);
    }
    enterIntoWindow();
    ASSERT_TRUE(waitFor([&] { return messageCard() != nullptr; })) << "no refusal shown";
    const QStringList entries = ErrorLogService::getEntries();
    ASSERT_FALSE(entries.isEmpty()) << "the refusal is logged";
    for (const QString& e : entries) EXPECT_FALSE(e.contains(typed)) << e.toStdString();
    const QString stored = MyServices::instance()->sharedPreferences().getStringList("error_log_entries").join('\n');
    EXPECT_FALSE(stored.contains(typed));
    QFile file(ErrorLogService::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(typed));
}
