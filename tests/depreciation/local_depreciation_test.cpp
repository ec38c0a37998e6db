/*
 * Tests the local depreciation calculation and posting without a window. Calculation turns active
 * assets into unposted records for one month; posting turns each record into a journal entry with
 * two lines, a posted row and a higher total on the asset. Most tests go through a controller
 * built on the local store, and some call the helper directly with the database. Calculation is
 * finished when the call returns, whereas posting first needs a confirmation and then a wait.
 */
#include "data/data_source/local/local_fixed_assets_data/local_depreciation_store.h"
#include "depreciation/depreciation_fixture.h"

#include "controller/depreciation/depreciation_calculate_controller.h"

#include <memory>

namespace {

// Gives each test its own controllers; the database, the preferences and the recorded dialogs come
// from the base fixture and are shared by them.
class LocalDepreciationTest : public DepreciationTest {
protected:
    // onInit must run before use, as the routes do not do it here. The caller owns the controller.
    std::unique_ptr<DepreciationCalculateControllerImp> controller() {
        auto c = std::make_unique<DepreciationCalculateControllerImp>(std::make_unique<LocalDepreciationStore>());
        c->onInit();
        return c;
    }
    // Post through the controller, confirming, and wait for the end.
    void post(DepreciationCalculateControllerImp& c) {
        // Old dialogs are cleared so that the answer goes to the confirmation of this call. The
        // posting goes on after answer() returns, hence the wait for isRunning to drop.
        dialogs->clear();
        c.postDepreciationEntries();
        ASSERT_TRUE(dialogs->answer(true));
        ASSERT_TRUE(waitFor([&] { return !c.isRunning(); }, 20000));
    }
    // One string per dialog in the order shown, so a single comparison covers title, text and
    // number of dialogs.
    QStringList messages() const {
        QStringList out;
        for (const auto& s : dialogs->shown()) out << s.request.title + QStringLiteral(" | ") + s.request.message;
        return out;
    }
};

// One asset and the record it should give. With expectRecord false the amounts are not looked at.
struct CalcCase {
    const char* label;
    DepreciationTest::AssetSpec spec;
    bool expectRecord;
    double amount;
    double book;
};

}  // namespace

TEST_F(LocalDepreciationTest, CalculationByAgeMethodAndSalvage) {
    using S = AssetSpec;
    // Straight line is cost less salvage over the life: 1200 / 12 = 100. Declining takes the rate
    // on the book value: 1200 - 200 = 1000, then 200 / 12 = 16.67. In the cut case (1000 - 100) /
    // 18 would be 50, but the book value of 120 is only 20 above salvage, so 20 is taken. At or
    // under salvage the amount is 0 and the book value stays, 100 or 50. An amount of 0 still
    // gives a record; only a life that has run out gives none.
    const CalcCase cases[] = {
        {"life run out", S{"Old", 1200, 0, 12, 12}, false, 0, 0},
        {"life left", S{"Young", 1200, 0, 12, 11}, true, 100, 1100},
        // 20 % of 1000 over twelve months, in halalas.
        {"declining", S{"Dec", 1200, 0, 60, 2, "declining_balance", 20, 200}, true, 16.67, 983.33},
        {"units of production", S{"Units", 1200, 0, 60, 2, "units_of_production"}, true, 0, 1200},
        {"cut to salvage", S{"Cut", 1000, 100, 18, 3, "straight_line", 0, 880}, true, 20, 100},
        {"book at salvage", S{"AtSalvage", 1000, 100, 18, 3, "straight_line", 0, 900}, true, 0, 100},
        {"book under salvage", S{"Under", 1000, 100, 18, 3, "straight_line", 0, 950}, true, 0, 50},
    };
    for (const CalcCase& c : cases) {
        // Leaves one asset per case, so got[0] belongs to the case at hand.
        run(QStringLiteral("DELETE FROM fixed_assets"));
        addAsset(c.spec);
        const QList<DepreciationEntryModel> got =
            LocalDepreciationHelper::calculateAllAssetsDepreciation(activeAssets(), month(), SqliteService::db());
        ASSERT_EQ(got.size(), c.expectRecord ? 1 : 0) << c.label;
        if (!c.expectRecord) continue;
        // No expected value is negative, so a missing one read as -1 fails.
        EXPECT_NEAR(got[0].depreciationAmount.value_or(-1), c.amount, 1e-9) << c.label;
        EXPECT_NEAR(got[0].netBookValue.value_or(-1), c.book, 1e-9) << c.label;
        EXPECT_NEAR(got[0].accumulatedDepreciation.value_or(-1), c.spec.accumulated + c.amount, 1e-9) << c.label;
        EXPECT_EQ(got[0].periodDate, month()) << c.label;
        EXPECT_EQ(got[0].isPosted, 0) << c.label;
    }
}

