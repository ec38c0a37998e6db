#include "sales_store_fixture.h"

#include "core/services/sqlite_service.h"

#include <QDir>
#include <QFileInfo>

class AfterWeekOne : public SalesStoreTest {};

// A sale on a full disk is refused in the interface's words: which disk
// (the data folder's), how much to free, and nothing stored.
TEST_F(AfterWeekOne, ASaleOnAFullDiskSaysWhichDiskIsFullAndHowMuchToFree) {
    setLanguage("en");
    const StoreSnapshot before = storeSnapshot();
    // The file may grow no further, as on a disk with no room left.
    const qint64 pages = scalar("PRAGMA page_count").toLongLong();
    scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    // A line long enough to need pages the file does not have.
    const QVariantMap r = sell({line(tea, QString(20000, QLatin1Char('T')), 1, 10, "علبة")});
    const QString message = r.value("message").toString();
    EXPECT_NE(r.value("status").toString(), "success");
    EXPECT_TRUE(message.contains("The disk that holds the data folder is full")) << message.toStdString();
    EXPECT_TRUE(message.contains("Free at least ")) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QFileInfo(SqliteService::databasePath()).absolutePath())))
        << message.toStdString();
    EXPECT_FALSE(message.contains("database or disk is full")) << message.toStdString();
    EXPECT_EQ(storeSnapshot(), before);
}
