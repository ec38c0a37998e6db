#include "sales_store_fixture.h"

#include "core/services/sqlite_service.h"

#include <QRegularExpression>

namespace {

class SecondWeek : public SalesStoreTest {};

// The megabytes a full-disk refusal asks to free ("Free at least 4.02 MB").
double askedMegabytes(const QString& message) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Free at least ([0-9.]+) (KB|MB|GB|bytes|B)")).match(message);
    if (!m.hasMatch()) return -1;
    const double n = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit == QLatin1String("GB")) return n * 1024;
    if (unit == QLatin1String("MB")) return n;
    if (unit == QLatin1String("KB")) return n / 1024;
    return n / (1024 * 1024);
}

}  // namespace

// A sale refused on a full disk asks for room for what the write needs (its
// journal and a few megabytes), not a fixed 64 MB: a small disk that holds
// less could never be freed enough. The refusal reads "Error creating
// invoice: " with its space, as does a sale refused for want of stock, which
// says the item has not enough stock.
TEST_F(SecondWeek, AFullDiskAsksForWhatTheWriteNeedsAndARefusalReadsWithItsSpace) {
    setLanguage("en");
    const qint64 pages = scalar("PRAGMA page_count").toLongLong();
    scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    const QVariantMap full = sell({line(tea, QString(20000, QLatin1Char('T')), 1, 10, "علبة")});
    scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(1073741823));
    const QString message = full.value("message").toString();
    ASSERT_TRUE(message.contains("The disk that holds the data folder is full")) << message.toStdString();
    EXPECT_TRUE(message.startsWith("Error creating invoice: The disk")) << message.toStdString();
    const double asked = askedMegabytes(message);
    EXPECT_GT(asked, 0) << message.toStdString();
    EXPECT_LT(asked, 16) << message.toStdString();

    run("UPDATE items_units SET quantity = 0 WHERE items_id = ?", {cup});
    run("UPDATE stock SET quantity = 1 WHERE items_id = ?", {cup});
    const QVariantMap noStock = sell({line(cup, "Cup", 5, 3, "حبة")});
    EXPECT_EQ(noStock.value("message").toString(), "Error creating invoice: Not enough stock of the item: Cup");
}
