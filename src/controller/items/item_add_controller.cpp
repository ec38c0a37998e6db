/*
 * Runs the form that adds an item, either as a full page or as a quick add opened from another
 * screen. addItems checks the form, sends a draft to the store and ends in saved, which opens the
 * item list or tells the screen that clearAddItemsForm recorded. A second save is refused while
 * one is on its way. The unit and add-on loaders fill lists kept apart from the form's own rows,
 * though they share its status.
 */
#include "controller/items/item_add_controller.h"

#include "controller/branches/branches_mixin.h"
#include "controller/branches/no_branch_warning.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/services/branch_manager.h"
#include "documents/barcode/ean13_code.h"

#include <QTimer>

namespace {

constexpr int kAddedItemListDelayMs = 1000;

}  // namespace

ItemAddController::ItemAddController(std::unique_ptr<ItemsStore> store, QObject* parent)
    : ItemFormController(std::move(store), parent) {
    m_autoGenerate = true;
}

void ItemAddController::onInit() {
    if (m_store->online()) checkBranchAvailability();
    getCategorise();
    if (m_autoGenerate) startAutoBarcode();
    if (m_branches) {
        QPointer<ItemAddController> self(this);
        m_branches->ensureBranchesInitialized([self] {
            if (self) Q_EMIT self->changed();
        });
    }
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

void ItemAddController::onRevisit() {
    if (m_store->online()) checkBranchAvailability();
}

void ItemAddController::checkBranchAvailability() {
    // After the page's first frame, so that the warning lies over it.
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("itemsAddNoBranch")); });
}

QString ItemAddController::generateRandomBarcode() { return Ean13Code::random(); }

const QList<BranchesModel>& ItemAddController::branchChoices() const {
    static const QList<BranchesModel> none;
    return m_branches ? m_branches->branches() : none;
}

void ItemAddController::chooseQuickAddBranch(const std::optional<QString>& branchId) {
    if (m_branches) m_branches->onBranchChanged(branchId);
}