TEST_F(LocalDepreciationTest, PostedRowsOfThisMonthOnlyAreSkipped) {
    const qint64 thisMonth = addAsset({"ThisMonth"});
    const qint64 otherMonth = addAsset({"OtherMonth"});
    addAsset({"Fresh"});
    // Only a row that is both posted and of this month takes its asset out. OtherMonth has a
    // posted row for last month and an unposted one for this month, and neither counts alone.
    postedRow(thisMonth, month());
    postedRow(otherMonth, monthsAgo(1));
    run(QStringLiteral("INSERT INTO depreciation_entries (fixed_asset_id, period_date, depreciation_amount, "
                       "accumulated_depreciation, net_book_value, is_posted) VALUES (?, ?, 1, 1, 0, 0)"),
        {otherMonth, month()});  // an unposted row counts for nothing
    QStringList names;
    for (const auto& e : LocalDepreciationHelper::calculateAllAssetsDepreciation(activeAssets(), month(), SqliteService::db()))
        names << e.asset->nameAr.value_or(QString());
    // The records keep the order in which the assets were added.
    EXPECT_EQ(names, (QStringList{"OtherMonth", "Fresh"}));
}

TEST_F(LocalDepreciationTest, UnreadableDateFailsTheWholeCalculation) {
    addAsset({"Good"});
    // One bad date is enough: Good gets no record either, so a partial list can never be posted.
    // The message carries the date as stored, which lets the user find it.
    addAsset({.name = "Bad", .acquisition = "31/01/2026"});
    auto c = controller();
    c->calculateDepreciation();
    EXPECT_TRUE(c->entries.isEmpty());
    EXPECT_EQ(c->statusRequest, StatusRequest::failure);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("خطأ"));
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("31/01/2026")));
}

TEST_F(LocalDepreciationTest, ControllerTextsInEnglish) {
    setLanguage(QStringLiteral("en"));
    auto empty = controller();
    EXPECT_EQ(empty->periodDate.text(), month());
    EXPECT_EQ(empty->statusRequest, StatusRequest::empty);
    empty->calculateDepreciation();
    EXPECT_EQ(messages(), QStringList{"Notice | No assets require depreciation or all are already posted for this period"});
    dialogs->clear();
    // With an empty list posting stops at a notice and asks for no confirmation.
    empty->postDepreciationEntries();
    EXPECT_EQ(messages(), QStringList{"Notice | Please calculate depreciation first"});

    addAsset({"A", 2400});
    addAsset({"B", 2400});
    addAsset({"C", 2400});
    auto c = controller();
    dialogs->clear();
    c->calculateDepreciation();
    EXPECT_EQ(messages(), QStringList{"Success | Depreciation calculated for 3 asset(s)"});
    // Three assets at 20 each.
    EXPECT_DOUBLE_EQ(c->totalDepreciation, 60);

    // Either setting alone blocks the posting, so each is switched off while the other is on. The
    // notice comes in place of the confirmation, and the checks below show that no table was
    // touched.
    prefs().setBool(QStringLiteral("journal_auto_depreciation"), false);
    dialogs->clear();
    c->postDepreciationEntries();
    EXPECT_EQ(messages(), QStringList{"Notice | Automatic journal entries are disabled in settings"});
    prefs().setBool(QStringLiteral("journal_auto_depreciation"), true);
    prefs().setBool(QStringLiteral("journal_auto_enabled"), false);
    dialogs->clear();
    c->postDepreciationEntries();
    EXPECT_EQ(messages(), QStringList{"Notice | Automatic journal entries are disabled in settings"});
    EXPECT_EQ(count(QStringLiteral("depreciation_entries")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'depreciation'")), 0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT SUM(accumulated_depreciation) FROM fixed_assets")).toDouble(), 0);

    prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
    // Set by hand to tell two sources apart: the dialog shows this field, 600.00, and not the sum
    // of the records, which is 60.
    c->totalDepreciation = 600;
    dialogs->clear();
    c->postDepreciationEntries();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Confirm);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Confirm Post"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Post depreciation entries?\n\nEntries: 3\nTotal Amount: 600.00"));
    EXPECT_EQ(dialogs->lastRequest().confirmText, QStringLiteral("Post"));
    EXPECT_EQ(dialogs->lastRequest().cancelText, QStringLiteral("Cancel"));
    // Declining writes nothing and keeps the calculated list for another try.
    ASSERT_TRUE(dialogs->answer(false));
    EXPECT_EQ(count(QStringLiteral("depreciation_entries")), 0);
    EXPECT_EQ(c->entries.size(), 3);
}

