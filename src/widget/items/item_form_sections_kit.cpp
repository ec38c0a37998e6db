/*
 * Puts the cards of an item form into one column and settles who owns the widgets handed in. A
 * widget given in Parts either joins the column, whose root then owns it, or is deleted because
 * its switch is off. The switches are read once, while the column is built.
 */
#include "widget/items/item_form_sections_kit.h"

#include "controller/items/item_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/padded_box.h"
#include "widget/items/item_image_section.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QVBoxLayout>

namespace ItemFormSectionsKit {

// The returned root has no parent, so the caller must place it. The pointers to barcodeCard and
// storedImageRow must not be used after the call unless their switches are known to be on.
QWidget* sections(ItemFormController* form, const Parts& parts) {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("itemFormSections"));
    auto* col = paddedColumn(root, 0, 14);
    if (parts.branchPicker) col->addWidget(parts.branchPicker);
    auto* category = new ItemSectionCard(AppIcon::Category, txt("376"));
    category->setObjectName(QStringLiteral("categorySection"));
    category->content()->addWidget(parts.categoryPicker);
    col->addWidget(category);
    if (ItemFormController::switchOn(QStringLiteral("use_units")))
        col->addWidget(new ItemRowsSection(form, ItemRowsSection::Kind::Units));
    if (ItemFormController::switchOn(QStringLiteral("use_additions")))
        col->addWidget(new ItemRowsSection(form, ItemRowsSection::Kind::Addons));
    if (ItemFormController::switchOn(QStringLiteral("use_barcode")))
        col->addWidget(parts.barcodeCard);
    else
        delete parts.barcodeCard;
    if (ItemFormController::switchOn(QStringLiteral("show_images"))) {
        auto* image = new ItemImageSection(form, parts.storedImage);
        // Index 0 puts the row above everything the section added in its own constructor.
        if (parts.storedImageRow) image->content()->insertWidget(0, parts.storedImageRow);
        col->addWidget(image);
    } else {
        delete parts.storedImageRow;
    }
    return root;
}

// The form is read without a check, so it must not be null. The object names equal those of
// ItemBarcodeSection, so a lookup by name works on either card.
ItemSectionCard* editBarcodeCard(ItemFormController* form) {
    auto* barcode = new ItemSectionCard(AppIcon::Qr, txt("166"));
    barcode->setObjectName(QStringLiteral("barcodeSection"));
    auto* field = new CustomTextForm({.hintText = txt("168"),
                                      .labelText = txt("166"),
                                      .controller = &form->barcodeController,
                                      .isNumber = true});
    field->setObjectName(QStringLiteral("barcodeField"));
    barcode->content()->addWidget(field);
    return barcode;
}

}  // namespace ItemFormSectionsKit
