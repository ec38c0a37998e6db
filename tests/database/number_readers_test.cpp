#include "data/model/json_read.h"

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
    if (!d) return QStringLiteral("-");
    if (std::isnan(*d)) return QStringLiteral("nan");
    if (std::isinf(*d)) return *d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return QString::number(*d, 'g', 17);
}

struct ReaderCase {
    const char* name;
    QVariant value;
    // safeDouble, finiteDouble, realOrNull, finiteOrNull, groupedOrNull, groupedDouble
    const char* expected[6];
};

// Every odd value a row or a reply may hold, read by each number reader of
// the kit: the rules the readers' names stand for.
TEST(StoredNumberReaders, EachReaderReadsTheOddValuesByItsRule) {
    const double inf = std::numeric_limits<double>::infinity();
    const ReaderCase cases[] = {
        {"missing", QVariant(), {"0", "0", "-", "-", "-", "0"}},
        {"null", QVariant(QMetaType::fromType<double>()), {"0", "0", "-", "-", "-", "0"}},
        {"empty text", QStringLiteral(""), {"0", "0", "-", "-", "-", "0"}},
        {"spaced text", QStringLiteral("  12.5 "), {"12.5", "12.5", "12.5", "12.5", "12.5", "12.5"}},
        {"thousands", QStringLiteral("1,234.50"), {"0", "0", "-", "-", "1234.5", "1234.5"}},
        {"Arabic-Indic digits", QStringLiteral("١٢٣"), {"0", "0", "-", "-", "-", "0"}},
        {"word", QStringLiteral("abc"), {"0", "0", "-", "-", "-", "0"}},
        {"boolean", QVariant(true), {"0", "0", "-", "-", "-", "0"}},
        {"list", QVariantList{1}, {"0", "0", "-", "-", "-", "0"}},
        {"nested", QVariantMap{{QStringLiteral("a"), 1}}, {"0", "0", "-", "-", "-", "0"}},
        {"integer", QVariant(qint64(42)), {"42", "42", "42", "42", "42", "42"}},
        {"real", QVariant(2.5), {"2.5", "2.5", "2.5", "2.5", "2.5", "2.5"}},
        {"exponent", QStringLiteral("1e3"), {"1000", "1000", "1000", "1000", "1000", "1000"}},
        {"short infinity", QStringLiteral("inf"), {"inf", "0", "-", "-", "-", "0"}},
        {"long infinity", QStringLiteral("Infinity"), {"0", "0", "inf", "-", "-", "0"}},
        {"NaN text", QStringLiteral("NaN"), {"nan", "0", "nan", "-", "-", "0"}},
        {"infinite real", QVariant(inf), {"inf", "0", "inf", "-", "-", "0"}},
    };
    for (const ReaderCase& c : cases) {
        const QString got[6] = {shown(JsonRead::safeDouble(c.value)),   shown(JsonRead::finiteDouble(c.value)),
                                shown(JsonRead::realOrNull(c.value)),   shown(JsonRead::finiteOrNull(c.value)),
                                shown(JsonRead::groupedOrNull(c.value)), shown(JsonRead::groupedDouble(c.value))};
        const char* readers[6] = {"safeDouble", "finiteDouble", "realOrNull", "finiteOrNull", "groupedOrNull",
                                  "groupedDouble"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], QString::fromLatin1(c.expected[i])) << c.name << " read by " << readers[i];
    }
}

}  // namespace
