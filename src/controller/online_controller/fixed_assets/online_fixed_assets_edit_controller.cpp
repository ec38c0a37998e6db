/*
 * Changes an existing fixed asset on the server and corrects its purchase entry when the cost has
 * changed. The asset comes in through the route argument and startWith, which keeps the record
 * beside the form fields. runSave compares that kept record's cost with the typed one after the
 * server accepts the edit, and afterSaved decides whether the journal needs an update.
 */
#include "controller/online_controller/fixed_assets/online_fixed_assets_edit_controller.h"

#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"

#include <QPointer>

void OnlineFixedAssetsEditControllerImp::onInit() {
    if (Navigator* nav = Navigator::get()) {
        // The register passes the asset as its column map.
        const QVariant arg = nav->arguments().toMap().value(QStringLiteral("asset"));
        // A record that cannot be read is logged and the page still opens; on a first visit asset
        // then stays empty, and runSave returns without sending.
        try {
            if (arg.isValid()) startWith(FixedAssetModel::fromJson(arg.toMap()));
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("⚠️ أصل غير مقروء: ") + QString::fromUtf8(e.what()));
        }
    }
    startWithBranches();
}

void OnlineFixedAssetsEditControllerImp::startWith(const FixedAssetModel& a) {
    asset = a;
    fillFrom(a);
    // The asset record keeps neither how it was paid nor its center.
    paymentMethod = QStringLiteral("cash");
    selectedSupplierId.reset();
    costCenterId.reset();
    emit changed();
}

Crud::FormFields OnlineFixedAssetsEditControllerImp::editFields() const {
    return assetFields({{QStringLiteral("id"), asset && asset->id ? QString::number(*asset->id) : QString()}}, {}, {});
}

void OnlineFixedAssetsEditControllerImp::runSave() {
    if (m_busy || !asset) return;
    emit changed();
    // The old cost is taken before the request and carried by value into the reply, so the
    // comparison uses the cost as it stood when saving began. A record without a cost counts as 0.
    const double oldCost = asset->purchaseCost.value_or(0);
    double newCost = 0;
    try {
        newCost = strictAmount(purchaseCost, QStringLiteral("تكلفة الشراء"), QStringLiteral("Purchase Cost"));
    } catch (const FieldNumberError& e) {
        showSaveError(e.message());
        return;
    }
    m_busy = true;
    m_assets.editData(editFields(), this, [this, oldCost, newCost](const CrudResult& r) {
        if (!acceptedSave(r, "فشل تعديل الأصل", "Failed to update asset")) return;
        afterSaved(oldCost, newCost);
    });
}

void OnlineFixedAssetsEditControllerImp::afterSaved(double oldCost, double newCost) {
    QPointer<OnlineFixedAssetsEditControllerImp> guard(this);
    const auto finish = [guard](const OnlineAssetJournalHelper::Outcome& summary) {
        if (!guard) return;
        guard->m_busy = false;
        guard->finishSave("تم تعديل الأصل الثابت بنجاح", "Fixed asset updated successfully", summary);
    };
    // An unchanged cost, or an asset without an asset account, needs no journal work. Going from
    // 1000 to 1200 passes both figures on: 1200 in the summary and 1000 as the old cost.
    if (newCost == oldCost || !asset->assetAccountId) {
        finish({});
        return;
    }
    OnlineAssetJournalHelper::updateOnEdit(
        purchaseSummary(QString::number(*asset->assetAccountId), asset->id ? QString::number(*asset->id) : QString(),
                        newCost),
        oldCost, this, finish);
}
