/*
 * Runs the online item add form, both as a page and as a quick-add dialog, and loads units,
 * add-ons and categories for other screens. A save passes its checks in addItems, sends one
 * request built by requestFields, and then either returns to the items list or lets the opener
 * reload. The shouldNavigate flag separates the two uses: it picks the branch to send, the kind of
 * success message and what follows. Replies are handled in callbacks, which set the status quietly
 * and then emit changed() once.
 */
#include "controller/online_controller/online_items_controller/online_items_add_controller.h"

#include "controller/online_controller/online_items_controller/online_items_view_controller.h"
#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "controller/branches/no_branch_warning.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

// Leaves the success message on the page for one second before the list replaces it.
constexpr int kOnlineAddedListDelayMs = 1000;

// The rows of a loader reply's "data" list; anything but "success" is none.
template <typename T>
std::optional<QList<T>> onlineLoadedRows(const CrudResult& r) {
    // An empty optional means the load failed, while an empty list means the item has no rows; the
    // callers choose their status by that difference.
    if (!CrudOutcome::accepted(r)) return std::nullopt;
    QList<T> out;
    try {
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
            out.append(T::fromJson(v.toObject().toVariantMap()));
    } catch (const std::exception& e) {
        // One unreadable row fails the whole list, so a caller does not receive the rows read
        // before it as if they were complete.
        JsonRead::console(QStringLiteral("❌ item rows: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    return out;
}

}  // namespace

// The flag is set before onInit runs, since onInit reads it to decide whether to start the
// automatic barcode.
OnlineItemsAddControllerImp::OnlineItemsAddControllerImp(QObject* parent) : ItemAddForm(parent) {
    m_autoGenerate = true;
}

// Categories and branch state load independently: getCategorise asks for the installation's branch
// and need not wait for the mixin.
void OnlineItemsAddControllerImp::onInit() {
    checkBranchAvailability();
    getCategorise();
    if (m_autoGenerate) startAutoBarcode();
    // The branch load can end after this controller is gone, so the callback holds a guarded
    // pointer and does nothing once it is null.
    QPointer<OnlineItemsAddControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) Q_EMIT self->changed();
    });
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

void OnlineItemsAddControllerImp::checkBranchAvailability() {
    // After the page's first frame, so that the warning lies over it.
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("itemsAddNoBranch")); });
}

void OnlineItemsAddControllerImp::setSaving(bool on) {
    m_isSaving = on;
    Q_EMIT changed();
}

// A quick add prefers the branch chosen in its dialog, provided it names one real branch. With "3"
// chosen and "1" installed, a quick add sends "3" and the page sends "1"; with kAll chosen, the
// quick add also falls back to "1".
std::optional<QString> OnlineItemsAddControllerImp::saveBranch(bool quickAdd) const {
    if (quickAdd && m_branches.selectedBranchId() && !m_branches.selectedBranchId()->isEmpty() &&
        *m_branches.selectedBranchId() != BranchesMixin::kAll)
        return m_branches.selectedBranchId();
    // This has to come before installationBranchId(), which would answer "1" even when no branch
    // is selected.
    if (!BranchManager::hasSelectedBranch()) return std::nullopt;
    return installationBranchId();
}

// The rows travel as JSON texts inside the flat field map. The picked image is not among the
// fields; addItems passes it to the request separately.
QVariantMap OnlineItemsAddControllerImp::requestFields(const QString& barcode, const QString& branchId) const {
    return {{QStringLiteral("namear"), typed(nameAr)},
            {QStringLiteral("nameen"), typed(nameEn)},
            {QStringLiteral("descriptionar"), typed(descriptionAr)},
            {QStringLiteral("descriptionen"), typed(descriptionEn)},
            {QStringLiteral("categoriesid"), m_categoryId.value_or(QString())},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("barcode"), barcode.isNull() ? QStringLiteral("") : barcode},
            {QStringLiteral("units"), unitsJson(m_units)},
            {QStringLiteral("addons"), addonsJson(m_addons)}};
}