TEST_F(LocalDepreciationTest, PostingWritesEntriesRowsTotalsAndBalances) {
    // Highest journal number 41: the three records take 42, 43, 44.
    run(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, total_debit, "
                       "total_credit, is_posted) VALUES ('JE-000041', '2026-01-01', 'x', 'manual', 0, 0, 1)"));
    const qint64 first = addAsset({"الأول", 1200});
    const qint64 second = addAsset({"الثاني", 2400});
    // Its amount is 0, yet it gets an entry, two lines and a number like the others.
    const qint64 third = addAsset({"الثالث", 1200, 0, 60, 2, "units_of_production"});
    // Balances are taken before posting, so the checks at the end look at the change only.
    const double expense = accountBalance("5700");
    const double accumulated = accountBalance("1221");
    auto c = controller();
    c->calculateDepreciation();
    ASSERT_EQ(c->entries.size(), 3);
    post(*c);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("نجاح"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم ترحيل قيود الإهلاك بنجاح"));
    EXPECT_TRUE(c->entries.isEmpty());
    EXPECT_DOUBLE_EQ(c->totalDepreciation, 0);
    // The list is empty after posting but the status is success; it turns to empty only with the
    // next calculation.
    EXPECT_EQ(c->statusRequest, StatusRequest::success);

    struct Want {
        qint64 asset;
        const char* number;
        QString name;
        double amount;
    };
    const Want wants[] = {{first, "JE-000042", "الأول", 10}, {second, "JE-000043", "الثاني", 20}, {third, "JE-000044", "الثالث", 0}};
    for (const Want& w : wants) {
        // The journal entry refers to the depreciation row and not to the asset, so the row is
        // looked up first.
        const qint64 row = scalar("SELECT id FROM depreciation_entries WHERE fixed_asset_id = ?", {w.asset}).toLongLong();
        QSqlQuery e = run(QStringLiteral("SELECT id, entry_number, entry_date, description, reference_id, total_debit, "
                                         "total_credit, is_posted FROM journal_entries WHERE reference_type = 'depreciation' "
                                         "AND reference_id = ?"),
                          {row});
        ASSERT_TRUE(e.next()) << w.number;
        EXPECT_EQ(e.value(1).toString(), QString::fromLatin1(w.number));
        // The entry is dated on the first day of the period: 2026-03 becomes 2026-03-01.
        EXPECT_EQ(e.value(2).toString(), month() + "-01");
        EXPECT_EQ(e.value(3).toString(), "إهلاك " + w.name + " - " + month());
        EXPECT_DOUBLE_EQ(e.value(5).toDouble(), w.amount);
        EXPECT_DOUBLE_EQ(e.value(6).toDouble(), w.amount);
        EXPECT_EQ(e.value(7).toInt(), 1);
        const qint64 entry = e.value(0).toLongLong();
        // Expense is debited on 5700 and the same amount credited on 1221, in that order.
        EXPECT_EQ(linesOf(entry), (QList<std::tuple<QString, double, double>>{{"5700", w.amount, 0}, {"1221", 0, w.amount}}));
        EXPECT_EQ(scalar("SELECT GROUP_CONCAT(description, '|') FROM journal_entry_lines WHERE journal_entry_id = ?", {entry})
                      .toString(),
                  "مصروف إهلاك: " + w.name + "|مجمع إهلاك: " + w.name);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM journal_entry_lines WHERE journal_entry_id = ? AND cost_center_id IS NOT NULL", {entry}), 0);
        // The link also runs back: the row names the journal entry that refers to it.
        EXPECT_EQ(scalar("SELECT is_posted || '/' || journal_entry_id || '/' || period_date FROM depreciation_entries WHERE id = ?", {row})
                      .toString(),
                  QStringLiteral("1/%1/%2").arg(entry).arg(month()));
        EXPECT_DOUBLE_EQ(scalar("SELECT accumulated_depreciation FROM fixed_assets WHERE id = ?", {w.asset}).toDouble(), w.amount);
    }
    // 10 + 20 + 0 = 30, by debits on 5700 and by credits on 1221.
    EXPECT_DOUBLE_EQ(accountBalance("5700"), expense + 30);
    EXPECT_DOUBLE_EQ(accountBalance("1221"), accumulated + 30);
    expectBooksBalance();

    // The same month again: nothing left.
    dialogs->clear();
    c->calculateDepreciation();
    EXPECT_TRUE(c->entries.isEmpty());
    EXPECT_EQ(c->statusRequest, StatusRequest::empty);
}

