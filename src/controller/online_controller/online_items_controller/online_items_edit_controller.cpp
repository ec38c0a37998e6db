/*
 * Runs the online item edit form: it fills the form from the item, compares the form with that
 * item on save, and sends the request only when they differ. The branch being edited is kept in
 * the branches mixin, not in the form fields, so load, isUnchanged and requestFields all go
 * through it. After a save, control passes to a free function run by the navigator, which clears
 * the stack down to the list and reloads it.
 */
#include "controller/online_controller/online_items_controller/online_items_edit_controller.h"

#include "controller/online_controller/online_items_controller/online_items_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// A branch id as the item carries it; the record reads a missing one as "null".
std::optional<QString> itemBranchOf(const ItemsModel& item) {
    // Missing, empty and "null" all become one absent value, so that the comparison in isUnchanged
    // sees no difference between them.
    if (!item.branchId || item.branchId->isEmpty() || *item.branchId == QLatin1String("null")) return std::nullopt;
    return item.branchId;
}

// The list alone on the stack and reloaded; the success message comes once
// the reload has ended.
void showReloadedOnlineItems() {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    nav->offAllNamed(OnlineItemFormController::kListRoute);
    // Looked up only after the route change, so that it is the controller of the list now on the
    // stack.
    OnlineItemsViewControllerImp* list = Services::find<OnlineItemsViewControllerImp>();
    if (!list) {
        // Without a list there is no reload to wait for, so the message comes at once.
        CustomDefaultDialogs::success(txt("24"), txt("25"));
        return;
    }
    list->getData();
    // The handler must disconnect itself, but the connection exists only after connect() returns;
    // the shared pointer lets the lambda read it later.
    auto link = std::make_shared<QMetaObject::Connection>();
    QPointer<OnlineItemsViewControllerImp> guard(list);
    *link = QObject::connect(list, &Controller::changed, list, [guard, link] {
        // The changed() signals sent while loading are passed over. The first one with another
        // status ends the wait, even if the reload failed, since the message speaks of the save.
        if (!guard || guard->statusRequest() == StatusRequest::loading) return;
        QObject::disconnect(*link);
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    });
}

}  // namespace

OnlineItemsEditControllerImp::OnlineItemsEditControllerImp(QObject* parent) : ItemEditForm(parent) {}

// The item is loaded first, so the fields are filled and the item's branch is set before the
// categories and branches are requested.
void OnlineItemsEditControllerImp::onInit() {
    load(routeItem());
    getCategorise();
    initializeFocusNodes();
    requestInitialFocus(focus1());
    QPointer<OnlineItemsEditControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) Q_EMIT self->changed();
    });
}

// Sets the whole starting state, fields and branch, before either signal goes out, so listeners do
// not see the new item with the old branch.
void OnlineItemsEditControllerImp::load(const ItemsModel& item) {
    takeItem(item);
    m_branches.setSelectedBranchId(itemBranchOf(item));
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

// The item's branch goes through itemBranchOf here as it does in load; comparing with the raw
// "null" would report a change nobody made.
bool OnlineItemsEditControllerImp::isUnchanged() const {
    return sameItemFields(m_item) && m_branches.selectedBranchId() == itemBranchOf(m_item);
}

// "id" names the record to change, and "imageold" carries the item's present image alongside a
// newly picked one. Without a selected branch, "branch_id" goes out empty.
QVariantMap OnlineItemsEditControllerImp::requestFields() const {
    return {{QStringLiteral("namear"), typed(nameAr)},
            {QStringLiteral("nameen"), typed(nameEn)},
            {QStringLiteral("descriptionar"), typed(descriptionAr)},
            {QStringLiteral("descriptionen"), typed(descriptionEn)},
            {QStringLiteral("categoriesid"), m_categoryId.value_or(QString())},
            {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())},
            {QStringLiteral("barcode"), typed(barcodeController)},
            {QStringLiteral("id"), m_item.itemsId.value_or(QString())},
            {QStringLiteral("units"), unitsJson(m_units)},
            {QStringLiteral("addons"), addonsJson(m_addons)},
            {QStringLiteral("imageold"), m_item.itemsImage.value_or(QString())}};
}

// An unchanged form is settled by leaveUnchanged without a request.
void OnlineItemsEditControllerImp::editItems() {
    if (leaveUnchanged(isUnchanged())) return;
    setStatus(StatusRequest::loading);
    // With no new picture the image path is empty, and only "imageold" speaks of an image.
    m_onlineItems.editData(requestFields(), m_pickedImage.value_or(QString()), this, [this](const CrudResult& r) {
        if (!takeSaveReply(r)) {
            Q_EMIT changed();
            return;
        }
        Q_EMIT changed();
        // From the navigator's own timer: the route change releases this controller.
        if (Navigator* nav = Navigator::get()) QTimer::singleShot(0, nav, [] { showReloadedOnlineItems(); });
    });
}
