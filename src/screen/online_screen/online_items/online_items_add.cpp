/*
 * Builds the online add form as one form screen whose field rows, form key, status request and
 * lower sections all come from the add controller. That controller has to be registered before the
 * page is constructed, because the constructor reads the key and the status through it.
 */
#include "screen/online_screen/online_items/online_items_add.h"

#include "controller/items/item_add_controller.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/online_items/online_item_form_fields.h"
#include "screen/online_screen/online_items/online_item_form_sections.h"
#include "widget/general/custom_online_form_screen.h"

OnlineItemsAdd::OnlineItemsAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineItemsAdd"));
    m_controller = Services::find<ItemAddController>();
    // The save callback holds this guarded pointer, so a press after the controller is gone does
    // nothing.
    QPointer<ItemAddController> c = m_controller;
    m_form = mountFormScreen(
        this,
        new CustomOnlineFormScreen(QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                   onlineItemFieldRows(c), [c] { if (c) c->addItems(true); }, QStringLiteral("48"),
                                   c->statusRequest(),
                                   {.useConfirmationDialog = false, .additionalWidget = OnlineItemFormSections::forAdd(c)}),
        c.data());
}
