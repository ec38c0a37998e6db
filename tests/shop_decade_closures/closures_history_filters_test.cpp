/*
 * Runs one history controller through a table of searches, date ranges and user types, and
 * compares its rows, totals and lookups with fullRead under the same filter. The controller is
 * kept from case to case, so each case sets the user type, both texts and both dates before
 * applyFilters.
 */
#include "shop_decade_closures/closures_history_seed.h"

#include "data/data_source/local/cashier_closure/local_closures_history_data.h"

#include <QSet>

// Each search, date range and whose closures, and their mixes, keep the
// closures the full read kept, in its order, with its figures as the page
// shows them; a closure the filters leave out is not found for its print.
TEST_F(ShopDecade, ClosuresHistoryFiltersAgreeWithTheFullRead) {
    fillClosures();
    struct Case {
        const char* name;
        bool admin;
        const char* cashier;
        const char* number;
        std::optional<QDate> from, to;
    };
    // The seed writes some shift ends as '05/03/2025', the same day as d3, but SQLite's DATE gives
    // NULL for that form, so any date bound leaves those closures out.
    const QDate d1(2023, 6, 1), d2(2024, 2, 29), d3(2025, 3, 5);
    // LIKE ignores case for Latin letters: "ali" keeps 'Ali Hassan' and 'ali'. A single blank
    // keeps the names with a space in them, and "12" keeps 12, 312 and 1200.
    const Case cases[] = {
        {"everybody's", true, "", "", {}, {}},
        {"the cashier's own", false, "", "", {}, {}},
        {"a name part, any case", true, "ali", "", {}, {}},
        {"an Arabic name part", true, "علي", "", {}, {}},
        {"a blank is a search", true, " ", "", {}, {}},
        {"a number is a substring", true, "", "12", {}, {}},
        {"no such number", true, "", "999999", {}, {}},
        {"from a day", true, "", "", d2, {}},
        {"up to a day", true, "", "", {}, d1},
        {"one day", true, "", "", d3, d3},
        {"to before from", true, "", "", d2, d1},
        {"the cashier's own in a range", false, "", "", d1, d2},
        {"a name, a number and a range", true, "SARA", "3", d1, d3},
        {"a number the cashier searched", false, "", "7", {}, {}},
    };
    prefs().setString("id", QString::number(kCashier));
    std::unique_ptr<ClosuresHistoryController> c = openHistory();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        prefs().setString("userType", k.admin ? "admin" : "cashier");
        c->cashierFilterController->setText(QString::fromUtf8(k.cashier));
        c->closuresIdFilterController->setText(QString::fromUtf8(k.number));
        c->fromDate = k.from;
        c->toDate = k.to;
        c->applyFilters();
        // A filter that keeps nothing, such as "to before from", must also end in success.
        ASSERT_EQ(c->status, StatusRequest::success);
        const auto text = [](const char* t) {
            return *t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt;
        };
        const auto day = [](const std::optional<QDate>& d) {
            return d ? std::optional<QString>(d->toString("yyyy-MM-dd")) : std::nullopt;
        };
        const QList<QVariantMap> expected =
            fullRead({text(k.cashier), text(k.number), day(k.from), day(k.to), k.admin ? QString() : QString::number(kCashier)});
        ASSERT_EQ(c->closures.size(), expected.size());
        QList<QVariantMap> shown;
        for (const QVariantMap& r : c->closures) shown.append(r);
        // Compares whole rows in order, not just ids.
        EXPECT_TRUE(shown == expected);
        EXPECT_EQ(shownTotals(c->totals), shownTotals(LocalClosuresHistoryData::_calculateTotals(expected)));
        // The print looks a closure up among the listed ones only.
        QSet<qint64> listed;
        for (const QVariantMap& r : expected) listed.insert(r.value("id").toLongLong());
        // The three ids fall on different sides of the filters: the cashier 102 owns 1 but not 12
        // or 6000, while the number "12" keeps 12 alone.
        for (qint64 id : {qint64(1), qint64(12), qint64(kClosures)}) {
            const std::optional<QVariantMap> found = c->closures.find(id);
            EXPECT_EQ(found.has_value(), listed.contains(id)) << id;
        }
    }
    // Cleared: every closure again.
    prefs().setString("userType", "admin");
    // The last case left the cashier's user type, under which 1500 of the 6000 closures would be
    // listed, so admin is set first.
    c->clearFilters();
    EXPECT_EQ(c->closures.size(), kClosures);
    EXPECT_EQ(shownTotals(c->totals), shownTotals(LocalClosuresHistoryData::_calculateTotals(fullRead())));
}
