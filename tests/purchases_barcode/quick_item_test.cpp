#include "purchases_barcode_fixture.h"

#include "controller/items/item_add_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_button.h"
#include "widget/general/custom_text_form.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_rows_section.h"
#include "widget/purchases/purchase_items_grid.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/quick_item/purchase_quick_item_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The quick new item of the purchase entry page over the route's real item
// add controller: opened from a search that found nothing, refused without
// losing what was entered, and the stored item in the grid at once.
class PurchaseQuickItemTest : public PurchasesBarcodeTest {
protected:
    PurchaseQuickItemDialog* openFromSearch(const QString& text) {
        openEntryPage(false);
        if (HasFatalFailure()) return nullptr;
        // The page's grid needs use_barcode off; the dialog counts it missing as on.
        prefs().remove("use_barcode");
        PurchaseItemsPicker* picker = page->picker();
        picker->searchField()->setText(text);
        EXPECT_TRUE(waitFor([&] { return picker->showsNoMatch(); }));
        click(picker->addItemButton()->button());
        PurchaseQuickItemDialog* d = nullptr;
        EXPECT_TRUE(waitFor([&] { return (d = openDialog<PurchaseQuickItemDialog>()) != nullptr; }));
        return d;
    }
    static void pickCategory(PurchaseQuickItemDialog* d) {
        QComboBox* combo = d->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        ASSERT_GE(combo->count(), 1);
        combo->setCurrentIndex(combo->count() - 1);
        Q_EMIT combo->activated(combo->count() - 1);  // what a pick in the list sends
        ASSERT_TRUE(d->form()->selectedCategoryId().has_value());
    }
    bool closed() const { return openDialog<PurchaseQuickItemDialog>() == nullptr; }
    QStringList gridNames() const {
        QStringList out;
        PurchaseItemsGrid* grid = page->picker()->grid();
        for (int row = 0; row < grid->itemsModel()->rowCount(); ++row)
            out << grid->itemsModel()->itemAt(row).itemsNameEn.value_or(QString());
        return out;
    }
    static QString storedUnits(qint64 item) {
        return scalar("SELECT group_concat(unit_name_ar || '/' || unit_name_en || '/' || printf('%g', unit_price), ';') "
                      "FROM items_units WHERE items_id = ?",
                      {item})
            .toString();
    }
};

