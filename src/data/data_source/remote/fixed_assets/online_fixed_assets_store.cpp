#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"

#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/seed_code.h"
#include "data/data_source/remote/fixed_assets/online_fixed_asset_rows.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Saved = StoreAnswer<QString>;

QString idText(const std::optional<qint64>& id) { return id ? QString::number(*id) : QString(); }

QString userType() { return prefs().getString(QStringLiteral("userType")); }

std::optional<QJsonArray> acceptedRows(const CrudResult& r) {
    if (!CrudOutcome::accepted(r)) return std::nullopt;
    return r.data.value(QStringLiteral("data")).toArray();
}

// A chart row's code or id as the server sent it, text or number.
QString chartRowText(const QJsonValue& v) {
    if (v.isString()) return v.toString().trimmed();
    if (v.isDouble()) return QString::number(JsonRead::safeDouble(v.toVariant()), 'f', 0);
    return {};
}

std::optional<qint64> chartRowId(const QJsonValue& v) {
    bool ok = false;
    const qint64 id = chartRowText(v).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// The save's fields in the server's order: first, the form's own from the
// number to the rate, afterRate, location and serial number, beforeNotes,
// the notes.
Crud::FormFields assetFields(const FixedAssetDraft& d, const Crud::FormFields& first, const Crud::FormFields& afterRate,
                             const Crud::FormFields& beforeNotes) {
    Crud::FormFields f = first;
    f += Crud::FormFields{{QStringLiteral("asset_number"), d.assetNumber},
                          {QStringLiteral("name_ar"), d.nameAr},
                          {QStringLiteral("name_en"), d.nameEn.isEmpty() ? d.nameAr : d.nameEn},
                          {QStringLiteral("asset_category"), d.category},
                          {QStringLiteral("acquisition_date"), d.acquisitionDate},
                          {QStringLiteral("purchase_cost"), Money::typed(d.purchaseCost)},
                          {QStringLiteral("salvage_value"), Money::typed(d.salvageValue)},
                          {QStringLiteral("useful_life_years"), d.usefulLifeYears},
                          {QStringLiteral("useful_life_months"), d.usefulLifeMonths},
                          {QStringLiteral("depreciation_method"), d.depreciationMethod},
                          {QStringLiteral("depreciation_rate"), d.depreciationRate}};
    f += afterRate;
    f += Crud::FormFields{{QStringLiteral("location"), d.location}, {QStringLiteral("serial_number"), d.serialNumber}};
    f += beforeNotes;
    f.append({QStringLiteral("notes"), d.notes});
    return f;
}

// The answer once a saved asset's summary (if any) has been answered: a
// failed summary is the warning after the success.
OnlineAssetJournalHelper::Done savedWith(const StoreReply<QString>& reply) {
    return [reply](const OnlineAssetJournalHelper::Outcome& summary) {
        if (!summary.sent || summary.ok) return reply(Saved::done());
        reply(Saved::done(translateDatabase("لم يُسجَّل قيد الأصل", "The asset's journal entry was not posted") +
                          QStringLiteral(": ") + summary.error));
    };
}

}  // namespace

OnlineFixedAssetsStore::OnlineFixedAssetsStore()
    : m_assets(Crud::get()), m_accounts(Crud::get()), m_treasuries(Crud::get()), m_banks(Crud::get()),
      m_suppliers(Crud::get()) {}

