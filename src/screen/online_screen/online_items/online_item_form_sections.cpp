/*
 * Supplies the online parts of the item forms to the shared sections kit. The add form gets a
 * category picker and a barcode section; the edit form also gets a branch picker and a row that
 * opens the stored picture.
 */
#include "screen/online_screen/online_items/online_item_form_sections.h"

#include "controller/items/item_add_controller.h"
#include "controller/items/item_edit_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_form_sections_kit.h"
#include "widget/online_items/custom_online_add_items_categorise.h"
#include "widget/online_items/custom_online_edit_items_categorise.h"
#include "widget/online_items/online_item_image_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The row that opens the item's stored picture from the server.
QWidget* onlineStoredImageRow(const QString& imageName) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("storedImageRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first and takes the spare width, pushing the label and the button to the
    // far end.
    line->addStretch(1);
    line->addWidget(new QLabel(txt("375")));
    auto* open = new QPushButton(AppIcons::icon(AppIcon::Visibility, KitPalette::navy, 20), QString());
    open->setObjectName(QStringLiteral("oldImageButton"));
    open->setToolTip(txt("372"));
    open->setFixedSize(44, 40);
    open->setCursor(Qt::PointingHandCursor);
    // The image name is captured by value, so the button keeps opening the picture named when the
    // row was built.
    QObject::connect(open, &QPushButton::clicked, row,
                     [row, imageName] { OnlineItemImageDialog::showFor(txt("372"), imageName, row); });
    line->addWidget(open);
    return row;
}

}  // namespace

namespace OnlineItemFormSections {

QWidget* forAdd(ItemAddController* form) {
    return ItemFormSectionsKit::sections(
        form, {.categoryPicker = new CustomOnlineAddItemsCategorise, .barcodeCard = new ItemBarcodeSection(form)});
}

// The form must not be null: its branches and its item are read while the sections are being
// built.
QWidget* forEdit(ItemEditController* form) {
    BranchesMixin* branches = &form->branches();
    auto* picker = new BranchSelectorWidget(
        branches, {.selectedBranchId = [branches]() { return branches->selectedBranchId(); },
                   .onChanged = [branches](const std::optional<QString>& id) { branches->onBranchChanged(id); },
                   .label = QStringLiteral("95")});
    picker->setObjectName(QStringLiteral("itemBranchSelector"));
    // Redraws the picker whenever the form reports a change; the connection ends with the picker.
    QObject::connect(form, &Controller::changed, picker, [picker] { picker->refresh(); });

    // The stored image's name is read once here, so the form has to hold its item already. An item
    // without an image passes an empty name.
    return ItemFormSectionsKit::sections(
        form, {.branchPicker = picker,
               .categoryPicker = new CustomOnlineEditItemsCategorise(form),
               .barcodeCard = ItemFormSectionsKit::editBarcodeCard(form),
               .storedImageRow = onlineStoredImageRow(form->itemsModel().itemsImage.value_or(QString()))});
}

}  // namespace OnlineItemFormSections
