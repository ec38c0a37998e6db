#include "data/data_source/remote/crud_list_reader.h"
#include "core/functions/json_read.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// What a reader gave, as a test reads it: "-" for absent, "inf", "nan" or
// the number in its shortest form.
QString shown(std::optional<double> d) {
    // A reader that returns a plain double converts to a filled optional, so "-" can come only
    // from a reader able to say "no number".
    if (!d) return QStringLiteral("-");
    if (std::isnan(*d)) return QStringLiteral("nan");
    if (std::isinf(*d)) return *d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Seventeen significant digits tell any two doubles apart, and the 'g' format drops trailing
    // zeros, so 1234.50 shows as "1234.5". The expected figures are ones binary holds exactly; 0.1
    // would show as 0.10000000000000001.
    return QString::number(*d, 'g', 17);
}

struct ReaderCase {
    const char* name;
    QVariant value;
    // safeDouble, finiteDouble, realOrNull, finiteOrNull, groupedOrNull, groupedDouble,
    // safeDoubleOrNull
    const char* expected[7];
};

// Every odd value a row or a reply may hold, read by each number reader of
// the kit: the rules the readers' names stand for.
TEST(StoredNumberReaders, EachReaderReadsTheOddValuesByItsRule) {
    const double inf = std::numeric_limits<double>::infinity();
    // The rows to watch are those where the readers part. "1,234.50" is a number only to the two
    // grouped readers. "inf" is infinite to safeDouble but absent to realOrNull, while "Infinity"
    // is the other way round. The finite readers turn both into 0 or absent. Text too large for a
    // double, such as "1e400", counts as no number and not as infinity.
    const ReaderCase cases[] = {
        {"missing", QVariant(), {"0", "0", "-", "-", "-", "0", "-"}},
        {"null", QVariant(QMetaType::fromType<double>()), {"0", "0", "-", "-", "-", "0", "-"}},
        {"empty text", QStringLiteral(""), {"0", "0", "-", "-", "-", "0", "-"}},
        {"spaced text", QStringLiteral("  12.5 "), {"12.5", "12.5", "12.5", "12.5", "12.5", "12.5", "12.5"}},
        {"thousands", QStringLiteral("1,234.50"), {"0", "0", "-", "-", "1234.5", "1234.5", "-"}},
        {"Arabic-Indic digits", QStringLiteral("١٢٣"), {"0", "0", "-", "-", "-", "0", "-"}},
        {"word", QStringLiteral("abc"), {"0", "0", "-", "-", "-", "0", "-"}},
        {"boolean", QVariant(true), {"0", "0", "-", "-", "-", "0", "-"}},
        {"list", QVariantList{1}, {"0", "0", "-", "-", "-", "0", "-"}},
        {"nested", QVariantMap{{QStringLiteral("a"), 1}}, {"0", "0", "-", "-", "-", "0", "-"}},
        {"integer", QVariant(qint64(42)), {"42", "42", "42", "42", "42", "42", "42"}},
        {"real", QVariant(2.5), {"2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5"}},
        {"exponent", QStringLiteral("1e3"), {"1000", "1000", "1000", "1000", "1000", "1000", "1000"}},
        {"short infinity", QStringLiteral("inf"), {"inf", "0", "-", "-", "-", "0", "inf"}},
        {"long infinity", QStringLiteral("Infinity"), {"0", "0", "inf", "-", "-", "0", "-"}},
        {"NaN text", QStringLiteral("NaN"), {"nan", "0", "nan", "-", "-", "0", "nan"}},
        {"infinite real", QVariant(inf), {"inf", "0", "inf", "-", "-", "0", "inf"}},
        {"plain amount", QStringLiteral("-12.50"), {"-12.5", "-12.5", "-12.5", "-12.5", "-12.5", "-12.5", "-12.5"}},
        {"spaced plain amount", QStringLiteral(" 3050 "), {"3050", "3050", "3050", "3050", "3050", "3050", "3050"}},
        {"signed text", QStringLiteral("+5"), {"5", "5", "5", "5", "5", "5", "5"}},
        {"capital infinity", QStringLiteral("-INF"), {"-inf", "0", "-", "-", "-", "0", "-inf"}},
        {"number in a byte array", QVariant(QByteArray(" 7.25 ")), {"7.25", "7.25", "7.25", "7.25", "7.25", "7.25", "7.25"}},
        {"zero text", QStringLiteral("0"), {"0", "0", "0", "0", "0", "0", "0"}},
        {"lower-case nan", QStringLiteral("nan"), {"nan", "0", "-", "-", "-", "0", "nan"}},
        {"negative infinity", QStringLiteral(" -inf "), {"-inf", "0", "-", "-", "-", "0", "-inf"}},
        {"overflow", QStringLiteral("1e400"), {"0", "0", "-", "-", "-", "0", "-"}},
        {"no-break spaces", QStringLiteral("\u00A05\u00A0"), {"5", "5", "5", "5", "5", "5", "5"}},
        {"signed point", QStringLiteral("+.5"), {"0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5"}},
    };
    for (const ReaderCase& c : cases) {
        // The order here, in readers[] and in each case's expected[] must stay the same, since the
        // three are matched by index alone.
        const QString got[7] = {shown(JsonRead::safeDouble(c.value)),    shown(JsonRead::finiteDouble(c.value)),
                                shown(JsonRead::realOrNull(c.value)),    shown(JsonRead::finiteOrNull(c.value)),
                                shown(JsonRead::groupedOrNull(c.value)), shown(JsonRead::groupedDouble(c.value)),
                                shown(JsonRead::safeDoubleOrNull(c.value))};
        const char* readers[7] = {"safeDouble",    "finiteDouble",  "realOrNull",      "finiteOrNull",
                                  "groupedOrNull", "groupedDouble", "safeDoubleOrNull"};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(got[i], QString::fromLatin1(c.expected[i])) << c.name << " read by " << readers[i];
    }
}

