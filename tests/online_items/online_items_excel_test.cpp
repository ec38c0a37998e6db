#include "online_items_fixture.h"
#include "data/data_source/remote/items_data/online_items_store.h"

#include "controller/items_excel/items_excel_controller.h"
#include "data/data_source/remote/items_data/online_items_excel_store.h"
#include "controller/items/items_view_controller.h"
#include "core/class/file_picker.h"
#include "controller/items_excel/excel_export_dialogs.h"
#include "controller/items_excel/items_category_exporter.h"
#include "core/excel/items_workbook_import.h"
#include "core/localization/my_translation.h"
#include "screen/online_screen/online_items/online_excel_import_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// Answers within the pickFile call itself, with whatever nextPath holds at that moment; no event
// loop turn is needed.
class OnlineExcelPicker : public FilePicker {
public:
    QString nextPath;
    void pickFile(const QStringList&, Picked done) override { done(nextPath); }
};

class OnlineExportDialogs : public ExcelExportDialogs {
public:
    // Left unset, it is handed on as no category chosen.
    std::optional<QString> choice;
    QString savePath;
    // Keeps the categories the controller offered, so a test can check them after the export.
    QList<CategoriesModel> offered;
    void pickCategory(const QList<CategoriesModel>& categories, Choice done) override {
        offered = categories;
        done(choice);
    }
    void pickSaveFile(const QString&, const QString&, Path done) override { done(savePath); }
    void pickFolder(const QString&, Path done) override { done(QString()); }
};

// The online Excel export and import against the loopback company server,
// with the file and export dialogs answered as the test says.
class OnlineItemsExcelTest : public OnlineItemsTest {
protected:
    // The base SetUp has to come first, since it creates the server scripted below. The raw
    // pointers are kept so that tests can change the answers after registration.
    void SetUp() override {
        OnlineItemsTest::SetUp();
        picker = new OnlineExcelPicker;
        Services::putNamed(Services::nameOf<FilePicker>(), picker, true);
        exportDialogs = new OnlineExportDialogs;
        Services::putNamed(Services::nameOf<ExcelExportDialogs>(), exportDialogs, true);
        // Selects branch 3, which is the branch_id the export's category request is expected to
        // carry.
        BranchesModel b;
        b.id = "3";
        BranchManager::setSelectedBranch(b);
        server->replyJson("/categories/viewcategories.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"}},
                                               QJsonObject{{"id", 9}, {"name_ar", "حلويات"}, {"name_en", "Sweets"}}}}});
    }
    QString file(const QString& name) const { return QDir(tempPath()).filePath(name); }
    // Reads a workbook back with the import's own reader and returns the English item names in
    // file order. If a step stops, the single entry "unreadable" is returned, so a comparison with
    // real names fails visibly. Units are added as name/price/quantity only when the caller passes
    // a list.
    static QStringList namesIn(const QString& path, QStringList* units = nullptr) {
        ItemsWorkbookImport reading([] { return QString("0000000000000"); });
        QStringList out;
        // The steps run left to right and stop at the first failure, so units are read only after
        // the file has opened and its items have been read.
        if (reading.open(path) != ItemsWorkbookImport::Stop::None || reading.readItems() != ItemsWorkbookImport::Stop::None ||
            reading.readUnits() != ItemsWorkbookImport::Stop::None)
            return {"unreadable"};
        for (const auto& i : reading.content().items) out.append(i.nameEn);
        if (units)
            for (const auto& u : reading.content().units)
                units->append(u.itemNameAr + "/" + QString::number(u.unitPrice) + "/" + QString::number(u.quantity));
        return out;
    }
    // A workbook in the export's format with two items; Tea has a whole price.
    QString writeTwoItems() const {
        QJsonObject tea = item(1, "Tea", 4, "Drinks", 3);
        // Replaces the default unit with one whose price and quantity are text. The import later
        // posts them as the numbers 12.0 and 5.
        tea["units"] = QJsonArray{QJsonObject{{"unit_name_ar", "كوب"}, {"unit_name_en", "Cup"}, {"unit_price", "12"}, {"quantity", "5"}}};
        tea["items_barcode"] = "6281000000017";
        // Keeps the defaults of item(): one Piece at 2.5, with no quantity and no barcode. This is
        // what makes the import fill in quantity 0 and generate a barcode.
        QJsonObject coffee = item(3, "Coffee", 4, "Drinks", 8);
        const ItemsModel a = ItemsModel::fromJson(tea.toVariantMap());
        const ItemsModel b = ItemsModel::fromJson(coffee.toVariantMap());
        const QString path = file("drinks.xlsx");
        // Only the addresses of a and b are passed, so both must live until this call has
        // returned.
        ItemsCategoryExporter::writeWorkbookFile({&a, &b}, path);
        return path;
    }

    OnlineExcelPicker* picker = nullptr;
    OnlineExportDialogs* exportDialogs = nullptr;
};