TEST_F(PurchaseQuickItemTest, AnItemAddedAfterAFruitlessSearchIsInTheGridAtOnce) {
    prefs().setBool("show_images", false);
    prefs().setBool("use_units", false);
    PurchaseQuickItemDialog* d = openFromSearch("tea");
    ASSERT_TRUE(d);
    shot("purchase_quick_item");
    EXPECT_EQ(d->titleLabel()->text(), txt("145"));
    // Units always (a bought item is priced in one); no add-ons, no picture.
    EXPECT_TRUE(d->findChild<ItemRowsSection*>("unitsSection"));
    EXPECT_FALSE(d->findChild<ItemRowsSection*>("addonsSection"));
    EXPECT_FALSE(d->findChild<QWidget*>("imageSection"));
    ASSERT_TRUE(d->findChild<ItemBarcodeSection*>()) << "a missing use_barcode counts as on here";
    const QString generated = d->form()->generatedBarcode().value_or(QString());
    EXPECT_TRUE(QRegularExpression("^\\d{13}$").match(generated).hasMatch()) << generated.toStdString();

    pickCategory(d);
    d->form()->nameAr.setText("شاي");
    d->form()->nameEn.setText("Black Tea");
    const qint64 items = count("items");
    click(d->addButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    EXPECT_EQ(count("items"), items + 1);
    const qint64 id = scalar("SELECT MAX(id) FROM items").toLongLong();
    EXPECT_EQ(scalar("SELECT barcode FROM items WHERE id = ?", {id}).toString(), generated);
    EXPECT_EQ(storedUnits(id), "شاي/Black Tea/0");
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
    // The search that led here still stands, and now finds the item (searched
    // again over the items read again, on the worker).
    ASSERT_TRUE(waitFor([&] { return gridNames() == QStringList({"Black Tea"}); }));
    EXPECT_FALSE(page->picker()->showsNoMatch());
    EXPECT_EQ(entry()->itemWithBarcode(generated)->itemsNameEn.value_or(QString()), "Black Tea");
}

TEST_F(PurchaseQuickItemTest, RefusalsKeepTheDialogWithWhatWasEntered) {
    PurchaseQuickItemDialog* d = openFromSearch("juice");
    ASSERT_TRUE(d);
    d->form()->nameAr.setText("عصير");
    const qint64 items = count("items");
    auto* barcode = d->findChild<ItemBarcodeSection*>();
    ASSERT_TRUE(barcode);

    struct Refusal {
        const char* what;
        std::function<void()> before;
        const char* title;
        const char* message;
    };
    const QList<Refusal> refusals{
        {"no category", [] {}, "8", "173"},
        {"auto-generate off, no code", [&] {
             pickCategory(d);
             barcode->autoSwitch()->setChecked(false);  // what a click on its mark sends
         }, "105", "172"},
        {"no picture", [&] {
             barcode->autoSwitch()->setChecked(true);
         }, "8", "47"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        r.before();
        dialogs->clear();
        click(d->addButton());
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
        EXPECT_EQ(dialogs->lastRequest().title, txt(r.title));
        EXPECT_EQ(dialogs->lastRequest().message, txt(r.message));
        EXPECT_EQ(openDialog<PurchaseQuickItemDialog>(), d);
        EXPECT_EQ(count("items"), items);
        EXPECT_EQ(d->form()->nameAr.text(), "عصير");
    }
    // The refused adds made the unit row from the names (English empty:
    // the Arabic name); a picture then lets the same entry through.
    ASSERT_EQ(d->form()->unitRows().size(), 1);
    // A price that is no number is refused under its field, not stored as 0;
    // left empty it passes as 0.
    CustomTextForm* price = d->priceFields().value(0);
    ASSERT_NE(price, nullptr);
    price->lineEdit()->setText("12,5");
    dialogs->clear();
    click(d->addButton());
    EXPECT_EQ(price->errorText(), txt("632"));
    EXPECT_EQ(dialogs->count(), 0);
    EXPECT_EQ(count("items"), items);
    price->lineEdit()->clear();
    QTemporaryDir pictures;
    const QString png = pictures.filePath("juice.png");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(d->form()->dropImage({png}));
    click(d->addButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    const qint64 id = scalar("SELECT MAX(id) FROM items").toLongLong();
    EXPECT_EQ(count("items"), items + 1);
    EXPECT_EQ(storedUnits(id), "عصير/عصير/0");
    EXPECT_FALSE(scalar("SELECT image FROM items WHERE id = ?", {id}).toString().isEmpty());
}

TEST_F(PurchaseQuickItemTest, WithBarcodesOffTheItemStillGetsTheGeneratedCode) {
    prefs().setBool("show_images", false);
    openEntryPage(false);
    ASSERT_FALSE(HasFatalFailure());
    prefs().setBool("use_barcode", false);
    entry()->showAddItemDialog();
    PurchaseQuickItemDialog* d = nullptr;
    ASSERT_TRUE(waitFor([&] { return (d = openDialog<PurchaseQuickItemDialog>()) != nullptr; }));
    EXPECT_FALSE(d->findChild<ItemBarcodeSection*>());
    const QString generated = d->form()->generatedBarcode().value_or(QString());
    pickCategory(d);
    d->form()->nameAr.setText("سكر");
    click(d->addButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    const qint64 id = scalar("SELECT MAX(id) FROM items").toLongLong();
    EXPECT_EQ(generated.size(), 13);
    EXPECT_EQ(scalar("SELECT barcode FROM items WHERE id = ?", {id}).toString(), generated);
}

}  // namespace
