/*
 * Drives ItemsImportRun directly, without a controller, against sinks that write to the test
 * database or only record what they receive. A run owns its sink, works on after start() has
 * returned, and reports through its progress and finished signals, so the tests wait for those
 * before they look at results. The first test covers the all-or-nothing transaction, the second
 * the order of items with a sink that answers later.
 */
#include "items_excel_fixture.h"

#include "data/data_source/local/items/local_items_import_sink.h"
#include "core/excel/items_import_run.h"

#include <QPointer>
#include <QTimer>

namespace {

class ItemsImportRunTest : public ItemsExcelTest {
protected:
    // Builds one unit per item, linked by the item's name. Rows count from 6, the first data row
    // of a sheet, so item 0 sits on row 6 and item 5 on row 11. The barcode is the index, which
    // keeps barcodes distinct.
    static ItemsExcelContent content(int items) {
        ItemsExcelContent c;
        for (int i = 0; i < items; ++i) {
            c.items.append({6 + i, QStringLiteral("صنف %1").arg(i), "", "", "", "", QString::number(i)});
            c.units.append({6 + i, QStringLiteral("صنف %1").arg(i), "حبة", "Piece", 1.5, 3});
        }
        return c;
    }
};

// The whole import commits at its end or not at all.
class FailingAtTheEndSink : public LocalItemsImportSink {
public:
    using LocalItemsImportSink::LocalItemsImportSink;
    // Throws without calling the base version, so the rows written by then are still uncommitted
    // when the run handles the failure.
    void finish() override { throw ItemsImportError{"disk full"}; }
};

TEST_F(ItemsImportRunTest, AnImportStoppedHalfWayOrFailingAtTheEndKeepsNothing) {
    const qint64 target = category("مستورد");
    auto* run = new ItemsImportRun(content(3000), std::make_unique<LocalItemsImportSink>(QString::number(target)));
    // Short slices and 3000 items keep the run busy after its first progress signal, which the
    // test needs in order to stop it half way.
    run->setSliceMs(1);
    int added = 0;
    QObject::connect(run, &ItemsImportRun::progress, [&](int n, int) { added = n; });
    run->start();
    ASSERT_TRUE(waitFor([&] { return added > 0; }));
    ASSERT_TRUE(run->isRunning());
    EXPECT_GT(count("items"), 0) << "written inside the open transaction";
    // Deleting a running import has to roll back its open transaction; the counts below return to
    // 0.
    delete run;  // the program closes
    EXPECT_EQ(count("items"), 0);
    EXPECT_EQ(count("items_units"), 0);

    auto* failing = new ItemsImportRun(content(20), std::make_unique<FailingAtTheEndSink>(QString::number(target)));
    std::optional<ItemsImportRun::Summary> summary;
    QObject::connect(failing, &ItemsImportRun::finished, [&](const ItemsImportRun::Summary& s) { summary = s; });
    failing->start();
    ASSERT_TRUE(waitFor([&] { return summary.has_value(); }));
    EXPECT_EQ(summary->failure, "disk full");
    EXPECT_EQ(count("items"), 0);
    delete failing;

    // Nothing was left open: the same rows import whole afterwards.
    auto* retry = new ItemsImportRun(content(20), std::make_unique<LocalItemsImportSink>(QString::number(target)));
    // Still holds the result of the failed run; without the reset the next wait would end at once.
    summary.reset();
    QObject::connect(retry, &ItemsImportRun::finished, [&](const ItemsImportRun::Summary& s) { summary = s; });
    retry->start();
    ASSERT_TRUE(waitFor([&] { return summary.has_value(); }));
    EXPECT_TRUE(summary->failure.isEmpty());
    EXPECT_EQ(summary->added, 20);
    EXPECT_EQ(count("items"), 20);
    EXPECT_EQ(count("items_units"), 20);
    delete retry;
    EXPECT_EQ(count("items"), 20) << "a finished run keeps its items when it goes";
}

// A target that answers later, as the company server does: every third
// item is refused.
class AnswersLaterSink : public ItemsImportSink {
public:
    QStringList written;
    QList<int> unitCounts;
    bool finished = false;
    void begin() override {}
    void addItem(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units, Written done) override {
        written.append(item.nameAr);
        unitCounts.append(int(units.size()));
        // Counted after the append, so the third and sixth items are refused: "صنف 2" and "صنف 5".
        const bool refuse = written.size() % 3 == 0;
        // The callback is captured by value because it runs after addItem has returned.
        QTimer::singleShot(1, [done, refuse] { done({!refuse, refuse ? QStringLiteral("server said no") : QString()}); });
    }
    void finish() override { finished = true; }
    void abandon() override {}
};

TEST_F(ItemsImportRunTest, ATargetThatAnswersLaterGetsEveryItemInOrderOneAtATime) {
    ItemsExcelContent rows = content(7);
    // A second unit for "صنف 2" far from its first one; units are gathered by name, not by
    // neighboring rows, so the third count below is 2.
    rows.units.append({99, "صنف 2", "علبة", "Box", 4, 0});
    auto sink = std::make_unique<AnswersLaterSink>();
    // Ownership moves into the run, so this pointer is valid only while the run lives.
    AnswersLaterSink* target = sink.get();
    ItemsImportRun run(rows, std::move(sink));
    std::optional<ItemsImportRun::Summary> summary;
    QObject::connect(&run, &ItemsImportRun::finished, [&](const ItemsImportRun::Summary& s) { summary = s; });
    run.start();
    ASSERT_TRUE(waitFor([&] { return summary.has_value(); }));
    EXPECT_EQ(target->written.size(), 7);
    EXPECT_EQ(target->written.first(), "صنف 0");
    EXPECT_EQ(target->written.last(), "صنف 6");
    EXPECT_EQ(target->unitCounts, (QList<int>{1, 1, 2, 1, 1, 1, 1}));
    EXPECT_TRUE(target->finished);
    EXPECT_EQ(summary->added, 5);
    EXPECT_EQ(summary->skipped, 2);
    ASSERT_EQ(summary->notes.size(), 2);
    // Notes carry the sheet row: index 2 gives 6 + 2 = 8 and index 5 gives 11.
    EXPECT_EQ(summary->notes[0].sheetRow, 8);
    EXPECT_EQ(summary->notes[1].sheetRow, 11);
}

}  // namespace
