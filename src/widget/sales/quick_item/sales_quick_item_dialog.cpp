#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "core/localization/my_translation.h"
#include "widget/items/custom_local_add_items_categories.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_form_sections_kit.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QLabel>
#include <QVBoxLayout>

void showAddItemDialog(QWidget* parent, std::function<void()> added) {
    LocalAddItemsControllerImp* form = LocalAddItemsControllerImp::findOrCreate();
    form->clearAddItemsForm(parent, [added = std::move(added)](qint64) {
        if (added) added();
    });
    auto* dialog = new SalesQuickItemDialog(form);
    dialog->openOver(parent);
}

SalesQuickItemDialog::SalesQuickItemDialog(LocalAddItemsControllerImp* form, QWidget* parent)
    : QuickItemDialog(form, parent) {
    setObjectName(QStringLiteral("salesQuickItemDialog"));
    QWidget* sections = ItemFormSectionsKit::sections(
        form, {.categoryPicker = new CustomLocalAddItemsCategories, .barcodeCard = new ItemBarcodeSection(form)});
    if (auto* category = sections->findChild<ItemSectionCard*>(QStringLiteral("categorySection")))
        category->titleLabel()->setText(txt("235"));
    if (auto* column = qobject_cast<QVBoxLayout*>(sections->layout()))
        column->insertWidget(1, basicInformationCard(form));
    setSections(sections);
}
