#include "core/functions/app_clock.h"
#include "core/services/sqlite/local_clock.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/domain/posting/posting_sql.h"
#include "data/domain/stock/local_stock_functions.h"
#include "support/navo_test.h"

#include <QDateTime>
#include <QRegularExpression>

#include <ctime>

namespace {

// Puts TZ back as it was, and the C library's zone with it.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_saved(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope() {
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_saved;
};

QDateTime stampTime(const QString& text) {
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

}  // namespace

// The stamps of stock moves, cash moves and entries are local wall-clock
// time in Qt's own layout, whatever the zone (half-hour offsets, zones west
// of Greenwich and summer time included).
TEST(LocalClockTest, StampsAreTheLocalTimeInEveryZone) {
    const char* zones[] = {"UTC", "Asia/Riyadh", "Asia/Kolkata", "America/New_York", "Australia/Adelaide",
                           "Pacific/Kiritimati"};
    const QRegularExpression layout(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"));
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        const ZoneScope scope(zone);
        const QDateTime before = AppClock::now();
        const QString stamp = LocalClock::nowText();
        const QString day = LocalClock::todayText();
        const QDateTime after = AppClock::now();

        EXPECT_TRUE(layout.match(stamp).hasMatch()) << qPrintable(stamp);
        const QDateTime read = stampTime(stamp);
        ASSERT_TRUE(read.isValid()) << qPrintable(stamp);
        // Local clock readings on either side, with the writer's millisecond cut.
        EXPECT_GE(read.msecsTo(after), 0) << qPrintable(stamp) << " after " << qPrintable(after.toString(Qt::ISODateWithMs));
        EXPECT_GE(before.msecsTo(read), -1) << qPrintable(stamp) << " before " << qPrintable(before.toString(Qt::ISODateWithMs));
        EXPECT_TRUE(day == before.date().toString(Qt::ISODate) || day == after.date().toString(Qt::ISODate)) << qPrintable(day);

        // Every writer's stamp is that clock's: between the reading above and
        // one taken after the writers.
        const QString stock = LocalStockFunctions::nowText();
        const QString posting = PostingSql::nowText();
        const QString cash = CashMovementWriter::nowText();
        const QDateTime last = AppClock::now();
        EXPECT_TRUE(cash.endsWith(QStringLiteral("000")) && cash.size() == 26) << qPrintable(cash);
        for (const QString& written : {stock, posting, cash.left(23)}) {
            const QDateTime at = stampTime(written);
            ASSERT_TRUE(at.isValid()) << qPrintable(written);
            EXPECT_GE(read.msecsTo(at), 0) << qPrintable(written) << " before " << qPrintable(stamp);
            EXPECT_GE(at.msecsTo(last), 0) << qPrintable(written) << " after " << qPrintable(last.toString(Qt::ISODateWithMs));
        }
    }
}
