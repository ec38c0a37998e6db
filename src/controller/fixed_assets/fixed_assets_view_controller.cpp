/*
 * Loads the asset register from its store, narrows it in memory and carries out disposals and
 * printing for the page. getData fetches a list, setLoaded indexes it into numeric keys, and
 * applyFilters turns those keys into the positions that shownAssets holds; later filter changes
 * repeat the last step alone, or the whole path where the store filters by itself. Two branches
 * are in play: the selected branch goes to the store with each request, while branchFilter narrows
 * what came back. Results arrive in callbacks, so state changes are announced through changed()
 * once they land.
 */
#include "controller/fixed_assets/fixed_assets_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/constant/kit_palette.h"
#include "core/functions/app_clock.h"
#include "core/localization/my_translation.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QDate>
#include <QPointer>

// m_branches is decided by asking m_store, not the moved-from parameter, so m_store must stay
// declared before m_branches in the class. A null m_branches is how the rest of the class
// recognises a store without branches.
FixedAssetsViewControllerImp::FixedAssetsViewControllerImp(std::unique_ptr<FixedAssetsStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

// With branches, both loads wait until the branch list is ready, because each sends
// selectedBranch() to the store. The guard covers a controller destroyed before that callback
// runs.
void FixedAssetsViewControllerImp::onInit() {
    if (!m_branches) {
        getData();
        loadTreasuriesAndBanks();
        return;
    }
    QPointer<FixedAssetsViewControllerImp> guard(this);
    m_branches->ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->getData();
        guard->loadTreasuriesAndBanks();
    });
}

QString FixedAssetsViewControllerImp::selectedBranch() const {
    return m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString();
}

QString FixedAssetsViewControllerImp::route(const char* name) const {
    return (m_store->online() ? QStringLiteral("/online-") : QStringLiteral("/local-")) + QLatin1String(name);
}

// Empties both lists before asking, so a failed load leaves an empty register with the store's
// status, not the earlier assets. The category and status sent here are applied again in memory by
// applyFilters when the answer comes.
void FixedAssetsViewControllerImp::getData() {
    setLoaded({});
    shownAssets.clear();
    statusRequest = StatusRequest::loading;
    emit changed();
    m_store->assets({categoryFilter, statusFilter, selectedBranch()},
                    {this, [this](StoreAnswer<QList<FixedAssetModel>> a) {
                         if (a.ok()) {
                             setLoaded(std::move(a.value));
                             applyFilters();
                         }
                         // Set after applyFilters, so the rows are in place before the status
                         // stops being loading.
                         statusRequest = a.status();
                         emit changed();
                     }});
}

void FixedAssetsViewControllerImp::loadTreasuriesAndBanks() {
    m_store->holders(selectedBranch(), {this, [this](StoreAnswer<AssetCashHolders> a) {
                         const bool keep = m_store->keepsDisposalChoice();
                         // Boxes and banks are answered separately: a missing half leaves its
                         // earlier list and choice alone. Where the store keeps the disposal
                         // choice, a non-empty list also resets the preselected id to its first
                         // record.
                         if (a.value.treasuries) {
                             treasuries = *a.value.treasuries;
                             if (keep && !treasuries.isEmpty()) disposalTreasuryId = treasuries.first().id;
                         }
                         if (a.value.banks) {
                             banks = *a.value.banks;
                             if (keep && !banks.isEmpty()) disposalBankId = banks.first().id;
                         }
                         emit changed();
                     }});
}

void FixedAssetsViewControllerImp::applyFilters() {
    const bool byCategory = categoryFilter != QLatin1String("all");
    const bool byStatus = statusFilter != QLatin1String("all");
    const std::optional<QString> branch = branchShown();
    // A text no loaded asset has is -1, which no key holds.
    const auto number = [this](const QString& text) { return m_filterTexts.value(text, -1); };
    // The filter texts are looked up once, before the scan. A category that no loaded asset has
    // becomes -1 and so matches no row, giving an empty selection without a special case.
    const int category = number(categoryFilter);
    const int status = number(statusFilter);
    const int branchNumber = branch ? number(*branch) : -1;
    const int noBranch = number(QString());
    // Positions only: the records stay where the loaded list holds them.
    QList<int> rows;
    const qsizetype count = qsizetype(m_filterKeys.size());
    for (qsizetype i = 0; i < count; ++i) {
        const FilterKey& k = m_filterKeys[size_t(i)];
        if (byCategory && k.category != category) continue;
        if (byStatus && k.status != status) continue;
        // An asset without a branch passes whichever branch is shown. If the loaded assets all
        // have a branch, noBranch is -1 and this exemption applies to none.
        if (branch && k.branch != noBranch && k.branch != branchNumber) continue;
        rows.append(int(i));
    }
    // The selection takes its own shared handle on the list along with the positions, so the two
    // still match after loadedAssets is replaced.
    shownAssets = FixedAssetSelection(loadedAssets, std::move(rows));
    emit changed();
}

QList<FixedAssetModel> FixedAssetSelection::toList() const {
    QList<FixedAssetModel> out;
    out.reserve(m_rows.size());
    for (int r : m_rows) out.append(m_all.at(r));
    return out;
}

void FixedAssetsViewControllerImp::filterByCategory(const QString& key) {
    categoryFilter = key;
    m_store->filtersOnServer() ? getData() : applyFilters();
}

void FixedAssetsViewControllerImp::filterByStatus(const QString& key) {
    statusFilter = key;
    m_store->filtersOnServer() ? getData() : applyFilters();
}

// Works in memory even where the store filters by itself, since branchFilter is not part of the
// request getData sends.
void FixedAssetsViewControllerImp::filterByBranch(const QString& id) {
    branchFilter = id.isEmpty() ? BranchesMixin::kAll : id;
    applyFilters();
}

std::optional<QString> FixedAssetsViewControllerImp::branchShown() const {
    // Assets the server gives without a branch belong to every branch.
    if (branchFilter == BranchesMixin::kAll) return std::nullopt;
    return branchFilter;
}

void FixedAssetsViewControllerImp::goToAddAsset() {
    if (Navigator* nav = Navigator::get()) nav->to(route("fixed-assets-add"));
}

void FixedAssetsViewControllerImp::goToEditAsset(const FixedAssetModel& asset) {
    // The asset travels as JSON under the key "asset", the argument the edit form reads.
    if (Navigator* nav = Navigator::get())
        nav->to(route("fixed-assets-edit"), QVariantMap{{QStringLiteral("asset"), asset.toJson()}});
}

void FixedAssetsViewControllerImp::calculateDepreciation() {
    if (Navigator* nav = Navigator::get()) nav->to(route("depreciation-calculate"));
}

void FixedAssetsViewControllerImp::printReport() {
    if (isPrinting) return;
    isPrinting = true;
    emit changed();
    QPointer<FixedAssetsViewControllerImp> guard(this);
    // Releases isPrinting, which blocks further prints until then; both print helpers receive it.
    // The guard allows for the register being closed meanwhile.
    const auto done = [guard] {
        if (!guard) return;
        guard->isPrinting = false;
        emit guard->changed();
    };
    if (!m_store->online()) {
        LocalAdvancedPrintHelper::printFixedAssets(shownAssets.toList(), std::nullopt, categoryFilter, statusFilter, done);
        return;
    }
    std::optional<QString> branchName;
    if (m_branches && branchFilter != BranchesMixin::kAll) {
        // From here the name is present but empty, and stays so if the filtered id is not among
        // the branches; an absent name stands for every branch.
        branchName = QString();
        for (const BranchesModel& b : m_branches->branches())
            if (b.id == branchFilter) branchName = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    }
    OnlineAdvancedPrintHelper::printFixedAssets(shownAssets.toList(), branchName, categoryFilter, statusFilter, done);
}

void FixedAssetsViewControllerImp::disposeAsset(const FixedAssetModel& asset) {
    // An asset with no status counts as not active, so no dialog opens for it.
    if (asset.status.value_or(QString()) != QLatin1String("active")) return;
    if (m_disposalOpener) m_disposalOpener(asset);
}

DisposalChoice FixedAssetsViewControllerImp::disposalStart() const {
    if (!m_store->keepsDisposalChoice()) return {};
    DisposalChoice c;
    c.date = AppClock::today().toString(Qt::ISODate);
    c.method = disposalMethod;
    c.treasuryId = disposalTreasuryId;
    c.bankId = disposalBankId;
    return c;
}

void FixedAssetsViewControllerImp::confirmDisposal(const FixedAssetModel& asset, const DisposalChoice& choice) {
    // Kept before the date check, so a confirmation refused for its missing date still remembers
    // the method, box and bank.
    if (m_store->keepsDisposalChoice()) {
        // The choice of money destination stays for the next dialog.
        disposalMethod = choice.method;
        disposalTreasuryId = choice.treasuryId;
        disposalBankId = choice.bankId;
    }
    if (choice.date.isEmpty()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يرجى تحديد تاريخ الاستبعاد", "Please specify a disposal date"));
        return;
    }
    statusRequest = StatusRequest::loading;
    emit changed();
    m_store->dispose(asset, choice, selectedBranch(), {this, [this](StoreAnswer<> a) {
                         switch (a.outcome) {
                         // Returns without emitting, because getData has already set loading and
                         // announced it.
                         case StoreOutcome::done:
                             // The reload's own status follows.
                             getData();
                             CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                                           translateDatabase("تم استبعاد الأصل بنجاح", "Asset disposed successfully"));
                             return;
                         case StoreOutcome::unreachable:
                             statusRequest = a.failedAs;
                             CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
                             break;
                         case StoreOutcome::empty:  // a question let go: nothing was sent
                             statusRequest = StatusRequest::success;
                             break;
                         // The store answered but did not dispose: the loaded list is untouched,
                         // so the status goes back to success and the message alone reports the
                         // refusal.
                         default:
                             CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
                             statusRequest = StatusRequest::success;
                             break;
                         }
                         emit changed();
                     }});
}

// loadedAssets and m_filterKeys must stay parallel, as applyFilters uses a key's index as the
// asset's position. Replace the list through here, or the filters would pick wrong rows.
void FixedAssetsViewControllerImp::setLoaded(QList<FixedAssetModel> assets) {
    loadedAssets = std::move(assets);
    m_filterKeys.clear();
    m_filterKeys.reserve(size_t(loadedAssets.size()));
    m_filterTexts.clear();
    const auto number = [this](const std::optional<QString>& value) {
        static const QString absent;
        const QString& text = value ? *value : absent;
        auto it = m_filterTexts.constFind(text);
        // The next number is the table's size before the insertion, so numbers run from 0 without
        // gaps. Categories, statuses and branches share one table: assets (land, active, "3") and
        // (vehicle, active, no branch) get keys {0, 1, 2} and {3, 1, 4}. Filtering by "vehicle"
        // then looks for 3 and keeps position 1.
        if (it == m_filterTexts.cend()) it = m_filterTexts.insert(text, int(m_filterTexts.size()));
        return *it;
    };
    for (const FixedAssetModel& a : std::as_const(loadedAssets))
        m_filterKeys.push_back({number(a.assetCategory), number(a.status), number(a.branchId)});
    ++m_listVersion;
}

QString FixedAssetsViewControllerImp::getCategoryName(const QString& key) {
    return FixedAssetVocab::label(FixedAssetVocab::categories(), key);
}

QString FixedAssetsViewControllerImp::getCategoryColor(const QString& key) {
    static const QList<std::pair<const char*, QColor>> colours = {
        {"land", KitPalette::Material::brown500},      {"building", KitPalette::navy}, {"vehicle", KitPalette::navy},
        {"furniture", KitPalette::gold},               {"equipment", KitPalette::Material::purple500},
        {"computer", KitPalette::blue},                {"other", KitPalette::grey}};
    // A key outside the table falls through to grey, the same colour as "other".
    for (const auto& [k, c] : colours)
        if (key == QLatin1String(k)) return KitPalette::hex(c);
    return KitPalette::hex(KitPalette::grey);
}
