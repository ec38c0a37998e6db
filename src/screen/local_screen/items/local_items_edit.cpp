/*
 * Builds the item edit page in a fixed order: find or create the controller, load the item from
 * the route's arguments, then build the form around it. Submitting calls editItems, and the
 * controller's changed signal passes its request status to the form.
 */
#include "screen/local_screen/items/local_items_edit.h"
#include "data/data_source/local/items/local_items_store.h"

#include "controller/items/item_edit_controller.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/items/local_item_form_fields.h"
#include "screen/local_screen/items/local_item_form_sections.h"
#include "widget/general/custom_local_form_screen.h"

#include <QVBoxLayout>

LocalItemsEdit::LocalItemsEdit(const QVariant& args, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalItemsEdit"));
    m_controller = Services::find<ItemEditController>();
    // The fallback controller is a child of this page, so it is deleted with the page.
    if (!m_controller) {
        m_controller = new ItemEditController(std::make_unique<LocalItemsStore>(), this);
        m_controller->getCategorise();
    }
    QPointer<ItemEditController> c = m_controller;
    // The page is built with the route's own arguments: the item it opened for.
    const QVariantMap map = args.toMap();
    // Loading comes before the form is built because LocalItemFormSections::forEdit reads the
    // stored image at that moment. Without this key the controller keeps the item it already
    // holds.
    if (map.contains(QStringLiteral("itemsModel")))
        c->load(ItemsModel::fromJson(map.value(QStringLiteral("itemsModel")).toMap()));
    m_form = new CustomLocalFormScreen(QStringLiteral("32"), QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                       localItemFieldRows(c), [c] { if (c) c->editItems(); }, QStringLiteral("49"),
                                       c->statusRequest(),
                                       {.useConfirmationDialog = true, .additionalWidget = LocalItemFormSections::forEdit(c)});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_form);
    connect(c, &Controller::changed, m_form, [this, c] {
        if (c) m_form->setStatusRequest(c->statusRequest());
    });
}
