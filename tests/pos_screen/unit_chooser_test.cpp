#include "pos_screen_fixture.h"
#include "data/data_source/local/items/local_items_store.h"

#include "controller/items/item_add_controller.h"
#include "widget/sales/pos/custom_local_sales_chose_units.h"

// The unit drop-down over the item form controller: entries named in the
// interface language, a choice kept and handed on by that name, and a chosen
// unit that is none of the entries dropped before it is shown.
TEST_F(PosScreenTest, TheUnitChooserKeepsAChoiceByItsShownNameAndDropsAStaleOne) {
    for (const char* lang : {"ar", "en"}) {
        setLanguage(lang);
        ItemAddController units{std::make_unique<LocalItemsStore>()};
        units.getUnitsForItem(QString::number(tea));
        QStringList received;
        CustomLocalSalesChoseUnits chooser(&units, [&](const QString& name) { received.append(name); });
        const QString box = translateDatabase("علبة", "box"), carton = translateDatabase("كرتون", "carton");
        ASSERT_EQ(chooser.count(), 2) << lang;
        EXPECT_EQ(chooser.itemText(0), box) << lang;
        EXPECT_EQ(chooser.currentIndex(), -1) << "the hint shows until a choice";
        EXPECT_EQ(chooser.placeholderText(), txt("216"));

        chooser.setCurrentIndex(1);
        emit chooser.activated(1);
        EXPECT_EQ(received, QStringList{carton}) << lang;
        EXPECT_EQ(units.selectedUnit().value_or(QString()), carton) << lang;
        EXPECT_EQ(chooser.currentText(), carton) << "still chosen after the controller's redraw";

        units.setSelectedUnit(QStringLiteral("gallon"));
        chooser.rebuild();
        EXPECT_FALSE(units.selectedUnit().has_value()) << lang;
        EXPECT_EQ(chooser.currentIndex(), -1) << lang;
    }
}
