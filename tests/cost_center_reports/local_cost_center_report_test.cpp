/*
 * Checks the cost center figures computed from the local database: the performance list of all
 * centers, the report of one center with its descendants, and the roll-up that adds a center's
 * figures to its ancestors. Tests lay down a small tree, post entries with amounts that can be
 * told apart, and compare the service's maps with sums worked out by hand. The performance list
 * includes a center's own lines and those beneath it, while a report on a parent leaves the
 * parent's own lines out. The controller and the roll-up are also driven directly, to show that
 * totals count each line once and that looping parents do no harm.
 */
#include "data/data_source/local/cost_centers/local_cost_centers_store.h"
#include "core/functions/app_clock.h"
#include "controller/cost_centers/cost_center_report_controller.h"
#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "core/services/cost_center_report/cost_center_roll_up.h"
#include "core/services/service_registry.h"
#include "cost_center_reports_fixture.h"

#include <QHash>

namespace {

// Both ends belong to the period: a line dated 2025-12-31 counts, one dated 2026-01-01 does not.
const QString kFrom = QStringLiteral("2025-01-01");
const QString kTo = QStringLiteral("2025-12-31");

class LocalCostCenterReportTest : public CostCenterReportsTest {};

TEST_F(LocalCostCenterReportTest, ChainRollsUpByDepthInTheListedTreeWhateverTheStoredLevel) {
    addChain();
    revenue(QStringLiteral("2025-03-01"), 100, 603);
    expense(QStringLiteral("2025-03-02"), 30, 602);
    // The stored level of B as created, and left stale at 5 by an edit.
    for (int levelOfB : {1, 5}) {
        SCOPED_TRACE(levelOfB);
        // Only the level changes, the parent links stay. A roll-up that went by stored levels
        // would handle B after A at level 5 and lose C's 100 on the way up.
        run(QStringLiteral("UPDATE cost_centers SET level = ? WHERE id = 602"), {levelOfB});
        const QList<QVariantMap> rows = CostCenterReportService::getAllCentersPerformanceLocal(kFrom, kTo);
        // C's 100 passes through B to A, and B's 30 goes to A but not down to C: A 100/30, B
        // 100/30, C 100/0, and A nets 100 - 30 = 70.
        EXPECT_EQ(figures(rowOf(rows, QStringLiteral("A"))), QStringLiteral("100/30"));
        EXPECT_EQ(figures(rowOf(rows, QStringLiteral("B"))), QStringLiteral("100/30"));
        EXPECT_EQ(figures(rowOf(rows, QStringLiteral("C"))), QStringLiteral("100/0"));
        EXPECT_DOUBLE_EQ(rowOf(rows, QStringLiteral("A")).value(QStringLiteral("net_income")).toDouble(), 70);
        // Highest net income first.
        for (qsizetype i = 1; i < rows.size(); ++i)
            EXPECT_GE(rows.at(i - 1).value(QStringLiteral("net_income")).toDouble(), rows.at(i).value(QStringLiteral("net_income")).toDouble());

        // The screen's totals count each line once: top-level rows only.
        CostCentersPerformanceControllerImp c{std::make_unique<LocalCostCentersStore>()};
        c.onInit();
        // The dates go in after onInit and before fetchData, so that the fetch runs over 2025,
        // where the entries lie.
        c.startDateCtrl.setText(kFrom);
        c.endDateCtrl.setText(kTo);
        c.fetchData();
        ASSERT_TRUE(waitFor([&c] { return c.statusRequest() == StatusRequest::success; }));
        // Adding up the three rows would give 300 and 60, as each ancestor repeats the figures
        // beneath it. A, the one root, already holds 100 and 30.
        EXPECT_DOUBLE_EQ(c.totalRevenue(), 100);
        EXPECT_DOUBLE_EQ(c.totalExpenses(), 30);
        EXPECT_DOUBLE_EQ(c.netIncome(), 70);
    }
}

TEST_F(LocalCostCenterReportTest, RollUpReachesEveryListedAncestorAndSurvivesLoops) {
    // Rows listed child first, without any level; 4 and 5 point at each other.
    QList<CostCenterFigures> rows{{3, 2, 100, 0}, {2, 1, 0, 30}, {1, std::nullopt, 0, 0}, {9, 77, 5, 5},
                                  {4, 5, 1, 0},   {5, 4, 1, 0}};
    // Each row is id, parent, revenue, expenses, and apply changes the list in place. It has to
    // reach row 1 from row 3 though the parents come later in the list, and has to return although
    // 4 and 5 have no root above them.
    CostCenterRollUp::apply(rows);
    // Row 3's 100 climbs through 2 to 1, and row 2's 30 climbs to 1, so the root ends with 100 and
    // 30 although it had nothing of its own.
    EXPECT_DOUBLE_EQ(rows.at(2).revenue, 100);
    EXPECT_DOUBLE_EQ(rows.at(2).expenses, 30);
    EXPECT_DOUBLE_EQ(rows.at(1).revenue, 100);
    // Figures move upwards only: the 30 of row 2 does not reach its child.
    EXPECT_DOUBLE_EQ(rows.at(0).expenses, 0);
    EXPECT_DOUBLE_EQ(rows.at(3).revenue, 5);  // its parent is not listed
    // Depth counts listed ancestors: 3 has two, 2 has one, 1 has none, and 9 has none because 77
    // is not in the list. The two looping rows are cut off, so no depth is laid down for them.
    EXPECT_EQ(CostCenterRollUp::depths(rows).mid(0, 4), (QList<int>{2, 1, 0, 0}));

    // The same chain as maps, with the mixed types such rows can hold: parent 1 and expenses 30 as
    // text, center 3 without a level, missing totals. A hash has no fixed order, so the result may
    // not rest on one.
    QHash<qint64, QVariantMap> map;
    map.insert(1, {{QStringLiteral("parent_id"), QVariant()}, {QStringLiteral("level"), 0}});
    map.insert(2, {{QStringLiteral("parent_id"), QStringLiteral("1")}, {QStringLiteral("level"), 1}, {QStringLiteral("total_expenses"), QStringLiteral("30")}});
    map.insert(3, {{QStringLiteral("parent_id"), 2}, {QStringLiteral("total_revenue"), 100}});
    CostCenterReportService::_aggregateParents(map);
    EXPECT_DOUBLE_EQ(map[1].value(QStringLiteral("total_revenue")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(map[1].value(QStringLiteral("total_expenses")).toDouble(), 30);
}

TEST_F(LocalCostCenterReportTest, InactiveCenterIsLeftOutAndItsActiveChildPassesNothingPastIt) {
    addCenter(611, QStringLiteral("P"), QStringLiteral("أصل"), 0, 0);
    addCenter(612, QStringLiteral("Q"), QStringLiteral("متوقف"), 611, 1, 0);
    addCenter(613, QStringLiteral("R"), QStringLiteral("فرعي"), 612, 2);
    // Amounts 40 and 7 differ so that a leak can be traced: 47 would mean that the inactive
    // center's own line was counted.
    revenue(QStringLiteral("2025-02-01"), 40, 613);
    revenue(QStringLiteral("2025-02-01"), 7, 612);
    const QList<QVariantMap> rows = CostCenterReportService::getAllCentersPerformanceLocal(kFrom, kTo);
    EXPECT_TRUE(rowOf(rows, QStringLiteral("Q")).isEmpty());
    EXPECT_EQ(figures(rowOf(rows, QStringLiteral("R"))), QStringLiteral("40/0"));
    // R's parent Q is not in the list, so the climb from R ends there and the 40 does not jump
    // over Q to P.
    EXPECT_EQ(figures(rowOf(rows, QStringLiteral("P"))), QStringLiteral("0/0"));
    // The total is P's 0 plus R's 40. If only centers without a parent id counted as top level,
    // the 40 would vanish from the screen's totals; Q's 7 is left out with its row.
    const auto [rev, exp] = LocalCostCentersStore::topLevelTotals(rows);
    EXPECT_DOUBLE_EQ(rev, 40);  // R stands at the top once Q is not listed
    EXPECT_DOUBLE_EQ(exp, 0);
}

TEST_F(LocalCostCenterReportTest, ReportCoversDescendantsOnlyAndCountsPostedLinesOfThePeriod) {
    addChain();
    addCenter(604, QStringLiteral("D"), QStringLiteral("المركز د"), 602, 2);
    revenue(QStringLiteral("2025-03-01"), 100, 603);
    expense(QStringLiteral("2025-03-02"), 30, 602);
    revenue(QStringLiteral("2025-03-03"), 55, 601);   // A's own id: outside A's report
    revenue(QStringLiteral("2025-12-31"), 8, 604);     // the end date counts
    revenue(QStringLiteral("2026-01-01"), 900, 603);   // after the period
    // A revenue account netting to 0, an asset line, a draft.
    post(QStringLiteral("2025-04-01"), {{QStringLiteral("3100"), 20, 0}, {QStringLiteral("4200"), 0, 20, 603}});
    // This debit of 20 cancels the credit of the day before. 4200 thus drops out of the revenues
    // list, yet both of its lines remain in the transactions.
    post(QStringLiteral("2025-04-02"), {{QStringLiteral("4200"), 20, 0, 603}, {QStringLiteral("3100"), 0, 20}});
    // An asset account is neither revenue nor expense: the 500 shows up among the transactions but
    // in no total.
    post(QStringLiteral("2025-04-03"), {{QStringLiteral("1220"), 500, 0, 603}, {QStringLiteral("3100"), 0, 500}});
    // The draft debits 999 to an expense account on an included center, so counting it would show
    // at once in the expenses of 30 and in the journal list.
    data.addJournalEntry({{QStringLiteral("entry_date"), QStringLiteral("2025-04-04")}, {QStringLiteral("description"), QStringLiteral("مسودة")}},
                         QVariantList{QVariantMap{{QStringLiteral("account_id"), accountId(QStringLiteral("5300"))}, {QStringLiteral("debit"), 999},
                                                  {QStringLiteral("credit"), 0}, {QStringLiteral("cost_center_id"), 603}, {QStringLiteral("line_number"), 1}},
                                      QVariantMap{{QStringLiteral("account_id"), accountId(QStringLiteral("3100"))}, {QStringLiteral("debit"), 0},
                                                  {QStringLiteral("credit"), 999}, {QStringLiteral("line_number"), 2}}});

    const QVariantMap a = CostCenterReportService::getLocalReport(601, kFrom, kTo);
    // The report's own center 601 is not among the included ids once it has descendants, unlike a
    // leaf, which stands for itself.
    EXPECT_EQ(a.value(QStringLiteral("included_ids")).toList(), (QVariantList{602, 603, 604}));
    EXPECT_EQ(codes(a.value(QStringLiteral("revenues"))), QStringList{QStringLiteral("4100")});
    // 100 from C plus 8 from D. A's own 55, the 900 after the period and the cancelled 20 are
    // missing; with B's expense of 30 the net is 78.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("total_revenue")).toDouble(), 108);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("total_expenses")).toDouble(), 30);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("net_income")).toDouble(), 78);
    // Every line of the included centers: 4100 ×2, 5300, 4200 ×2, the asset line.
    EXPECT_EQ(codes(a.value(QStringLiteral("transactions")), "account_code"),
              (QStringList{QStringLiteral("4100"), QStringLiteral("5300"), QStringLiteral("4200"), QStringLiteral("4200"),
                           QStringLiteral("1220"), QStringLiteral("4100")}));
    const QVariantMap revenueRow = a.value(QStringLiteral("revenues")).toList().first().toMap();
    EXPECT_DOUBLE_EQ(revenueRow.value(QStringLiteral("total_credit")).toDouble(), 108);
    EXPECT_DOUBLE_EQ(revenueRow.value(QStringLiteral("total_debit")).toDouble(), 0);
    EXPECT_EQ(a.value(QStringLiteral("cost_center")).toMap().value(QStringLiteral("code")).toString(), QStringLiteral("A"));

    // A leaf covers exactly its own lines.
    const QVariantMap c = CostCenterReportService::getLocalReport(603, kFrom, kTo);
    EXPECT_EQ(c.value(QStringLiteral("included_ids")).toList(), QVariantList{603});
    // Only C's 100 remains, since D is its sibling and B's expense belongs to the parent. The four
    // transactions are the 4100 line, the two on 4200 and the asset line.
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("total_revenue")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("total_expenses")).toDouble(), 0);
    EXPECT_EQ(c.value(QStringLiteral("transactions")).toList().size(), 4);

    // An id without a center row: its lines count in the accounts, not in the journal list.
    run(QStringLiteral("UPDATE journal_entry_lines SET cost_center_id = 777 WHERE cost_center_id = 604"));
    // D's line of 8 now points at 777, which has no row in cost_centers. The accounts still find
    // it by the id on the line, whereas the journal list comes back empty.
    const QVariantMap ghost = CostCenterReportService::getLocalReport(777, kFrom, kTo);
    EXPECT_TRUE(ghost.value(QStringLiteral("cost_center")).toMap().isEmpty());
    EXPECT_EQ(ghost.value(QStringLiteral("included_ids")).toList(), QVariantList{777});
    EXPECT_DOUBLE_EQ(ghost.value(QStringLiteral("total_revenue")).toDouble(), 8);
    EXPECT_TRUE(ghost.value(QStringLiteral("transactions")).toList().isEmpty());
}

}  // namespace

