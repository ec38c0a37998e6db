/*
 * Checks how the chart's flat account list is filtered and then built into a tree, without any
 * page or database. applyFilters() picks the matching accounts, and build() takes those together
 * with the full chart, which it needs for ancestors that do not match themselves. drawn() turns
 * the result into one string, so shape and order are compared in a single step. The last test
 * covers a parent that is missing and parents that form a loop.
 */
#include "controller/accounts/account_tree.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QStringList>

namespace {

// The parent is given as an id, not as a code: the row of 1110 has parent 2, which is 1100.
struct ChartRow {
    qint64 id;
    const char* code;
    const char* nameEn;
    std::optional<qint64> parent;
    const char* type;
    int isParent;  // -1: missing
    int isActive;
};

QList<AccountModel> chartOf(const QList<ChartRow>& rows) {
    QList<AccountModel> out;
    for (const ChartRow& r : rows) {
        AccountModel a;
        a.id = r.id;
        a.code = QString::fromLatin1(r.code);
        // The Arabic name holds no Latin letters, so an English word in a query cannot match
        // through it.
        a.nameAr = QStringLiteral("ح") + a.code.value();
        a.nameEn = QString::fromLatin1(r.nameEn);
        a.parentId = r.parent;
        a.accountType = QString::fromLatin1(r.type);
        // A value of -1 leaves the flag unset, which differs from 0: leaf mode drops such an
        // account.
        if (r.isParent >= 0) a.isParent = r.isParent;
        a.isActive = r.isActive;
        out.append(a);
    }
    return out;
}

// "1000(1100(1110(1111)))" with siblings separated by blanks.
QString drawn(const QList<AccountModel>& nodes) {
    QStringList parts;
    for (const AccountModel& n : nodes) {
        QString s = n.code.value_or(QString());
        // The recursion ends at nodes without children, whether the list is missing or empty.
        if (n.children && !n.children->isEmpty()) s += QLatin1Char('(') + drawn(*n.children) + QLatin1Char(')');
        parts << s;
    }
    return parts.join(QLatin1Char(' '));
}

// A small chart in code order: an inactive main account (1200) holds an
// active one; 5000 has a sub-account of another type; 9100's parent is not
// in the chart.
const QList<ChartRow> kChart = {
    {1, "1000", "Assets", std::nullopt, "asset", 1, 1},
    {2, "1100", "Current Assets", 1, "asset", 1, 1},
    {3, "1110", "Cash and Banks", 2, "asset", 1, 1},
    {4, "1111", "Main Cash", 3, "asset", 0, 1},
    {5, "1112", "Banks", 3, "asset", 0, 1},
    {6, "1200", "Old Assets", 1, "asset", 1, 0},
    {7, "1210", "Land", 6, "asset", 0, 1},
    {8, "1300", "Prepaid Expenses", 1, "asset", 0, 1},
    {9, "2000", "Liabilities", std::nullopt, "liability", 1, 1},
    {10, "2100", "Cash Loans", 9, "liability", 0, 0},
    {11, "5000", "Expenses", std::nullopt, "expense", 1, 1},
    {12, "5100", "Rent", 11, "expense", 0, 1},
    {13, "5200", "Cash shortage", 11, "asset", 0, 1},
    {14, "5300", "Unflagged", 11, "expense", -1, 1},
    {15, "9100", "Orphan", 99, "expense", 0, 1},
};

// The match count covers accounts that pass the filters, not drawn nodes: the "code deep down"
// case has one match but draws four accounts. The name also becomes part of the test's name.
struct TreeCase {
    const char* name;
    AccountFilters filters;
    const char* tree;
    int matches;
};

class AccountTreeCases : public ::testing::TestWithParam<TreeCase> {};

TEST_P(AccountTreeCases, ShowsTheMatchesUnderTheirWholeChain) {
    const TreeCase& c = GetParam();
    const QList<AccountModel> chart = chartOf(kChart);
    const QList<AccountModel> matches = AccountTree::applyFilters(chart, c.filters);
    EXPECT_EQ(matches.size(), c.matches);
    // The whole chart is passed along with the matches, since the ancestors of a match are often
    // not matches themselves.
    EXPECT_EQ(drawn(AccountTree::build(chart, matches, c.filters.showFinalOnly)), QString::fromLatin1(c.tree));
}

AccountFilters filtersOf(const char* type, const char* query, bool active, bool final) {
    // Filled by position, so the order must stay in step with the fields of AccountFilters: type,
    // query, active only, final only.
    return AccountFilters{QString::fromLatin1(type), QString::fromLatin1(query), active, final};
}

// The default case gives 13 matches: 15 accounts less the inactive 1200 and 2100. The drawing also
// has 13 accounts, but not the same ones: 9100 matches but is not drawn because its parent is
// missing, while 1200 is drawn only to hold 1210. For "cash" the four matches are 1110, 1111, 2100
// and 5200. In leaf mode 5300 falls out for its missing flag and 5200 for its type.
INSTANTIATE_TEST_SUITE_P(
    Filters, AccountTreeCases,
    ::testing::Values(
        // Default filters: the inactive 1200 stays for its active child, after its active siblings.
        TreeCase{"defaults", filtersOf("all", "", true, false), "1000(1100(1110(1111 1112)) 1300 1200(1210)) 2000 5000(5100 5200 5300)", 13},
        TreeCase{"nothing hidden", filtersOf("all", "", false, false),
                 "1000(1100(1110(1111 1112)) 1200(1210) 1300) 2000(2100) 5000(5100 5200 5300)", 15},
        TreeCase{"code deep down", filtersOf("all", "1111", true, false), "1000(1100(1110(1111)))", 1},
        // A matching top account comes before the top account that only completes a chain.
        TreeCase{"several chains", filtersOf("all", "cash", false, false), "1000(1100(1110(1111))) 2000(2100) 5000(5200)", 4},
        TreeCase{"top and sub of another top", filtersOf("all", "expenses", false, false), "5000 1000(1300)", 2},
        TreeCase{"letter case ignored", filtersOf("all", "MAIN CASH", true, false), "1000(1100(1110(1111)))", 1},
        TreeCase{"other type keeps its ancestors", filtersOf("asset", "shortage", true, false), "5000(5200)", 1},
        TreeCase{"leaf mode is flat and drops the missing flag", filtersOf("expense", "", false, true), "5100 9100", 2},
        TreeCase{"no match", filtersOf("all", "zzz", false, false), "", 0}),
    [](const ::testing::TestParamInfo<TreeCase>& info) {
        std::string n = info.param.name;
        // GoogleTest allows only letters, digits and underscores here, so "code deep down" becomes
        // "code_deep_down". Case names must stay distinct after this change. The cast is needed
        // because isalnum() is undefined for negative char values.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(AccountTreeShape, OrphanIsShownOnlyInLeafModeAndACycleEnds) {
    QList<AccountModel> chart = chartOf(kChart);
    const AccountFilters all = filtersOf("all", "orphan", false, false);
    const QList<AccountModel> orphan = AccountTree::applyFilters(chart, all);
    ASSERT_EQ(orphan.size(), 1);
    // The account passes the filter, but its parent 99 does not exist, so its chain never reaches
    // a top account. Leaf mode ignores parents and therefore shows it.
    EXPECT_EQ(drawn(AccountTree::build(chart, orphan, false)), QString());
    EXPECT_EQ(drawn(AccountTree::build(chart, orphan, true)), QStringLiteral("9100"));

    // 1100 -> 1110 -> 1100: the walk and the build stop instead of looping.
    chart[1].parentId = 3;
    const QList<AccountModel> matches = AccountTree::applyFilters(chart, filtersOf("all", "1111", false, false));
    // The chain from 1111 runs 1110, 1100, 1110 and never reaches a top account, so the match is
    // not drawn at all.
    EXPECT_EQ(drawn(AccountTree::build(chart, matches, false)), QString());
    const QList<AccountModel> everything = AccountTree::applyFilters(chart, filtersOf("all", "", false, false));
    // With every filter off, the loop costs only its own branch: 1100, 1110, 1111 and 1112 are
    // gone, and the rest of the chart is drawn as usual.
    EXPECT_EQ(drawn(AccountTree::build(chart, everything, false)), QStringLiteral("1000(1200(1210) 1300) 2000(2100) 5000(5100 5200 5300)"));
}

}  // namespace