QString OnlineFixedAssetsStore::userIdText() {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

void OnlineFixedAssetsStore::assets(const FixedAssetsQuery& query, StoreReply<QList<FixedAssetModel>> reply) {
    using A = StoreAnswer<QList<FixedAssetModel>>;
    const quint64 load = m_loads.start();
    const Crud::FormFields fields = OnlineFixedAssetsData::listFields(userType(), query.branch, query.category, query.status);
    m_assets.getListData(fields, reply.receiver(), [this, load, reply](const CrudResult& r) {
        if (!m_loads.isNewest(load)) return;  // a later load replaces this one
        if (!r.isSuccess()) return reply(A::unreachable(r.status));
        CrudListReader::Outcome o;
        QList<FixedAssetModel> assets = OnlineFixedAssetRows::fromReply(r.body, &o);
        if (!o.ok) {
            Console::print(QStringLiteral("❌ خطأ في جلب الأصول: ") + o.error);
            return reply(A::unreachable(StatusRequest::serverException));
        }
        const StatusRequest status = CrudOutcome::ofListReply(o.envelope, kReplyReading);
        if (status == StatusRequest::success) return reply(A::done(std::move(assets)));
        reply(status == StatusRequest::empty ? A::empty() : A::unreachable(status));
    });
}

void OnlineFixedAssetsStore::holders(const QString& branch, StoreReply<AssetCashHolders> reply) {
    using A = StoreAnswer<AssetCashHolders>;
    const Crud::FormFields fields{{QStringLiteral("user_type"), userType()}, {QStringLiteral("branch_id"), branch}};
    const auto failed = [](const CrudResult& r) {
        Console::print(txt("2026") + QStringLiteral(": ") + (r.error.isEmpty() ? statusRequestText(r.status) : r.error));
    };
    m_treasuries.getData(fields, reply.receiver(), [this, fields, failed, reply](const CrudResult& r) {
        if (!r.isSuccess()) {
            failed(r);
            return reply(A::refused({}));
        }
        AssetCashHolders h;
        if (const auto rows = acceptedRows(r)) {
            h.treasuries.emplace();
            for (const QJsonValue& v : *rows) h.treasuries->append(TreasuryModel::fromJson(v.toObject().toVariantMap()));
        }
        m_banks.getData(fields, reply.receiver(), [h, failed, reply](const CrudResult& b) mutable {
            if (!b.isSuccess()) failed(b);
            if (const auto rows = acceptedRows(b)) {
                h.banks.emplace();
                for (const QJsonValue& v : *rows) h.banks->append(BankModel::fromJson(v.toObject().toVariantMap()));
            }
            reply(A::done(std::move(h)));
        });
    });
}

Crud::FormFields OnlineFixedAssetsStore::disposalFields(const FixedAssetModel& asset, const DisposalChoice& choice,
                                                        const QString& branchShown) {
    QString branch = asset.branchId.value_or(QString());
    if (branch.isEmpty()) branch = branchShown;
    return {{QStringLiteral("asset_id"), idText(asset.id)},
            {QStringLiteral("disposal_date"), choice.date},
            {QStringLiteral("disposal_amount"), JsonRead::realText(choice.amount())},
            {QStringLiteral("disposal_type"), choice.type},
            {QStringLiteral("user_id"), userIdText()},
            {QStringLiteral("branch_id"), branch},
            {QStringLiteral("payment_method"), choice.method},
            {QStringLiteral("treasury_id"), choice.treasuryId.value_or(QString())},
            {QStringLiteral("bank_id"), choice.bankId.value_or(QString())},
            {QStringLiteral("journal_auto"), FeaturesHelper::journalAutoAssets() ? QStringLiteral("1") : QStringLiteral("0")}};
}

void OnlineFixedAssetsStore::dispose(const FixedAssetModel& asset, const DisposalChoice& choice, const QString& branch,
                                     StoreReply<> reply) {
    // Sent once: a disposal whose reply was lost is asked about before it
    // is sent again.
    const SentOnceKind& kind = SentOnceKinds::fixedAssetDispose();
    kind.send(disposalFields(asset, choice, branch), reply.receiver(), [reply, &kind](const OnlineSaleGuard::Outcome& o) {
        const CrudResult r = SentOnceKinds::asReply(kind, o);
        if (r.status == StatusRequest::none) return reply(StoreAnswer<>::empty());  // a question let go: nothing sent
        if (!r.isSuccess()) return reply(StoreAnswer<>::unreachable(StatusRequest::failure, r.error));
        if (CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<>::done());
        const QString message = r.data.value(QStringLiteral("message")).toString();
        reply(StoreAnswer<>::refused(message.isEmpty() ? translateDatabase("فشل استبعاد الأصل", "Failed to dispose asset") : message));
    });
}

void OnlineFixedAssetsStore::nextNumber(const QString& branch, StoreReply<QString> reply) {
    m_assets.generateAssetNumber(branch, reply.receiver(),
                                 [reply](const QString& number) { reply(StoreAnswer<QString>::done(number)); });
}

void OnlineFixedAssetsStore::chart(const QString& branch, StoreReply<AssetChart> reply) {
    const QString type = userType();
    QVariantMap fields{{QStringLiteral("user_type"), type.isEmpty() ? QStringLiteral("admin") : type}};
    if (!branch.isEmpty()) fields.insert(QStringLiteral("branch_id"), branch);
    m_accounts.getFinalAccounts(fields, reply.receiver(), [reply](const CrudResult& r) {
        const auto rows = acceptedRows(r);
        if (!rows) return reply(StoreAnswer<AssetChart>::refused({}));
        // The rows are chosen on what the server sent before any is read as
        // an account: a row that cannot be read (a parent flag sent as text,
        // a missing name) is left out alone, never the whole chart.
        AssetChart chart;
        chart.accumulatedByName = true;
        for (const QJsonValue& v : *rows) {
            const QJsonObject row = v.toObject();
            const QString code = chartRowText(row.value(QStringLiteral("code")));
            if (code == SeedCode::currentLiabilities()) chart.creditAccountId = chartRowId(row.value(QStringLiteral("id")));
            const QJsonValue parent = row.value(QStringLiteral("is_parent"));
            if (!parent.isDouble() || JsonRead::safeDouble(parent.toVariant()) != 0) continue;
            const QString type = row.value(QStringLiteral("account_type")).toString();
            const bool asset = type == QLatin1String("asset");
            const bool wanted = (asset && code.startsWith(QLatin1String("12"))) ||
                                (type == QLatin1String("expense") && code.startsWith(QLatin1String("57"))) ||
                                (asset && row.value(QStringLiteral("name_ar")).toString().contains(QStringLiteral("مجمع")));
            if (!wanted) continue;
            try {
                chart.accounts.append(AccountModel::fromJson(row.toVariantMap()));
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("❌ خطأ في تحميل الحسابات: ") + QString::fromUtf8(e.what()));
            }
        }
        reply(StoreAnswer<AssetChart>::done(std::move(chart)));
    });
}

