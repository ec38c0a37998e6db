#include "controller/online_controller/fixed_assets/online_fixed_assets_edit_controller.h"

#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <QPointer>

void OnlineFixedAssetsEditControllerImp::onInit() {
    if (Navigator* nav = Navigator::get()) {
        // The register passes the asset as its column map.
        const QVariant arg = nav->arguments().toMap().value(QStringLiteral("asset"));
        try {
            if (arg.isValid()) startWith(FixedAssetModel::fromJson(arg.toMap()));
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("⚠️ أصل غير مقروء: ") + QString::fromUtf8(e.what()));
        }
    }
    QPointer<OnlineFixedAssetsEditControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        const auto& b = guard->m_branches;
        if ((!b.selectedBranchId() || b.selectedBranchId()->isEmpty()) && !b.branches().isEmpty())
            guard->m_branches.setSelectedBranchId(b.branches().first().id);
        guard->loadForBranch();
        emit guard->changed();
    });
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
    const QString english = nameEn.text().isEmpty() ? nameAr.text() : nameEn.text();
    return {{QStringLiteral("id"), asset && asset->id ? QString::number(*asset->id) : QString()},
            {QStringLiteral("asset_number"), assetNumber.text()},
            {QStringLiteral("name_ar"), nameAr.text()},
            {QStringLiteral("name_en"), english},
            {QStringLiteral("asset_category"), assetCategory.value_or(QString())},
            {QStringLiteral("acquisition_date"), acquisitionDate.text()},
            {QStringLiteral("purchase_cost"), Money::typed(purchaseCost.text())},
            {QStringLiteral("salvage_value"), Money::typed(salvageValue.text())},
            {QStringLiteral("useful_life_years"), usefulLifeYears.text()},
            {QStringLiteral("useful_life_months"), usefulLifeMonths.text()},
            {QStringLiteral("depreciation_method"), depreciationMethod},
            {QStringLiteral("depreciation_rate"), depreciationRate.text()},
            {QStringLiteral("location"), location.text()},
            {QStringLiteral("serial_number"), serialNumber.text()},
            {QStringLiteral("notes"), notes.text()}};
}

void OnlineFixedAssetsEditControllerImp::runSave() {
    if (m_busy || !asset) return;
    emit changed();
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
        if (!r.isSuccess()) {
            m_busy = false;
            showSaveError(r.error.isEmpty() ? statusRequestText(r.status) : r.error);
            emit changed();
            return;
        }
        if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            m_busy = false;
            showSaveError(refusalText(r.data, "فشل تعديل الأصل", "Failed to update asset"));
            emit changed();
            return;
        }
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
    if (newCost == oldCost || !asset->assetAccountId) {
        finish({});
        return;
    }
    OnlineAssetJournalHelper::Purchase p;
    p.entryDate = acquisitionDate.text();
    p.assetAccountId = QString::number(*asset->assetAccountId);
    p.assetId = asset->id ? QString::number(*asset->id) : QString();
    p.assetName = nameAr.text();
    p.assetNumber = assetNumber.text();
    p.amount = Money::round(newCost);
    p.branchId = selectedBranchId().value_or(QString());
    p.costCenterId = costCenterId;
    p.userId = userIdText();
    fillPayment(p);
    OnlineAssetJournalHelper::updateOnEdit(p, oldCost, this, finish);
}