TEST_F(OnlineItemsExcelTest, TheExportTakesTheListsLoadedItemsWhateverItsFilters) {
    signIn("1", "admin", 3);
    server->replyJson("/items/viewitems.php",
                      {{"status", "success"},
                       {"data", QJsonArray{item(1, "Tea", 4, "Drinks", 3), item(2, "Cake", 9, "Sweets", 8),
                                           item(3, "Coffee", 4, "Drinks", 8)}}});
    // Registered as a service because the export controller below is given only the branches, not
    // the list itself.
    auto* list = Services::put(new ItemsViewController(std::make_unique<OnlineItemsStore>()));  // starts its load
    ASSERT_TRUE(waitFor([&] { return list->items().size() == 3; }, 5000));
    // The two filters together match nothing: Cake is the only item of category 9, and it belongs
    // to branch 8. An export that followed the filters would come out empty.
    list->chooseCategory("9");
    list->applyBranchFilter("3");
    ASSERT_TRUE(list->filteredItems().isEmpty());
    // Taken before the export, so that a further item request would show up as a difference at the
    // end.
    const auto loads = requestsTo("/items/viewitems.php").size();

    exportDialogs->choice = "4";
    // Given without an extension; the workbook is then found as export.xlsx.
    exportDialogs->savePath = file("export");
    ItemsExcelController excel(std::make_unique<OnlineItemsExcelStore>(), &list->branches());
    excel.exportItemsToExcel();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }, 5000));
    EXPECT_EQ(dialogs->lastRequest().title, txt("1960"));
    EXPECT_FALSE(excel.isExporting());
    EXPECT_EQ(requestsTo("/categories/viewcategories.php").first().form, (QMap<QString, QString>{{"branch_id", "3"}}));
    EXPECT_EQ(exportDialogs->offered.size(), 2);
    // Category 4 holds Tea of branch 3 and Coffee of branch 8, so the chosen category alone
    // decides and Cake stays out.
    EXPECT_EQ(namesIn(file("export.xlsx")), QStringList({"Tea", "Coffee"}));
    EXPECT_EQ(requestsTo("/items/viewitems.php").size(), loads) << "the loaded list is exported, not asked for again";
}