void OnlineFixedAssetsStore::suppliers(const QString& branch, StoreReply<QList<SupplierModel>> reply) {
    const QVariantMap fields{{QStringLiteral("user_type"), userType()}, {QStringLiteral("branch_id"), branch}};
    m_suppliers.getData(fields, reply.receiver(), [reply](const CrudResult& r) {
        const auto rows = acceptedRows(r);
        if (!rows) {
            Console::print(QStringLiteral("❌ خطأ في تحميل الموردين: ") + r.error);
            return reply(StoreAnswer<QList<SupplierModel>>::refused({}));
        }
        QList<SupplierModel> list;
        for (const QJsonValue& v : *rows) list.append(SupplierModel::fromJson(v.toObject().toVariantMap()));
        reply(StoreAnswer<QList<SupplierModel>>::done(std::move(list)));
    });
}

OnlineAssetJournalHelper::Purchase OnlineFixedAssetsStore::purchaseSummary(const FixedAssetDraft& d,
                                                                           const QString& assetAccountId,
                                                                           const QString& assetId, double amount) {
    OnlineAssetJournalHelper::Purchase p;
    p.entryDate = d.acquisitionDate;
    p.assetAccountId = assetAccountId;
    p.assetId = assetId;
    p.assetName = d.nameAr;
    p.assetNumber = d.assetNumber;
    // The cost as the asset is stored, in halalas.
    p.amount = Money::round(amount);
    p.branchId = d.branch;
    p.costCenterId = d.costCenterId;
    p.userId = userIdText();
    p.paymentMethod = d.paymentMethod;
    if (d.paymentMethod == QLatin1String("cash") && d.treasuryId) p.treasuryId = d.treasuryId;
    else if (d.paymentMethod == QLatin1String("bank") && d.bankId) p.bankId = d.bankId;
    else if (d.paymentMethod == QLatin1String("credit") && d.supplierId) p.supplierId = d.supplierId;
    // The server's own fallback account.
    const std::optional<QString>& account = d.listedPayingAccount;
    p.paymentAccountId = account && !account->isEmpty() ? *account : QStringLiteral("4");
    return p;
}