TEST_F(LocalDepreciationTest, RefusedLinesStopTheRunAndTheRetryPostsWhatIsLeft) {
    addAsset({"Alpha"});
    addAsset({"Bravo"});
    addAsset({"Charlie"});
    addAsset({"Delta"});
    auto c = controller();
    c->calculateDepreciation();
    ASSERT_EQ(c->entries.size(), 4);
    // The third of four records fails, which leaves some before it and one after it.
    refuseLinesOf(QStringLiteral("Charlie"));
    post(*c);
    EXPECT_EQ(c->statusRequest, StatusRequest::failure);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("lines refused"))) << dialogs->lastRequest().message.toStdString();
    // Records are posted one by one in list order. The two before the failure stay, and Delta is
    // not tried after it.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(n) FROM (SELECT a.name_ar n FROM depreciation_entries d JOIN fixed_assets a "
                     "ON a.id = d.fixed_asset_id WHERE d.is_posted = 1 ORDER BY d.id)")
                  .toString(),
              QStringLiteral("Alpha,Bravo"));
    // Charlie's row went away together with its refused lines, so no half-written record remains.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM depreciation_entries WHERE is_posted = 0"), 0);
    // The list is calculated again: what is left.
    QStringList left;
    for (const auto& e : c->entries) left << e.asset->nameAr.value_or(QString());
    EXPECT_EQ(left, (QStringList{"Charlie", "Delta"}));
    expectBooksBalance();

    // Even the old list posted again only posts what is left.
    dropRefusal();
    // This copy is taken before the second posting and is out of date after it.
    const QList<DepreciationEntryModel> stale =
        LocalDepreciationHelper::calculateAllAssetsDepreciation(activeAssets(), month(), SqliteService::db());
    ASSERT_EQ(stale.size(), 2);
    c->calculateDepreciation();
    post(*c);
    EXPECT_EQ(c->statusRequest, StatusRequest::success);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM depreciation_entries WHERE is_posted = 1"), 4);
    // Goes straight to the helper, past the controller and its dialogs. Both records have been
    // posted since, so it returns 0 and the number of journal entries stays at 4.
    EXPECT_EQ(LocalDepreciationHelper::postDepreciationEntries(stale, SqliteService::db()), 0);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'depreciation'"), 4);
    expectBooksBalance();
}