void OnlineItemsAddControllerImp::addItems(bool shouldNavigate) {
    // A second press while a request is on its way would store the item twice.
    if (m_isSaving) return;
    // Read once, so that the barcode checked below is the very one that is sent.
    const QString barcode = barcodeToSave();
    if (!m_categoryId) {
        CustomDefaultDialogs::error(txt("8"), txt("173"), QStringLiteral("173"));
        return;
    }
    const std::optional<QString> branch = saveBranch(!shouldNavigate);
    if (!branch) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        return;
    }
    // Must run before the request fields are built, because it can add a row to m_units, which
    // they write out.
    addDefaultUnitIfNone();
    if (!passesSwitchChecks(barcode)) return;
    setStatus(StatusRequest::loading);
    // From here on, further calls return at the top until the reply clears the flag.
    setSaving(true);
    m_onlineItems.addData(requestFields(barcode, *branch), m_pickedImage.value_or(QString()), this,
                          [this, shouldNavigate](const CrudResult& r) {
                              const bool saved = takeSaveReply(r);
                              // The flag is cleared directly, not through setSaving, so that
                              // listeners get one changed() with the status and the flag both up
                              // to date.
                              m_isSaving = false;
                              if (!saved) {
                                  Q_EMIT changed();
                                  return;
                              }
                              if (shouldNavigate)
                                  CustomDefaultDialogs::success(txt("24"), txt("25"));
                              else
                                  CustomDefaultDialogs::briefSuccess(txt("24"), txt("25"));
                              Q_EMIT changed();
                              // Emitted for both uses of the form, before the quick add and the
                              // page part ways.
                              Q_EMIT itemAdded();
                              if (!shouldNavigate) {
                                  // The screen that opened the quick add reloads its own list.
                                  if (m_opener && m_reloadOpener) m_reloadOpener();
                                  return;
                              }
                              // The timer belongs to the navigator and its callback captures no
                              // this, so it still runs when this controller has been released in
                              // the meantime.
                              Navigator* nav = Navigator::get();
                              if (!nav) return;
                              // Run from the navigator: the route change releases this controller.
                              QPointer<Navigator> guard(nav);
                              QTimer::singleShot(kOnlineAddedListDelayMs, nav, [guard] {
                                  if (!guard) return;
                                  guard->offAllNamed(kListRoute);
                                  // The list controller is looked up after the route change and
                                  // told to reload, so that the new item appears; if none is
                                  // registered, nothing more is done.
                                  if (auto* list = Services::find<OnlineItemsViewControllerImp>())
                                      list->getData();
                              });
                          });
}

// The rows have their own signal besides changed(), so both are needed for the rows and the fields
// to show the cleared state.
void OnlineItemsAddControllerImp::clearAddItemsForm(QObject* opener, QuickAddDone reloadOpener) {
    clearForNextItem(opener, std::move(reloadOpener));
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

// Leaves the form's own categories and status untouched, so a dialog can look at another branch
// without disturbing the form. The callback runs on failure as well, with an empty list.
void OnlineItemsAddControllerImp::fetchCategoriesForBranch(const QString& branchId, QObject* receiver,
                                                           std::function<void(const QList<CategoriesModel>&)> done) {
    m_onlineCategories.getData({{QStringLiteral("branch_id"), branchId}}, receiver, [done](const CrudResult& r) {
        QList<CategoriesModel> out;
        if (r.isSuccess()) {
            const QJsonValue data = r.data.value(QStringLiteral("data"));
            try {
                for (const QJsonValue& v : data.toArray())
                    out.append(CategoriesModel::fromJson(v.toObject().toVariantMap()));
            } catch (const std::exception& e) {
                JsonRead::console(QStringLiteral("❌ categories of a branch: ") + QString::fromUtf8(e.what()));
                // Drops the categories read before the bad one; the caller gets either the
                // complete list or none.
                out.clear();
            }
        } else {
            JsonRead::console(QStringLiteral("❌ categories of a branch: ") + r.error);
        }
        if (done) done(out);
    });
}

// The status, the list and the selection are all settled before changed() and done run, so either
// may read them at once.
void OnlineItemsAddControllerImp::getUnitsForItem(const QString& itemId, std::function<void()> done) {
    setStatus(StatusRequest::loading);
    m_onlineItems.getUnitsForItem({{QStringLiteral("items_id"), itemId}}, this, [this, done](const CrudResult& r) {
        const std::optional<QList<ItemUnit>> rows = onlineLoadedRows<ItemUnit>(r);
        m_itemUnits = rows.value_or(QList<ItemUnit>{});
        setStatusQuiet(rows ? StatusRequest::success : StatusRequest::failure);
        // The earlier choice belonged to the previous list and must not be carried over to this
        // item's units.
        m_selectedUnit.reset();
        Q_EMIT changed();
        if (done) done();
    });
}

// Works like getUnitsForItem, with the add-on list and its selection.
void OnlineItemsAddControllerImp::getAddonsForItem(const QString& itemId, std::function<void()> done) {
    setStatus(StatusRequest::loading);
    m_onlineItems.getAddonsForItem({{QStringLiteral("items_id"), itemId}}, this, [this, done](const CrudResult& r) {
        const std::optional<QList<ItemAddons>> rows = onlineLoadedRows<ItemAddons>(r);
        m_itemAddons = rows.value_or(QList<ItemAddons>{});
        setStatusQuiet(rows ? StatusRequest::success : StatusRequest::failure);
        // An invalid QVariant stands for no add-ons chosen.
        m_selectedAddons = QVariant();
        Q_EMIT changed();
        if (done) done();
    });
}