namespace {

// A line of the report's journal list as the cards and the printout read it;
// a missing value shows as "-".
QString journalLine(const QVariantMap& r) {
    QStringList out;
    for (const char* key : {"entry_number", "entry_date", "description", "line_description", "debit", "credit", "account_code",
                            "account_name_ar"}) {
        const QVariant v = r.value(QLatin1String(key));
        // Null becomes "-" and an empty text stays empty, so the two can be told apart: a line
        // posted without a text reads "|-|", one posted with "" reads "||".
        out << (v.isNull() ? QStringLiteral("-") : v.toString());
    }
    return out.join(QLatin1Char('|'));
}

TEST_F(LocalCostCenterReportTest, JournalListAndTotalsMatchTheFiguresWorkedByHandForAnyTreeSize) {
    addCenter(651, QStringLiteral("R"), QStringLiteral("الجذر"), 0, 0);
    addCenter(652, QStringLiteral("R1"), QStringLiteral("الفرع"), 651, 1);
    addCenter(653, QStringLiteral("R11"), QStringLiteral("الورشة"), 652, 2);
    // Posted out of date order; two entries on one day go by their id, an
    // entry's lines by their number.
    const qint64 sale = post(QStringLiteral("2025-05-10"),
                             {{QStringLiteral("3100"), 250, 0}, {QStringLiteral("4100"), 0, 250, 653, QStringLiteral("سطر البيع")}},
                             true, QStringLiteral("بيع"));
    // Posted second but dated earliest, so it has to lead the list; an order by id alone would put
    // the sale first.
    const qint64 rent = post(QStringLiteral("2025-02-01"), {{QStringLiteral("5300"), 70, 0, 652}, {QStringLiteral("3100"), 0, 70}},
                             true, QStringLiteral("إيجار"));
    // Same day as the sale and a later id, so it follows the sale. Its first two lines are listed
    // in their number order, and the third has no center and stays out.
    const qint64 mixed = post(QStringLiteral("2025-05-10"),
                              {{QStringLiteral("4200"), 0, 40, 652, QStringLiteral("")},
                               {QStringLiteral("5300"), 15, 0, 653, QStringLiteral("مصروف")},
                               {QStringLiteral("3100"), 25, 0}},
                              true, QStringLiteral("مختلط"));
    // The entry number is read back by id, so the expected lines do not depend on how numbers are
    // handed out.
    const auto number = [](qint64 entry) {
        return scalar(QStringLiteral("SELECT entry_number FROM journal_entries WHERE id = ?"), {entry}).toString();
    };
    const QStringList journal{
        number(rent) + QStringLiteral("|2025-02-01|إيجار|-|70|0|5300|مصروفات الإيجار"),
        number(sale) + QStringLiteral("|2025-05-10|بيع|سطر البيع|0|250|4100|إيرادات المبيعات"),
        number(mixed) + QStringLiteral("|2025-05-10|مختلط||0|40|4200|إيرادات أخرى"),
        number(mixed) + QStringLiteral("|2025-05-10|مختلط|مصروف|15|0|5300|مصروفات الإيجار"),
    };
    // In alphabetical order, because QVariantMap::keys() returns sorted keys. The comparison is
    // exact: a field added to or dropped from the report's rows fails here.
    const QStringList fields{QStringLiteral("account_code"),   QStringLiteral("account_name_ar"),
                             QStringLiteral("account_name_en"), QStringLiteral("account_type"),
                             QStringLiteral("cost_center_name"), QStringLiteral("credit"),
                             QStringLiteral("debit"),           QStringLiteral("description"),
                             QStringLiteral("entry_date"),      QStringLiteral("entry_number"),
                             QStringLiteral("line_description"), QStringLiteral("reference_type")};

    // Runs against the same expected values for both tree sizes, so the two ways of passing the
    // ids have to agree in rows, order and sums.
    const auto check = [&](const char* tree) {
        SCOPED_TRACE(tree);
        const QVariantMap r = CostCenterReportService::getLocalReport(651, kFrom, kTo);
        QStringList lines;
        for (const QVariant& v : r.value(QStringLiteral("transactions")).toList()) {
            EXPECT_EQ(v.toMap().keys(), fields);
            lines << journalLine(v.toMap());
        }
        EXPECT_EQ(lines, journal);
        QStringList accounts;
        for (const char* list : {"revenues", "expenses"})
            for (const QVariant& v : r.value(QLatin1String(list)).toList()) {
                const QVariantMap a = v.toMap();
                // Code, total, debit/credit. The total is positive on the account's natural side:
                // 4100 with a credit of 250 gives "4100 250 0/250", and 5300 with debits of 70 and
                // 15 gives "5300 85 85/0".
                accounts << QStringLiteral("%1 %2 %3/%4")
                                .arg(a.value(QStringLiteral("code")).toString())
                                .arg(a.value(QStringLiteral("total")).toDouble())
                                .arg(a.value(QStringLiteral("total_debit")).toDouble())
                                .arg(a.value(QStringLiteral("total_credit")).toDouble());
            }
        EXPECT_EQ(accounts, (QStringList{QStringLiteral("4100 250 0/250"), QStringLiteral("4200 40 0/40"),
                                         QStringLiteral("5300 85 85/0")}));
        // 250 + 40 = 290 revenue, 70 + 15 = 85 expenses, 290 - 85 = 205 net.
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("total_revenue")).toDouble(), 290);
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("total_expenses")).toDouble(), 85);
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("net_income")).toDouble(), 205);
    };
    check("three centers: the ids bound one by one");
    // More centers than a statement can bind: the ids go in as one array.
    run(QStringLiteral("INSERT INTO cost_centers (id, code, name_ar, name_en, parent_id, level, is_active) "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30001) "
                       "SELECT 700000 + i, 'RX' || i, 'فرعي', 'Sub', 653, 3, 1 FROM n"));
    // Makes sure that the tree really is large before the second check. The new centers 700001 to
    // 730001 all hang under 653 and have no lines, so the expected journal and sums stay as they
    // were.
    ASSERT_GT(CostCenterReportService::_getAllDescendantIds(SqliteService::db(), 651).size(), 30000);
    check("thirty thousand centers: the ids as one JSON array");
}

TEST_F(LocalCostCenterReportTest, AReversedEntryAndItsReversalBothCount) {
    addCenter(641, QStringLiteral("V"), QStringLiteral("معكوس"), 0, 0);
    // The report covers this single day, and both the entry and its reversal have to fall on it
    // for the two to meet.
    const QString day = AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    const qint64 entry = post(day, {{QStringLiteral("3100"), 100, 0}, {QStringLiteral("4100"), 0, 100, 641}});
    ASSERT_GT(data.reverseJournalEntry(entry), 0);
    const QVariantMap r = CostCenterReportService::getLocalReport(641, day, day);
    // The credit of 100 and the reversal's debit of 100 net to zero, which takes 4100 off the
    // revenues list. The journal list keeps both lines, since neither of the two entries is left
    // out.
    EXPECT_TRUE(r.value(QStringLiteral("revenues")).toList().isEmpty());
    EXPECT_EQ(r.value(QStringLiteral("transactions")).toList().size(), 2);  // the reversal keeps the center
    EXPECT_EQ(figures(rowOf(CostCenterReportService::getAllCentersPerformanceLocal(day, day), QStringLiteral("V"))),
              QStringLiteral("0/0"));
}

}  // namespace
