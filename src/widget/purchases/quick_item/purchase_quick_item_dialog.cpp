/*
 * Opens the quick new-item dialog for a purchase and lays out its sections. Both opening functions
 * take the registered ItemAddController, clear its form with a callback that reloads the
 * purchase's item list, and then build the dialog on that same form. The constructor passes a
 * category picker to placeSections(), which stacks the section cards in one column and hands it to
 * the base dialog.
 */
#include "widget/purchases/quick_item/purchase_quick_item_dialog.h"

#include "controller/items/item_add_controller.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "controller/purchases/purchase_entry_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/padded_box.h"
#include "widget/items/item_category_picker.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_image_section.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QPointer>
#include <QVBoxLayout>

void showPurchaseAddItemDialog(QWidget* page, PurchasesInvoiceAddControllerImp* entry) {
    ItemAddController* form = Services::find<ItemAddController>();
    if (!form) return;  // the page's route registers it
    QPointer<PurchasesInvoiceAddControllerImp> guard(entry);
    // The callback ignores the id it receives, because the whole list is read again. It holds the
    // entry controller through a QPointer, since the page may be closed before the item is
    // written.
    form->clearAddItemsForm(page, [guard](qint64) {
        PurchasesInvoiceAddControllerImp* c = guard;
        // The purchase's route registered its entry; once the route is gone no
        // page shows a list to refresh.
        if (!c) c = Services::find<PurchasesInvoiceAddControllerImp>();
        if (c) c->showAllItems();
    });
    auto* dialog = new PurchaseQuickItemDialog(form);
    dialog->openOver(page);
}

void showOnlinePurchaseAddItemDialog(QWidget* page, PurchaseEntryController* entry) {
    ItemAddController* form = Services::find<ItemAddController>();
    if (!form) return;  // the page's route registers it
    QPointer<PurchaseEntryController> guard(entry);
    // The category stays from an earlier opening; the list comes from the server.
    form->clearAddItemsForm(page, [guard](qint64) {
        if (guard) guard->showAllItems();
    });
    form->getCategorise();
    auto* dialog = new PurchaseQuickItemDialog(form);
    dialog->openOver(page);
}

PurchaseQuickItemDialog::PurchaseQuickItemDialog(ItemAddController* form, QWidget* parent)
    : QuickItemDialog(form, parent) {
    placeSections(form, new ItemCategoryPicker(form));
}

// The picker comes in as a plain widget, so the layout doesn't depend on how categories are
// chosen. Adding it to the card's layout also gives it its Qt parent.
void PurchaseQuickItemDialog::placeSections(ItemFormController* form, QWidget* categoryPicker) {
    setObjectName(QStringLiteral("purchaseQuickItemDialog"));
    allowEmptyPrices();
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("purchaseQuickItemSections"));
    auto* column = paddedColumn(root, 0, 16);
    auto* category = new ItemSectionCard(AppIcon::Category, txt("235"));
    category->setObjectName(QStringLiteral("categorySection"));
    category->content()->addWidget(categoryPicker);
    column->addWidget(category);
    column->addWidget(basicInformationCard(form));
    column->addWidget(new ItemRowsSection(form, ItemRowsSection::Kind::Units));
    // Both switches are read once, while the dialog is built, so a changed setting shows at the
    // next opening. The units section has no such condition.
    if (ItemFormController::switchOn(QStringLiteral("use_barcode"))) column->addWidget(new ItemBarcodeSection(form));
    if (ItemFormController::switchOn(QStringLiteral("show_images")))
        column->addWidget(new ItemImageSection(form, std::nullopt));
    // The stretch takes up spare height, so the cards stay together at the top when the optional
    // ones are left out.
    column->addStretch(1);
    setSections(root);
}