// Call only for an online store, as m_branches is null otherwise. A quick add with branch "7"
// chosen sends "7"; with kAll, an empty id or no choice it falls through to the installation's
// branch, as the page does. With no branch selected on the installation the result is nothing, and
// with one selected whose id reads as nothing it is "1".
std::optional<QString> ItemAddController::saveBranch(bool quickAdd) const {
    const std::optional<QString>& chosen = m_branches->selectedBranchId();
    if (quickAdd && chosen && !chosen->isEmpty() && *chosen != BranchesMixin::kAll) return chosen;
    if (!BranchManager::hasSelectedBranch()) return std::nullopt;
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void ItemAddController::addItems(bool shouldNavigate) {
    // A second press during a save ends here without a message, so the item is not sent twice.
    if (m_isSaving) return;
    const QString barcode = barcodeToSave();
    if (!m_categoryId) {
        // The online form names its error for the log.
        CustomDefaultDialogs::error(txt("8"), txt("173"), m_store->online() ? QStringLiteral("173") : QString());
        return;
    }
    ItemDraft item = draft(barcode);
    if (m_store->online()) {
        const std::optional<QString> branch = saveBranch(!shouldNavigate);
        if (!branch) {
            CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
            return;
        }
        item.branchId = *branch;
    }
    addDefaultUnitIfNone();
    if (!passesSwitchChecks(barcode)) return;
    // The draft copied the units before the default one could be added, so they are copied again;
    // otherwise an item typed without units would be sent without any.
    item.units = m_units;
    setStatus(StatusRequest::loading);
    m_isSaving = true;
    // The store may answer inside add() or later. The flag is shared because a late answer
    // outlives this call; after an immediate one the callback has already emitted changed, so the
    // check after add() stays silent.
    auto answered = std::make_shared<bool>(false);
    m_store->add(item, StoreReply<qint64>(this, [this, shouldNavigate, answered](StoreAnswer<qint64> a) {
        *answered = true;
        m_isSaving = false;
        if (!a.ok()) {
            setStatusQuiet(a.status());
            Q_EMIT changed();
            return;
        }
        saved(a.value, shouldNavigate);
    }));
    // A save still on its way shows the form as saving.
    if (!*answered) Q_EMIT changed();
}

void ItemAddController::saved(qint64 id, bool shouldNavigate) {
    setStatusQuiet(StatusRequest::success);
    // The quick add's message goes by itself; the full form's stays over the list it opens.
    if (shouldNavigate)
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    else
        CustomDefaultDialogs::briefSuccess(txt("24"), txt("25"));
    Q_EMIT changed();
    Q_EMIT itemAdded(id);
    if (shouldNavigate) {
        showListAfter(kAddedItemListDelayMs);
        return;
    }
    // The screen that opened the quick add reloads its own list at once,
    // whatever became of the success dialog.
    if (m_opener && m_reloadOpener) m_reloadOpener(id);
}

// Turns automatic barcodes on again even if the user had switched them off, so each quick add
// starts with a new number. Called without an opener it also drops the earlier one, and no reload
// follows the save.
void ItemAddController::clearAddItemsForm(QObject* opener, QuickAddDone reloadOpener) {
    m_opener = opener;
    m_reloadOpener = std::move(reloadOpener);
    nameAr.clear();
    nameEn.clear();
    descriptionAr.clear();
    descriptionEn.clear();
    startAutoBarcode();
    m_units.clear();
    m_addons.clear();
    m_pickedImage.reset();
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

void ItemAddController::getUnitsForItem(const QVariant& itemId, std::function<void()> done) {
    setStatus(StatusRequest::loading);
    m_store->units(itemId, StoreReply<QList<ItemUnit>>(this, [this, done](StoreAnswer<QList<ItemUnit>> a) {
        m_itemUnits = a.ok() ? std::move(a.value) : QList<ItemUnit>{};
        setStatusQuiet(a.ok() ? StatusRequest::success : StatusRequest::failure);
        // The choice is dropped before done runs, so the caller finds the new list with nothing
        // chosen in it.
        m_selectedUnit.reset();
        Q_EMIT changed();
        if (done) done();
    }));
}

void ItemAddController::getAddonsForItem(const QVariant& itemId, std::function<void()> done) {
    setStatus(StatusRequest::loading);
    m_store->addons(itemId, StoreReply<QList<ItemAddons>>(this, [this, done](StoreAnswer<QList<ItemAddons>> a) {
        m_itemAddons = a.ok() ? std::move(a.value) : QList<ItemAddons>{};
        setStatusQuiet(a.ok() ? StatusRequest::success : StatusRequest::failure);
        m_selectedAddons = QVariant();
        Q_EMIT changed();
        if (done) done();
    }));
}

void ItemAddController::getUnitsAndAddonsForItem(const QVariant& itemId) {
    // Read at once: no loading state to show in between.
    m_store->unitsAndAddons(itemId, StoreReply<ItemRows>(this, [this](StoreAnswer<ItemRows> a) {
        m_itemUnits = a.ok() ? std::move(a.value.units) : QList<ItemUnit>{};
        m_itemAddons = a.ok() ? std::move(a.value.addons) : QList<ItemAddons>{};
        setStatusQuiet(a.ok() ? StatusRequest::success : StatusRequest::failure);
        m_selectedUnit.reset();
        m_selectedAddons = QVariant();
        Q_EMIT changed();
    }));
}

void ItemAddController::setImportState(bool running, const QString& progress) {
    // Flag and text are both stored before the signal, so a listener reads a matching pair.
    m_isImporting = running;
    m_importProgress = progress;
    Q_EMIT excelStateChanged();
}

void ItemAddController::setExportState(bool running, const QString& progress) {
    m_isExporting = running;
    m_exportProgress = progress;
    Q_EMIT excelStateChanged();
}
