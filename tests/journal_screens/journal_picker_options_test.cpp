/*
 * Pins down how the journal pickers narrow their options and word a chosen one, on a chart of 25
 * rows built in memory. The lists expected from matches() hold positions in the chart, while
 * labelOf() looks a row up by its id, so the same account is 7 to one and 1007 to the other.
 */
#include "support/navo_test.h"
#include "widget/journal_entries/journal_picker_options.h"

namespace {

class JournalPickerOptionsTest : public NavoTest {};

// 25 accounts 1000..1024; 1007 carries names of its own.
QList<PickerRecord> pickerChart() {
    QList<PickerRecord> out;
    for (int i = 0; i < 25; ++i)
        out.append({1000 + i, QString::number(1000 + i), QStringLiteral("حساب"), QStringLiteral("Account")});
    out[7].nameAr = QStringLiteral("الصندوق الرئيسي");
    out[7].nameEn = QStringLiteral("Main Cash");
    return out;
}

TEST_F(JournalPickerOptionsTest, TypedTextNarrowsByCodeOrEitherNameInAnyCase) {
    const QList<PickerRecord> chart = pickerChart();
    // Blank text gives the first 20 rows, but typed text is not cut there: "account" gives 24,
    // which is all but position 7, whose English name is Main Cash.
    struct Case {
        const char* typed;
        QList<int> expected;
    } cases[] = {
        {"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"  ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"102", {20, 21, 22, 23, 24}},
        {"07", {7}},
        {" MAIN cash ", {7}},
        {"الصندوق", {7}},
        {"account", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {"9999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JournalPickerOptions::matches(chart, QString::fromUtf8(c.typed)), c.expected) << c.typed;
}

TEST_F(JournalPickerOptionsTest, LabelFollowsTheInterfaceLanguage) {
    const QList<PickerRecord> chart = pickerChart();
    EXPECT_EQ(JournalPickerOptions::labelOf(chart, 1007), QStringLiteral("1007 - الصندوق الرئيسي"));
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(JournalPickerOptions::labelOf(chart, 1007), QStringLiteral("1007 - Main Cash"));
    EXPECT_EQ(JournalPickerOptions::labelOf(chart, 5), QString()) << "an id not in the list";
    EXPECT_EQ(JournalPickerOptions::labelOf(chart, std::nullopt), QString());
    // A row without code or names still gets the separator, while an id that is not found gives an
    // empty label.
    EXPECT_EQ(JournalPickerOptions::label({1, QString(), QString(), QString()}), QStringLiteral(" - "));
}

}  // namespace
