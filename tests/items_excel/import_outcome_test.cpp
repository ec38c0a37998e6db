// What the user reads when an import ends: a sheet of which nothing went in
// is told as a failure in the interface's language, and every skipped row's
// reason is shown whole in the summary's list (scrolled sideways), never cut.
#include "items_excel_fixture.h"

#include "core/services/session_manager.h"
#include "support/real_window.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QScrollBar>

#include <memory>

namespace {

class ImportOutcome : public ItemsExcelImportTest {
protected:
    // A sheet whose every item row is refused: no Arabic name is too long
    // for the item form, so each is skipped with its reason.
    QString sheetOfRefusedRows(const QString& name, int rows) const {
        SheetRows items{{}, {}, {"name_ar", "barcode"}, {}, {}};
        for (int i = 0; i < rows; ++i) items.append({QString(300, QChar(u'ش')) + QString::number(i), "700"});
        const SheetRows units{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price"}};
        return writeWorkbook(name, {{"items", items}, {"items_units", units}});
    }
};

}  // namespace

TEST_F(ImportOutcome, AnImportThatAddedNothingIsToldAsAFailure) {
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"en", "Nothing was imported"}, {"ar", "لم يُستورد أي صنف"}};
    int n = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        setLanguage(k.language);
        ++n;
        const QString summary = importFile(sheetOfRefusedRows(QString("none%1.xlsx").arg(n), 3), category(QString("ت%1").arg(n)));
        EXPECT_EQ(count("items"), 0);
        const DialogPresenter::Request r = dialogs->lastRequest();
        EXPECT_EQ(r.kind, DialogPresenter::Kind::Error) << summary.toStdString();
        EXPECT_EQ(r.title, QString::fromUtf8(k.title)) << r.message.toStdString();
    }
    // One item in: the import is what its title says.
    setLanguage("en");
    const SheetRows one{{}, {}, {"name_ar", "barcode"}, {}, {}, {"شاي", "701"}};
    const SheetRows noUnits{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price"}};
    importFile(writeWorkbook("one.xlsx", {{"items", one}, {"items_units", noUnits}}), category("واحد"));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().title, txt("1929"));
}

TEST_F(ImportOutcome, TheSummaryShowsEveryReasonWholeAndScrollsToIt) {
    setLanguage("en");
    Services::put<SessionManager>(new SessionManager);
    auto window = std::make_unique<RealWindow>(QSize(1366, 768));
    auto* presenter = new WidgetDialogPresenter(window->app());
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
    // Prices that are no numbers: each reason quotes the whole text.
    SheetRows units{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price"}, {}, {}};
    for (int i = 0; i < 4; ++i) units.append({"شاي", QString("كوب %1").arg(i), QString("سعر غير رقمي ").repeated(12) + QString::number(i)});
    picker->nextPath = writeWorkbook("long.xlsx", {{"items", {{}, {}, {"name_ar", "barcode"}, {}, {}, {"شاي", "702"}}},
                                                    {"items_units", units}});
    c->importItemsFromExcel(QString::number(category("طويل")));
    ASSERT_TRUE(waitFor([&] { return presenter->current() != nullptr; }, 20000));
    auto* list = presenter->current()->findChild<QListView*>(QStringLiteral("dialogList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(), 4);
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QString reason = index.data().toString();
        EXPECT_GE(list->visualRect(index).width(), list->fontMetrics().horizontalAdvance(reason)) << reason.toStdString();
    }
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0) << "the list scrolls to the end of the longest reason";
    window.reset();
}
