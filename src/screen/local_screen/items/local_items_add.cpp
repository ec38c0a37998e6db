/*
 * Builds the item add page: the registered controller supplies the field rows and the sections
 * below them, and the form fills the whole widget. Submitting calls addItems, and the controller's
 * changed signal copies its request status back to the form.
 */
#include "screen/local_screen/items/local_items_add.h"

#include "controller/items/item_add_controller.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/items/local_item_form_fields.h"
#include "screen/local_screen/items/local_item_form_sections.h"
#include "widget/general/custom_local_form_screen.h"

#include <QVBoxLayout>

LocalItemsAdd::LocalItemsAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalItemsAdd"));
    m_controller = Services::find<ItemAddController>();
    QPointer<ItemAddController> c = m_controller;
    m_form = new CustomLocalFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                       localItemFieldRows(c), [c] { if (c) c->addItems(true); }, QStringLiteral("48"),
                                       c->statusRequest(),
                                       {.useConfirmationDialog = false, .additionalWidget = LocalItemFormSections::forAdd(c)});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_form);
    // The form is the context object, so the connection ends with it; the QPointer test covers a
    // controller that has been destroyed.
    connect(c, &Controller::changed, m_form, [this, c] {
        if (c) m_form->setStatusRequest(c->statusRequest());
    });
}
