#include "items_excel_fixture.h"

#include "core/services/session_manager.h"
#include "support/real_window.h"
#include "support/window_input.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QPushButton>

#include <memory>

namespace {

class LastControls : public ItemsExcelImportTest {};

}  // namespace

// An item whose every unit row is refused (a price below zero, a formula
// never calculated) is refused with them, counted as skipped and listed on
// its own row with the unit rows that took it down; an item the sheet gives
// no unit row, or one that keeps a unit, is still added.
TEST_F(LastControls, AnItemWhoseEveryUnitRowIsRefusedIsRefusedWithItsRowsAndListed) {
    setLanguage("en");
    const SheetRows itemKeys{{}, {}, {"name_ar", "barcode"}, {}, {}};
    const SheetRows unitKeys{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price"}, {}, {}};
    const struct {
        const char* what;
        SheetRows items;
        SheetRows units;
        QList<QVariantList> stored;  // name_ar, then each unit's name and price
        int skipped;
        const char* itemNote;  // the refused item's line, from its place on
    } cases[] = {
        {"its one unit's price is below zero", itemKeys + SheetRows{{"شاي", "501"}},
         unitKeys + SheetRows{{"شاي", "كوب", -5}}, {}, 1, "items, row 6, name_ar: refused: every unit row of the item was refused (items_units, row 6)"},
        {"its one unit's price is a formula never calculated", itemKeys + SheetRows{{"شاي", "502"}},
         unitKeys + SheetRows{{"شاي", "كوب", Cell::uncalculated("2*3")}}, {}, 1,
         "items, row 6, name_ar: refused: every unit row of the item was refused (items_units, row 6)"},
        {"both of its unit rows are refused", itemKeys + SheetRows{{"ماء", "503"}, {"شاي", "504"}},
         unitKeys + SheetRows{{"شاي", "كوب", -1}, {"ماء", "علبة", 2}, {"شاي", "كيس", Cell::uncalculated("A1")}},
         {{"ماء", "علبة", 2.0}}, 1, "items, row 7, name_ar: refused: every unit row of the item was refused (items_units, row 6, 8)"},
        {"one refused unit, one kept: added with the kept one", itemKeys + SheetRows{{"شاي", "505"}},
         unitKeys + SheetRows{{"شاي", "كوب", -1}, {"شاي", "علبة", 3}}, {{"شاي", "علبة", 3.0}}, 0, nullptr},
        {"no unit row at all: added as it is", itemKeys + SheetRows{{"شاي", "506"}}, unitKeys, {{"شاي"}}, 0, nullptr},
    };
    int n = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const qint64 target = category(QString("مستورد %1").arg(++n));
        const QString summary =
            importFile(writeWorkbook(QString("units%1.xlsx").arg(n), {{"items", k.items}, {"items_units", k.units}}), target);

        QList<QVariantList> stored;
        for (const QVariantList& item : rows("SELECT id, name_ar FROM items WHERE categories_id = ? ORDER BY id", {target})) {
            QVariantList row{item[1]};
            for (const QVariantList& unit :
                 rows("SELECT unit_name_ar, unit_price FROM items_units WHERE items_id = ? ORDER BY id", {item[0]}))
                row << unit[0] << unit[1];
            stored.append(row);
        }
        EXPECT_EQ(stored, k.stored) << summary.toStdString();
        EXPECT_EQ(summary.contains(QString("⚠️ %1 %2 ").arg(txt("1947")).arg(k.skipped)), k.skipped > 0) << summary.toStdString();
        EXPECT_EQ(summary.contains("every unit row of the item was refused"), k.itemNote != nullptr) << summary.toStdString();
        if (k.itemNote) {
            EXPECT_TRUE(summary.contains(QString("\n• ") + k.itemNote)) << summary.toStdString();
        }
    }
}

// The summary of an import that skipped 50,000 rows, in a 1366x768 window:
// the rows go in the dialog's scrolled list, the dialog keeps inside the
// window, and its OK shows and closes it with a click through the window.
TEST_F(LastControls, TheSummaryOfFiftyThousandSkippedRowsKeepsOnTheScreenWithItsOk) {
    setLanguage("en");
    constexpr int kSkipped = 50000;
    SheetRows units{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price"}, {}, {}, {"شاي", "كوب", 2}};
    // Unit rows of an item the sheet lacks: each is skipped and listed.
    for (int i = 0; i < kSkipped; ++i) units.append({QString("صنف %1").arg(i), "كوب", 1});
    const QString path = writeWorkbook("many.xlsx", {{"items", {{}, {}, {"name_ar", "barcode"}, {}, {}, {"شاي", "601"}}},
                                                      {"items_units", units}});
    Services::put<SessionManager>(new SessionManager);
    auto window = std::make_unique<RealWindow>(QSize(1366, 768));
    auto* presenter = new WidgetDialogPresenter(window->app());
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);

    picker->nextPath = path;
    c->importItemsFromExcel(QString::number(category("مستورد")));
    ASSERT_TRUE(waitFor([&] { return presenter->current() != nullptr; }, 20000));
    ASSERT_TRUE(waitFor([&] { return presenter->current() != nullptr; }));
    QDialog* summary = presenter->current();
    auto* list = summary->findChild<QListView*>(QStringLiteral("dialogList"));
    ASSERT_NE(list, nullptr) << "the rows are one list";
    EXPECT_EQ(list->model()->rowCount(), kSkipped);
    const QWidget* card = summary->findChild<QWidget*>(QStringLiteral("dialogCard"));
    ASSERT_NE(card, nullptr);
    const QRect cardInWindow(card->mapTo(window->app(), QPoint(0, 0)), card->size());
    EXPECT_TRUE(window->app()->rect().contains(cardInWindow))
        << cardInWindow.top() << ".." << cardInWindow.bottom() << " in a window " << window->app()->height() << " high";
    window->shot("import_summary");
    auto* ok = summary->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(WindowInput::visibleInWindow(ok));
    EXPECT_TRUE(window->reaches(ok, ok->rect().center()));
    ASSERT_TRUE(window->click(ok));
    EXPECT_TRUE(waitFor([&] { return presenter->current() == nullptr; }));
    EXPECT_EQ(count("items"), 1);
    window.reset();
}
