/*
 * Checks the display service on its fixed port 8765: a start while another socket holds the port,
 * the tile's switch while it is still held, and a successful start once it is free. ConsoleCapture
 * diverts standard output into a file around the calls whose log lines are checked. The steps
 * build on each other, with one service and one tile living through all of them.
 */
#include "support/navo_test.h"

#include "core/services/customer_display_service.h"
#include "core/services/service_registry.h"
#include "support/quiet_wait.h"
#include "widget/customer_display/customer_display_tile.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// What the program writes to its console while it lives.
class ConsoleCapture {
public:
    // Redirects the descriptor itself, so output is caught however the program writes to it. The
    // flush comes first, or text already buffered would land in the file.
    explicit ConsoleCapture(const QString& path) : m_path(path) {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
        dup2(fileno(f), STDOUT_FILENO);
        // Closes only the file's own descriptor. Standard output holds a duplicate, so the file
        // stays open for writing.
        std::fclose(f);
    }
    ~ConsoleCapture() { restore(); }
    // Ends the capture before reading, so the buffered text is in the file. Whatever is printed
    // afterwards goes to the console again.
    QString text() {
        restore();
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    // Flushes while the descriptor still points at the file, then puts the saved one back. Setting
    // it to -1 makes a second call do nothing, as when the destructor runs after text().
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    QString m_path;
    int m_saved = -1;
};

class DisplayFixedPortTest : public NavoTest {};

TEST_F(DisplayFixedPortTest, APortHeldElsewhereLeavesTheDisplayStoppedUntilSwitchedOnAgain) {
    QTcpServer holder;
    // The port must be free when the test begins, as the test itself plays the program that holds
    // it.
    ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, CustomerDisplayService::kPort)) << "port 8765 is busy on this machine";
    // Built without a port argument, so the service uses its fixed port and collides with the
    // holder.
    auto* display = Services::put<CustomerDisplayService>(new CustomerDisplayService, true);
    {
        ConsoleCapture console(tempPath() + QStringLiteral("/console1.txt"));
        display->start();
        const QString log = console.text();
        EXPECT_TRUE(log.contains(QStringLiteral("❌ CustomerDisplay error: "))) << log.toStdString();
    }
    EXPECT_FALSE(display->isRunning());

    CustomerDisplayTile tile;
    tile.setOpen(true);
    EXPECT_EQ(tile.findChild<QLabel*>("customerDisplayStatus")->text(), QStringLiteral("● متوقّفة"));
    auto* toggle = tile.findChild<QAbstractButton*>("customerDisplaySwitch");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isChecked());

    // Still held: switching on fails the same way and stays off.
    QTest::mouseClick(toggle, Qt::LeftButton);
    runQueuedWork();
    EXPECT_FALSE(display->isRunning());

    holder.close();
    {
        ConsoleCapture console(tempPath() + QStringLiteral("/console2.txt"));
        // Looks the switch up again, because the failed attempt may have made the tile redraw it.
        QTest::mouseClick(tile.findChild<QAbstractButton*>("customerDisplaySwitch"), Qt::LeftButton);
        // Waits inside the capture, so a log line written during the start is still caught.
        ASSERT_TRUE(waitFor([&] { return display->isRunning(); }));
        EXPECT_TRUE(console.text().contains(QStringLiteral("✅ CustomerDisplay: http://%1:8765").arg(display->localIp())));
    }
    ASSERT_TRUE(waitFor([&] {
        auto* t = tile.findChild<QAbstractButton*>("customerDisplaySwitch");
        return t && t->isChecked();
    }));
    // Only the beginning and the end are compared, since the address between them depends on the
    // machine.
    EXPECT_TRUE(tile.findChild<QLabel*>("customerDisplayStatus")->text().startsWith(QStringLiteral("● نشطة — http://")));
    EXPECT_TRUE(tile.findChild<QLabel*>("customerDisplayStatus")->text().endsWith(QStringLiteral(":8765")));

    QNetworkAccessManager nam;
    // A plain HTTP request shows that the port really serves the page and that the tile does not
    // merely say so.
    QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:8765/"))));
    ASSERT_TRUE(waitFor([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    delete reply;
}

}  // namespace