Crud::FormFields OnlineFixedAssetsStore::addFields(const FixedAssetDraft& d) {
    return assetFields(d, {{QStringLiteral("branch_id"), d.branch}},
                       {{QStringLiteral("accumulated_depreciation"), QStringLiteral("0")},
                        {QStringLiteral("net_book_value"), Money::typed(d.purchaseCost)}},
                       {{QStringLiteral("asset_account_id"), idText(d.assetAccountId)},
                        {QStringLiteral("depreciation_expense_account_id"), idText(d.depreciationExpenseAccountId)},
                        {QStringLiteral("accumulated_depreciation_account_id"), idText(d.accumulatedDepreciationAccountId)},
                        {QStringLiteral("status"), QStringLiteral("active")}});
}

Crud::FormFields OnlineFixedAssetsStore::editFields(const FixedAssetDraft& d, const FixedAssetModel& stored) {
    return assetFields(d, {{QStringLiteral("id"), idText(stored.id)}}, {}, {});
}

void OnlineFixedAssetsStore::add(const FixedAssetDraft& draft, StoreReply<QString> reply) {
    using K = OnlineSaleGuard::Outcome::Kind;
    // Sent once: an asset whose reply was lost is looked for on the server's
    // list of assets before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::fixedAssetAdd();
    kind.send(addFields(draft), reply.receiver(), [draft, reply, &kind](const OnlineSaleGuard::Outcome& o) {
        if (o.kind == K::Cancelled) return reply(Saved::empty());
        if (o.kind == K::NoAnswer) return reply(Saved::unsure(kind.unreadText(o)));
        if (o.kind != K::Saved)
            return reply(Saved::refused(o.message.isEmpty() ? translateDatabase("فشل إضافة الأصل", "Failed to add asset") : o.message));
        // One purchase summary per asset, whatever a retry found.
        if (!kind.guard().bookOnce(o.invoiceId) || !FeaturesHelper::journalAutoAssets()) return reply(Saved::done());
        const std::optional<double> amount = typedNumber(draft.purchaseCost);
        if (!amount) {
            Console::print(QStringLiteral("⚠️ خطأ في قيد شراء الأصل: تكلفة غير رقمية"));
            return reply(Saved::done());
        }
        OnlineAssetJournalHelper::createPurchaseEntry(
            purchaseSummary(draft, idText(draft.assetAccountId), o.invoiceId, *amount), reply.receiver(), savedWith(reply));
    });
}

void OnlineFixedAssetsStore::edit(const FixedAssetDraft& draft, const FixedAssetModel& stored, StoreReply<QString> reply) {
    const double oldCost = stored.purchaseCost.value_or(0);
    double newCost = 0;
    try {
        newCost = AssetFieldText::cost(draft.purchaseCost);
    } catch (const FieldNumberError& e) {
        return reply(Saved::refused(e.message()));
    }
    m_assets.editData(editFields(draft, stored), reply.receiver(), [draft, stored, oldCost, newCost, reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(Saved::unreachable(r.status, r.error.isEmpty() ? statusRequestText(r.status) : r.error));
        if (!CrudOutcome::accepted(r)) {
            const QString message = r.data.value(QStringLiteral("message")).toString();
            return reply(Saved::refused(message.isEmpty() ? translateDatabase("فشل تعديل الأصل", "Failed to update asset") : message));
        }
        if (newCost == oldCost || !stored.assetAccountId) return reply(Saved::done());
        OnlineAssetJournalHelper::updateOnEdit(purchaseSummary(draft, QString::number(*stored.assetAccountId), idText(stored.id), newCost),
                                               oldCost, reply.receiver(), savedWith(reply));
    });
}