TEST_F(OnlineItemsExcelTest, TheImportPostsEachItemIntoTheChosenBranchAndCategory) {
    prefs().setBool("can_add_items", true);
    picker->nextPath = writeTwoItems();
    struct Case {
        const char* name;
        std::function<void()> script;
        int added;
    };
    // The unreachable case must stay last: it changes the stored server address, and nothing in
    // the loop restores it. TearDown resets AppLink.
    const QList<Case> cases{
        {"the server takes both", [&] { server->replyJson("/items/additems.php", {{"status", "success"}}); }, 2},
        {"the server refuses", [&] { server->replyJson("/items/additems.php", {{"status", "failure"}}); }, 0},
        {"the server cannot be reached",
         [&] {
             prefs().setString("api_url", "http://127.0.0.1:1");
             AppLink::loadApiUrl();
         },
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script();
        dialogs->clear();
        // The server's log grows across cases. After the first case it holds two posts, so the
        // second one skips 2 and looks only at its own.
        const int before = int(requestsTo("/items/additems.php").size());
        ItemsExcelController excel(std::make_unique<OnlineItemsExcelStore>());
        // Zero pauses keep the import's stages from adding waiting time to the test.
        excel.setStagePauses(0, 0);
        bool ended = false;
        // Connected before the import starts, so the end signal cannot be missed.
        QObject::connect(&excel, &ItemsExcelController::importEnded, [&] { ended = true; });
        // The target is branch 8 although Tea was written with branch 3; the posted branch_id must
        // follow the argument, not the workbook.
        excel.importItemsFromExcel("8", "4");
        ASSERT_TRUE(waitFor([&] { return ended; }, 15000));
        EXPECT_FALSE(excel.isImporting());
        ASSERT_EQ(dialogs->count(), 1);
        const QString summary = dialogs->lastRequest().message;
        // Reads as added out of total: 2 of 2 when the server accepts, 0 of 2 otherwise. With 0
        // added, the second text must report 2 as well.
        EXPECT_TRUE(summary.contains("• " + QString::number(k.added) + " " + txt("1946") + " 2")) << summary.toStdString();
        if (k.added < 2) {
            EXPECT_TRUE(summary.contains(txt("1947") + " 2")) << summary.toStdString();
        }
        const auto sent = requestsTo("/items/additems.php").mid(before);
        // The case is recognised by a word in its name, so renaming it changes which checks run.
        // The refusing server also adds 0 items, but it does receive both posts.
        if (k.added == 0 && QString(k.name).contains("reached")) {
            EXPECT_TRUE(sent.isEmpty());
            continue;
        }
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[0].form.value("namear"), QString("صنف Tea"));
        EXPECT_EQ(sent[0].form.value("branch_id"), QString("8"));
        EXPECT_EQ(sent[0].form.value("categoriesid"), QString("4"));
        EXPECT_EQ(sent[0].form.value("barcode"), QString("6281000000017"));
        // Compared as exact text, so key order and number format count: the whole price 12 is
        // written as 12.0 and the quantity as a plain 5.
        EXPECT_EQ(sent[0].form.value("units"),
                  QString("[{\"item_name_ar\":\"صنف Tea\",\"unit_name_ar\":\"كوب\",\"unit_name_en\":\"Cup\","
                          "\"unit_price\":12.0,\"quantity\":5}]"));
        EXPECT_EQ(sent[0].form.value("addons"), QString("[]"));
        EXPECT_EQ(sent[1].form.value("units"),
                  QString("[{\"item_name_ar\":\"صنف Coffee\",\"unit_name_ar\":\"حبة\",\"unit_name_en\":\"Piece\","
                          "\"unit_price\":2.5,\"quantity\":0}]"));
        EXPECT_EQ(sent[1].form.value("barcode").size(), 13) << "a missing barcode is generated";
    }
}

TEST_F(OnlineItemsExcelTest, TheImportDialogOffersTheBranchesCategoriesOnlyOnceABranchIsKnown) {
    struct Case {
        const char* name;
        QString userType;
        QJsonValue branch;
        bool canPick;
        // Holds a translation key, which is turned into the shown text only at the comparison.
        QString status;  // before a category is chosen
    };
    const QList<Case> cases{
        {"administrator", "admin", 3, true, "7038"},
        {"user of branch 8", "user", 8, false, "7038"},
        {"user without a branch", "user", QJsonValue(), false, "7047"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        signIn("5", k.userType, k.branch);
        ItemsViewController list{std::make_unique<OnlineItemsStore>()};
        bool ready = false;
        // The dialog reads its branch from this object, so the user's branch must be settled
        // before the dialog is built.
        list.branches().ensureBranchesInitialized([&] { ready = true; });
        ASSERT_TRUE(waitFor([&] { return ready; }, 5000));
        ItemsExcelController excel(std::make_unique<OnlineItemsExcelStore>(), &list.branches());
        OnlineExcelImportDialog d(&excel);
        // The branch box exists only for a user who may pick; otherwise the pointer is null and
        // the branch is shown read-only.
        EXPECT_EQ(d.branchBox() != nullptr, k.canPick);
        ASSERT_TRUE(waitFor([&] { return !d.loadingCategories(); }, 5000));
        EXPECT_EQ(d.statusText(), txt(k.status.toLatin1().constData()));
        EXPECT_FALSE(d.startButton()->isEnabled());
        // Without a branch there are no categories to offer, and the optional must not be
        // dereferenced below.
        if (!d.chosenBranchId()) {
            EXPECT_FALSE(d.categoryBox()->isEnabled());
            continue;
        }
        EXPECT_EQ(requestsTo("/categories/viewcategories.php").last().form.value("branch_id"), *d.chosenBranchId());
        ASSERT_EQ(d.categoryBox()->count(), 2);
        // Emits the signal a user's choice would raise. Index 1 is the second scripted category,
        // whose id is 9.
        Q_EMIT d.categoryBox()->activated(1);
        EXPECT_EQ(d.chosenCategoryId().value_or(""), QString("9"));
        EXPECT_TRUE(d.startButton()->isEnabled());
        if (!k.canPick) {
            EXPECT_EQ(d.branchReadOnly()->text(), QString("ثاني"));
        }
    }
}

}  // namespace
