/*
 * Builds the online edit form around an edit controller: the registered one if there is one,
 * otherwise one that the page makes and owns. The args are read only in the second case, so a
 * registered controller is shown with the item it already holds. Saving goes through editItems
 * with the confirmation dialog switched on.
 */
#include "screen/online_screen/online_items/online_items_edit.h"
#include "data/data_source/remote/items_data/online_items_store.h"

#include "controller/items/item_edit_controller.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/online_items/online_item_form_fields.h"
#include "screen/online_screen/online_items/online_item_form_sections.h"
#include "widget/general/custom_online_form_screen.h"

OnlineItemsEdit::OnlineItemsEdit(const QVariant& args, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineItemsEdit"));
    m_controller = Services::find<ItemEditController>();
    if (!m_controller) {
        // Opened without the route's binding: a form of its own for the given item.
        m_controller = new ItemEditController(std::make_unique<OnlineItemsStore>(), this);
        // Args without an "itemsModel" entry give an empty map here, and the item is then parsed
        // from that.
        m_controller->load(ItemsModel::fromJson(args.toMap().value(QStringLiteral("itemsModel")).toMap()));
        m_controller->getCategorise();
    }
    QPointer<ItemEditController> c = m_controller;
    m_form = mountFormScreen(
        this,
        new CustomOnlineFormScreen(QStringLiteral("32"), QStringLiteral("15"), QStringLiteral("14"), &c->formKey,
                                   onlineItemFieldRows(c), [c] { if (c) c->editItems(); }, QStringLiteral("49"),
                                   c->statusRequest(),
                                   {.useConfirmationDialog = true, .additionalWidget = OnlineItemFormSections::forEdit(c)}),
        c.data());
}
