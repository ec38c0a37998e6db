/*
 * Edits the asset passed in the route and corrects its purchase when the cost changes. startWith
 * fills the form and remembers the purchase in force in m_inForce; runSave later uses that to
 * decide on the balance check and the refund. Other changes update the row without a correcting
 * purchase.
 */
#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_edit_controller.h"

#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/posting_error.h"

#include <QDebug>

void LocalFixedAssetsEditControllerImp::onInit() {
    if (Navigator* nav = Navigator::get()) {
        // The register passes the asset as its column map.
        const QVariant arg = nav->arguments().toMap().value(QStringLiteral("asset"));
        try {
            // The asset must be taken before the loads below: they preselect the first box and
            // bank where none is chosen, and the payer of the purchase in force has to be there by
            // then.
            if (arg.isValid()) startWith(FixedAssetModel::fromJson(arg.toMap()));
        } catch (const std::exception& e) {
            qWarning().noquote() << QStringLiteral("⚠️ أصل غير مقروء: ") + QString::fromUtf8(e.what());
        }
    }
    loadAccounts();
    _loadTreasuriesAndBanks();
    loadSuppliers();
}

void LocalFixedAssetsEditControllerImp::startWith(const FixedAssetModel& a) {
    asset = a;
    fillFrom(a);
    // The controller can be kept and opened for another asset, so the previous asset's purchase
    // must not remain.
    m_inForce.reset();
    if (a.id) {
        try {
            // When the lookup is refused, the asset still opens, with no purchase in force.
            m_inForce = LocalAssetJournalHelper::purchaseInForce(*a.id);
        } catch (const PostingError& e) {
            qWarning().noquote() << QStringLiteral("⚠️ ") + e.message();
        }
    }
    // The purchase in force tells how the asset was paid; a correction
    // refunds that payer and, unless changed here, pays from it again.
    if (m_inForce) {
        // Empty values are skipped, so a purchase paid in cash sets the box and leaves the bank
        // choice as it was.
        if (!m_inForce->paymentMethod.isEmpty()) paymentMethod = m_inForce->paymentMethod;
        if (!m_inForce->treasuryId.isEmpty()) selectedTreasuryId = m_inForce->treasuryId;
        if (!m_inForce->bankId.isEmpty()) selectedBankId = m_inForce->bankId;
        if (!m_inForce->supplierId.isEmpty()) selectedSupplierId = m_inForce->supplierId;
        costCenterId = m_inForce->costCenterId;
    }
    emit changed();
}

void LocalFixedAssetsEditControllerImp::runSave() {
    // Without a stored id there is no row to update, so the save ends silently.
    if (!asset || !asset->id) return;
    const std::optional<AssetSaveOutcome> outcome = trySave([this]() -> std::optional<AssetSaveOutcome> {
        const double oldCost = asset->purchaseCost.value_or(0);
        QVariantMap row = commonColumns();
        row.insert(QStringLiteral("id"), *asset->id);
        const double newCost = JsonRead::safeDouble(row.value(QStringLiteral("purchase_cost")));
        std::optional<AssetPurchase> correction;
        const bool switchOn = FeaturesHelper::journalAutoAssets();
        // An unchanged cost leaves correction empty, so a new name or location posts no purchase.
        if (newCost != oldCost && asset->assetAccountId) {
            // The new purchase is posted when one is in force (it replaces
            // it) or, without one, while the switch is on.
            if (m_inForce || switchOn) {
                // The old money counts just when the same box or bank pays again. Going from 500
                // to 700 with 300 in the box, the same box has 800 and passes; another box holding
                // 300 gets no refund and is refused.
                double refund = 0;
                if (m_inForce && ((paymentMethod == QLatin1String("cash") && selectedTreasuryId &&
                                   m_inForce->treasuryId == *selectedTreasuryId) ||
                                  (paymentMethod == QLatin1String("bank") && selectedBankId &&
                                   m_inForce->bankId == *selectedBankId)))
                    refund = m_inForce->total;
                if (!passesBalanceCheck(newCost, refund)) return std::nullopt;
            }
            // The asset account comes from the loaded asset, not from a choice in the form.
            correction = purchaseAt(newCost, nameAr.text(), assetNumber.text(), asset->assetAccountId);
        }
        return LocalFixedAssetSaving::edit(row, oldCost, correction, switchOn);
    });
    if (!outcome) return;
    finishSave("تم تعديل الأصل الثابت بنجاح", "Fixed asset updated successfully");
}