// A field of a server list read by the rows' own number reader: in place
// when it needs no unescaping, through the tolerant reader otherwise.
TEST(StoredNumberReaders, AReplyRowReadsEachFieldAsANumberOrNone) {
    const struct {
        const char* field;  // as the reply writes it; empty: the key is missing
        const char* expected;
    } cases[] = {
        {"", "-"},           {"null", "-"},         {"12.5", "12.5"},       {"-3", "-3"},
        {"\"115.50\"", "115.5"}, {"\" 7 \"", "7"},     {"\"1\\u0032\"", "12"}, {"\"\"", "-"},
        {"\"  \"", "-"},     {"\"abc\"", "-"},      {"\"1,234.50\"", "-"},  {"\"inf\"", "inf"},
        {"true", "-"},       {"[1]", "-"},          {"{\"a\": 1}", "-"},
    };
    for (const auto& c : cases) {
        const QByteArray field(c.field);
        // The field 12.5 gives {"data": [{"v": 12.5}]}. An empty field gives a row that holds only
        // "w", so asking it for "v" tests a missing key and not an empty value.
        const QByteArray body = "{\"data\": [{" + (field.isEmpty() ? QByteArray("\"w\": 1") : "\"v\": " + field) + "}]}";
        // Stays in place if the callback is never run, so a reply read as holding no rows fails
        // the comparison instead of passing as absent.
        QString got = QStringLiteral("no row");
        const CrudListReader::Outcome outcome = CrudListReader::read(
            body, [&got](const CrudListReader::Row& row) { got = shown(row.number(QLatin1StringView("v"))); });
        ASSERT_TRUE(outcome.ok) << body.constData();
        EXPECT_EQ(got, QString::fromLatin1(c.expected)) << body.constData();
    }
}

// A value straight off a query, in each storage class SQLite hands back,
// gives the figure Qt's own conversion gave the stores before they read it
// through the kit: NULL and words 0, numbers as stored, numeric text read.
TEST(StoredNumberReaders, AQueryValueReadsAsQtsConversionDid) {
    // Declared before the connection's block, so the directory is deleted only after the database
    // in it has been closed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("query_numbers");
    {
        // The inner block destroys q and db before removeDatabase() below; Qt requires that no
        // query or connection object still uses the name by then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath(QStringLiteral("numbers.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The column has no declared type, so SQLite applies no conversion and each value keeps
        // the storage class it was inserted with.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (v)")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO t (v) VALUES (12.345), (-0.005), (7), (NULL), ('12.5'), (' 3.25 '), (''), ('abc'), "
            "('1e3'), ('-12.50'), (x'31322e35'), (9007199254740993)")));
        // typeof(v) serves only the failure message, where it tells which storage class was
        // misread.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT v, typeof(v) FROM t ORDER BY rowid")));
        int rows = 0;
        while (q.next()) {
            ++rows;
            const QVariant v = q.value(0);
            // Both sides are shown the same way, so only a difference in the double itself can
            // fail. The last row, one more than 2^53, fits no double exactly, so both conversions
            // must also round alike.
            EXPECT_EQ(shown(JsonRead::safeDouble(v)), shown(v.toDouble())) << q.value(1).toString().toStdString()
                                                                             << " " << v.toString().toStdString();
        }
        // Matches the twelve values inserted; without it, a loop that stopped early would pass.
        EXPECT_EQ(rows, 12);
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace
