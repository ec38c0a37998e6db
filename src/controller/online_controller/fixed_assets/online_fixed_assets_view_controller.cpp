/*
 * Runs the online register of fixed assets: loading, filtering, printing, navigation and disposal.
 * Category and status are part of the list request, so changing them loads again through getData,
 * while the branch filter works on the rows already loaded. Treasuries and banks are fetched after
 * the branch set-up to give the disposal dialog its starting choice. A disposal goes from
 * disposalStart through confirmDisposal to the server, and a successful one reloads the list.
 * statusRequest and the changed signal carry the state of these steps to the view.
 */
#include "controller/online_controller/fixed_assets/online_fixed_assets_view_controller.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/fixed_assets/online_fixed_asset_rows.h"
#include "core/functions/json_read.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QDate>
#include <QJsonArray>
#include <QPointer>

OnlineFixedAssetsViewControllerImp::OnlineFixedAssetsViewControllerImp(QObject* parent)
    : FixedAssetsViewController(parent), m_assets(Crud::get()), m_treasuries(Crud::get()), m_banks(Crud::get()) {}

void OnlineFixedAssetsViewControllerImp::onInit() {
    QPointer<OnlineFixedAssetsViewControllerImp> guard(this);
    // Both requests send the selected branch id, so they have to wait until the branches are set
    // up.
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->getData();
        guard->loadTreasuriesAndBanks();
    });
}

void OnlineFixedAssetsViewControllerImp::getData() {
    // The old rows go before the request starts, so a failed load cannot leave assets of the
    // previous filter on show.
    setLoaded({});
    shownAssets.clear();
    statusRequest = StatusRequest::loading;
    emit changed();
    // Each load takes a ticket. If the category is changed twice quickly, two requests are under
    // way and the first reply finds its ticket outdated, whichever arrives first.
    const quint64 load = m_loads.start();
    const Crud::FormFields fields = OnlineFixedAssetsData::listFields(
        prefs().getString(QStringLiteral("userType")), m_branches.selectedBranchId().value_or(QString()),
        categoryFilter, statusFilter);
    m_assets.getListData(fields, this, [this, load](const CrudResult& r) {
        if (!m_loads.isNewest(load)) return;  // a later load replaces this one
        if (!r.isSuccess()) {
            statusRequest = r.status;
            emit changed();
            return;
        }
        CrudListReader::Outcome o;
        QList<FixedAssetModel> assets = OnlineFixedAssetRows::fromReply(r.body, &o);
        // A reply that arrived can still end three ways: unreadable rows become a server
        // exception, an envelope that does not count as success gives its own status, and the
        // remaining case fills the list.
        if (!o.ok) {
            Console::print(QStringLiteral("❌ خطأ في جلب الأصول: ") + o.error);
            statusRequest = StatusRequest::serverException;
        } else if (CrudOutcome::ofListReply(o.envelope, kReplyReading) != StatusRequest::success) {
            statusRequest = CrudOutcome::ofListReply(o.envelope, kReplyReading);
        } else {
            // The rows must be stored before applyFilters runs, because the current branch filter
            // has to be applied to the new rows as well.
            setLoaded(std::move(assets));
            applyFilters();
            statusRequest = StatusRequest::success;
        }
        emit changed();
    });
}

void OnlineFixedAssetsViewControllerImp::loadTreasuriesAndBanks() {
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())}};
    const auto failed = [](const CrudResult& r) {
        Console::print(txt("2026") + QStringLiteral(": ") + (r.error.isEmpty() ? statusRequestText(r.status) : r.error));
    };
    // The bank request is nested in the treasury reply, so the two run one after the other. A
    // failed treasury request ends the chain there, without asking for banks; a treasury reply
    // that arrives but reports no success still lets the bank request go out.
    m_treasuries.getData(fields, this, [this, fields, failed](const CrudResult& r) {
        if (!r.isSuccess()) return failed(r);
        if (CrudOutcome::succeeded(r.data)) {
            QList<TreasuryModel> list;
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                list.append(TreasuryModel::fromJson(v.toObject().toVariantMap()));
            treasuries = list;
            // The first treasury becomes the starting choice, replacing one kept from an earlier
            // disposal; an empty list leaves the kept choice as it is. Banks follow the same rule
            // below.
            if (!list.isEmpty()) disposalTreasuryId = list.first().id;
        }
        m_banks.getData(fields, this, [this, failed](const CrudResult& b) {
            if (!b.isSuccess()) return failed(b);
            if (CrudOutcome::succeeded(b.data)) {
                QList<BankModel> list;
                for (const QJsonValue& v : b.data.value(QStringLiteral("data")).toArray())
                    list.append(BankModel::fromJson(v.toObject().toVariantMap()));
                banks = list;
                if (!list.isEmpty()) disposalBankId = list.first().id;
            }
            emit changed();
        });
    });
}

void OnlineFixedAssetsViewControllerImp::filterByCategory(const QString& key) {
    // The key must be stored before getData, which reads it while building the request.
    categoryFilter = key;
    getData();
}

void OnlineFixedAssetsViewControllerImp::filterByStatus(const QString& key) {
    statusFilter = key;
    getData();
}

void OnlineFixedAssetsViewControllerImp::filterByBranch(const QString& id) {
    // An empty id is turned into kAll, so branchShown and printReport have a single value to test
    // for "no branch filter". No request is needed here.
    branchFilter = id.isEmpty() ? BranchesMixin::kAll : id;
    applyFilters();
}

std::optional<QString> OnlineFixedAssetsViewControllerImp::branchShown() const {
    // Assets the server gives without a branch belong to every branch.
    if (branchFilter == BranchesMixin::kAll) return std::nullopt;
    return branchFilter;
}

void OnlineFixedAssetsViewControllerImp::goToAddAsset() {
    if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/online-fixed-assets-add"));
}

void OnlineFixedAssetsViewControllerImp::goToEditAsset(const FixedAssetModel& asset) {
    // The asset travels as a map under the key "asset", which the edit controller reads back with
    // FixedAssetModel::fromJson; the key and the map's shape must match on both sides.
    if (Navigator* nav = Navigator::get())
        nav->to(QStringLiteral("/online-fixed-assets-edit"), QVariantMap{{QStringLiteral("asset"), asset.toJson()}});
}

void OnlineFixedAssetsViewControllerImp::calculateDepreciation() {
    if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/online-depreciation-calculate"));
}

void OnlineFixedAssetsViewControllerImp::printReport() {
    if (isPrinting) return;
    isPrinting = true;
    emit changed();
    std::optional<QString> branchName;
    if (branchFilter != BranchesMixin::kAll) {
        // Three cases reach the printer: no value when all branches are shown, the translated name
        // when the filtered branch is found, and empty text when its id is not in the list.
        branchName = QString();
        for (const BranchesModel& b : m_branches.branches())
            if (b.id == branchFilter) branchName = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    }
    QPointer<OnlineFixedAssetsViewControllerImp> guard(this);
    // The rows handed over are the filtered ones on show. The flag stays up until the printer
    // calls back, which keeps a second print from starting; the guard covers a register closed in
    // the meantime.
    OnlineAdvancedPrintHelper::printFixedAssets(shownAssets.toList(), branchName, categoryFilter, statusFilter, [guard] {
        if (!guard) return;
        guard->isPrinting = false;
        emit guard->changed();
    });
}

DisposalChoice OnlineFixedAssetsViewControllerImp::disposalStart() const {
    DisposalChoice c;
    c.date = AppClock::today().toString(Qt::ISODate);
    c.method = disposalMethod;
    c.treasuryId = disposalTreasuryId;
    c.bankId = disposalBankId;
    return c;
}

Crud::FormFields OnlineFixedAssetsViewControllerImp::disposalFields(const FixedAssetModel& asset,
                                                                    const DisposalChoice& choice) const {
    const QString userId = prefs().getString(QStringLiteral("id"));
    // The asset's own branch comes first and the selected one is the fallback. An asset of branch
    // 3 disposed of while branch 1 is selected is sent with branch 3.
    QString branch = asset.branchId.value_or(QString());
    if (branch.isEmpty()) branch = m_branches.selectedBranchId().value_or(QString());
    return {{QStringLiteral("asset_id"), asset.id ? QString::number(*asset.id) : QString()},
            {QStringLiteral("disposal_date"), choice.date},
            {QStringLiteral("disposal_amount"), JsonRead::realText(choice.amount())},
            {QStringLiteral("disposal_type"), choice.type},
            {QStringLiteral("user_id"), userId.isEmpty() ? QStringLiteral("1") : userId},
            {QStringLiteral("branch_id"), branch},
            {QStringLiteral("payment_method"), choice.method},
            {QStringLiteral("treasury_id"), choice.treasuryId.value_or(QString())},
            {QStringLiteral("bank_id"), choice.bankId.value_or(QString())},
            {QStringLiteral("journal_auto"), FeaturesHelper::journalAutoAssets() ? QStringLiteral("1") : QStringLiteral("0")}};
}

void OnlineFixedAssetsViewControllerImp::confirmDisposal(const FixedAssetModel& asset, const DisposalChoice& choice) {
    // The choice of money destination stays for the next dialog.
    disposalMethod = choice.method;
    disposalTreasuryId = choice.treasuryId;
    disposalBankId = choice.bankId;
    // This check comes after the choices are kept, so a dialog refused for its missing date opens
    // next time with the same method, treasury and bank. It also comes before the loading status,
    // which nothing would end if the method returned here.
    if (choice.date.isEmpty()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يرجى تحديد تاريخ الاستبعاد", "Please specify a disposal date"));
        return;
    }
    statusRequest = StatusRequest::loading;
    emit changed();
    // Sent once: a disposal whose reply was lost is asked about before it
    // is sent again.
    const SentOnceKind& kind = SentOnceKinds::fixedAssetDispose();
    kind.send(disposalFields(asset, choice), this, [this, &kind](const OnlineSaleGuard::Outcome& o) {
        // The outcome is turned into an ordinary reply, so the cases below can be told apart by
        // status first and by the server's answer second.
        const CrudResult r = SentOnceKinds::asReply(kind, o);
        if (r.status == StatusRequest::none) {
            // A question let go: nothing was sent.
            statusRequest = StatusRequest::success;
            emit changed();
            return;
        }
        if (!r.isSuccess()) {
            statusRequest = StatusRequest::failure;
            CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), r.error);
            emit changed();
            return;
        }
        // isSuccess above covers the request itself; this asks whether the server agreed to the
        // disposal. A reply can pass the first test and fail the second, and then ends in the
        // refusal message below.
        if (CrudOutcome::succeeded(r.data)) {
            getData();
            CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                          translateDatabase("تم استبعاد الأصل بنجاح", "Asset disposed successfully"));
            // getData's own load status follows; the list is loading again.
            return;
        }
        const QString message = r.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"),
                                    message.isEmpty() ? translateDatabase("فشل استبعاد الأصل", "Failed to dispose asset") : message);
        // A refusal leaves the loaded rows as they were, so the status goes back from loading to
        // success and the list is shown again.
        statusRequest = StatusRequest::success;
        emit changed();
    });
}
