#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/items/custom_local_add_items_categories.h"
#include "widget/online_items/custom_online_add_items_categorise.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_form_sections_kit.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QLabel>
#include <QVBoxLayout>

void showAddItemDialog(QWidget* parent, std::function<void()> added) {
    LocalAddItemsControllerImp* form = Services::find<LocalAddItemsControllerImp>();
    if (!form) return;  // the page's route registers it
    form->clearAddItemsForm(parent, [added = std::move(added)](qint64) {
        if (added) added();
    });
    auto* dialog = new SalesQuickItemDialog(form);
    dialog->openOver(parent);
}

void showOnlineAddItemDialog(QWidget* parent, std::function<void()> added) {
    OnlineItemsAddControllerImp* form = Services::find<OnlineItemsAddControllerImp>();
    if (!form) return;  // the page's route registers it
    // The category stays from an earlier opening; the list comes from the server.
    form->clearAddItemsForm(parent, [added = std::move(added)] {
        if (added) added();
    });
    form->getCategorise();
    auto* dialog = new SalesQuickItemDialog(form);
    dialog->openOver(parent);
}

SalesQuickItemDialog::SalesQuickItemDialog(LocalAddItemsControllerImp* form, QWidget* parent)
    : QuickItemDialog(form, parent) {
    placeSections(ItemFormSectionsKit::sections(form, {.categoryPicker = new CustomLocalAddItemsCategories,
                                                       .barcodeCard = new ItemBarcodeSection(form)}),
                  form);
}

SalesQuickItemDialog::SalesQuickItemDialog(OnlineItemsAddControllerImp* form, QWidget* parent)
    : QuickItemDialog(form, parent) {
    placeSections(ItemFormSectionsKit::sections(form, {.categoryPicker = new CustomOnlineAddItemsCategorise,
                                                       .barcodeCard = new ItemBarcodeSection(form)}),
                  form);
}

void SalesQuickItemDialog::placeSections(QWidget* sections, ItemFormController* form) {
    setObjectName(QStringLiteral("salesQuickItemDialog"));
    if (auto* category = sections->findChild<ItemSectionCard*>(QStringLiteral("categorySection")))
        category->titleLabel()->setText(txt("235"));
    if (auto* column = qobject_cast<QVBoxLayout*>(sections->layout()))
        column->insertWidget(1, basicInformationCard(form));
    setSections(sections);
}
