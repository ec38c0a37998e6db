#include "screen/local_screen/items/local_item_form_sections.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/items/local_edit_items_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_text_form.h"
#include "widget/items/custom_local_add_items_categories.h"
#include "widget/items/custom_local_edit_items_categorise.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_image_section.h"
#include "widget/items/item_rows_section.h"

#include <QVBoxLayout>

namespace {

QWidget* itemSections(LocalItemFormController* form, QWidget* categoryPicker, QWidget* barcodeCard,
                      std::optional<QString> storedImage) {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("itemFormSections"));
    auto* col = new QVBoxLayout(root);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    auto* category = new ItemSectionCard(AppIcon::Category, txt("376"));
    category->setObjectName(QStringLiteral("categorySection"));
    category->content()->addWidget(categoryPicker);
    col->addWidget(category);
    if (LocalItemFormController::switchOn(QStringLiteral("use_units")))
        col->addWidget(new ItemRowsSection(form, ItemRowsSection::Kind::Units));
    if (LocalItemFormController::switchOn(QStringLiteral("use_additions")))
        col->addWidget(new ItemRowsSection(form, ItemRowsSection::Kind::Addons));
    if (LocalItemFormController::switchOn(QStringLiteral("use_barcode")))
        col->addWidget(barcodeCard);
    else
        delete barcodeCard;
    if (LocalItemFormController::switchOn(QStringLiteral("show_images")))
        col->addWidget(new ItemImageSection(form, std::move(storedImage)));
    return root;
}

}  // namespace

namespace LocalItemFormSections {

QWidget* forAdd(LocalAddItemsControllerImp* form) {
    return itemSections(form, new CustomLocalAddItemsCategories, new ItemBarcodeSection(form), std::nullopt);
}

QWidget* forEdit(LocalEditItemsControllerImp* form) {
    auto* barcode = new ItemSectionCard(AppIcon::Qr, txt("166"));
    barcode->setObjectName(QStringLiteral("barcodeSection"));
    auto* field = new CustomTextForm({.hintText = txt("168"),
                                      .labelText = txt("166"),
                                      .controller = &form->barcodeController,
                                      .isNumber = true});
    field->setObjectName(QStringLiteral("barcodeField"));
    barcode->content()->addWidget(field);
    return itemSections(form, new CustomLocalEditItemsCategorise(form), barcode,
                        form->itemsModel().itemsImage.value_or(QString()));
}

}  // namespace LocalItemFormSections
