/*
 * Checks form validation and dropdown selection against tables and single examples. A validator
 * answers with no value when it accepts the input and with the message to show when it refuses, so
 * comparing the whole optional tests both the verdict and which rule spoke. Expected messages come
 * from the same txt lookup the user's language governs, so the language has to be set before they
 * are built.
 */
#include "core/functions/safe_dropdown_value.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "support/navo_test.h"

namespace {

struct Case {
    const char* name;
    QString value;
    // Both limits are inclusive and count characters, not numeric size: the "number" row "12"
    // passes with a maximum of 10 because it is two characters long.
    int min;
    int max;
    const char* type;
    std::optional<QString> expected;
};

// Acceptance is an absent optional, not an empty message.
std::optional<QString> none() { return std::nullopt; }
QString minMsg(int n) { return txt("80") + QLatin1Char(' ') + QString::number(n); }
QString maxMsg(int n) { return txt("81") + QLatin1Char(' ') + QString::number(n); }

}  // namespace

TEST_F(NavoTest, ValidInputAppliesKindThenEmptinessThenLengthsInThatOrder) {
    setLanguage(QStringLiteral("en"));
    // Rows that break two rules show which one wins. An empty username expects the emptiness
    // message 79, not the username message 76, while "ali" with a minimum of 4 passes the username
    // rule and is then refused for length. The Arabic name fits a maximum of 4 although it takes 8
    // bytes in UTF-8.
    const QList<Case> cases = {
        {"two-letter username", QStringLiteral("ab"), 1, 50, "username", txt("76")},
        {"letter underscore letter", QStringLiteral("a_b"), 3, 10, "username", none()},
        {"username ending in a dot", QStringLiteral("ali."), 1, 50, "username", txt("76")},
        {"username with a blank", QStringLiteral("al i"), 1, 50, "username", txt("76")},
        {"valid username too short for min", QStringLiteral("ali"), 4, 10, "username", minMsg(4)},
        {"empty username", QString(), 1, 50, "username", txt("79")},
        {"email", QStringLiteral("a.b@shop.example.sa"), 1, 50, "email", none()},
        {"email in an IP", QStringLiteral("x@[10.0.0.1]"), 1, 50, "email", none()},
        {"quoted email", QStringLiteral("\"a b\"@shop.sa"), 1, 50, "email", none()},
        {"email without a dot", QStringLiteral("a@shop"), 1, 50, "email", txt("77")},
        {"email with two dots", QStringLiteral("a..b@shop.sa"), 1, 50, "email", txt("77")},
        {"email with a one-letter end", QStringLiteral("a@shop.s"), 1, 50, "email", txt("77")},
        {"integer", QStringLiteral("12"), 1, 10, "number", none()},
        {"negative decimal", QStringLiteral("-3.5"), 1, 10, "number", none()},
        {"exponent", QStringLiteral("1e3"), 1, 10, "number", none()},
        {"letters as number", QStringLiteral("12a"), 1, 10, "number", txt("1544")},
        {"empty number", QString(), 1, 10, "number", txt("79")},
        {"phone", QStringLiteral("+966501234567"), 1, 20, "phone", none()},
        {"phone with brackets", QStringLiteral("(050) 123-4567"), 1, 20, "phone", none()},
        {"phone too short", QStringLiteral("12345678"), 1, 20, "phone", txt("78")},
        {"phone too long", QStringLiteral("12345678901234567"), 1, 20, "phone", txt("78")},
        {"phone with letters", QStringLiteral("0501234abc"), 1, 20, "phone", txt("78")},
        {"empty phone", QString(), 1, 20, "phone", txt("79")},
        {"empty text", QString(), 1, 20, "text", txt("79")},
        {"five below min 6", QStringLiteral("abcde"), 6, 20, "text", minMsg(6)},
        {"five above max 4", QStringLiteral("abcde"), 1, 4, "text", maxMsg(4)},
        {"Arabic counts characters", QStringLiteral("محمد"), 1, 4, "name", none()},
        {"phone kind then max", QStringLiteral("0501234567"), 1, 9, "phone", maxMsg(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validInput(c.value, c.min, c.max, QLatin1String(c.type)), c.expected);
    }
    // The rows build their expectations with minMsg itself, so a wrong text behind it would go
    // unnoticed there; this literal ties it to the English wording.
    EXPECT_EQ(minMsg(3), QStringLiteral("Minimum value 3"));
}

// Blank input, even three spaces, is accepted before the kind is looked at. Anything else meets
// the kind's rule and a maximum of 50: 50 letters pass, 51 are refused.
TEST_F(NavoTest, OptionalInputAcceptsBlanksAndChecksTheRestWithOneToFifty) {
    EXPECT_EQ(optionalInput(QString(), QStringLiteral("email")), std::nullopt);
    EXPECT_EQ(optionalInput(QStringLiteral("   "), QStringLiteral("phone")), std::nullopt);
    EXPECT_EQ(optionalInput(QString(51, QLatin1Char('a')), QStringLiteral("text")), maxMsg(50));
    EXPECT_EQ(optionalInput(QString(50, QLatin1Char('a')), QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(optionalInput(QStringLiteral("bad@"), QStringLiteral("email")), txt("77"));
    // The untrimmed value is checked.
    EXPECT_EQ(optionalInput(QStringLiteral(" 12 "), QStringLiteral("phone")), txt("78"));
}

TEST_F(NavoTest, SafeDropdownValueShowsOnlyValuesAmongTheEntries) {
    const QList<int> ids = {1, 2, 3};
    EXPECT_EQ(safeDropdownValue(std::optional<int>(2), ids), 2);
    EXPECT_EQ(safeDropdownValue(std::optional<int>(9), ids), std::nullopt);
    EXPECT_EQ(safeDropdownValue(std::optional<int>(), ids), std::nullopt);
    // Here "nothing chosen" is itself an entry, and choosing it gives the same absent result as a
    // value that is not found.
    const QList<std::optional<QString>> withAbsent = {std::nullopt, QStringLiteral("a")};
    EXPECT_EQ(safeDropdownValue(std::optional<QString>(), withAbsent), std::nullopt);
    EXPECT_EQ(safeDropdownValue(std::optional<QString>(QStringLiteral("a")), withAbsent), QStringLiteral("a"));
    // For QVariant the invalid variant plays the part of the absent optional, both as an entry and
    // as the answer for a value outside the list, such as 5 among 1 and 2.
    EXPECT_FALSE(safeDropdownValue(QVariant(), QVariantList{QVariant(), 1}).isValid());
    EXPECT_EQ(safeDropdownValue(QVariant(1), QVariantList{QVariant(), 1}), QVariant(1));
    EXPECT_FALSE(safeDropdownValue(QVariant(5), QVariantList{1, 2}).isValid());
}
