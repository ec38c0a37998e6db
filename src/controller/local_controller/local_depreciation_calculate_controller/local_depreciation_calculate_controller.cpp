#include "controller/local_controller/local_depreciation_calculate_controller/local_depreciation_calculate_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "helper/assets/local_depreciation_helper.h"
#include "helper/posting/posting_error.h"
#include "helper/print/local_advanced_print_helper.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

QString errorText(const std::exception& e) {
    if (const auto* p = dynamic_cast<const PostingError*>(&e)) return p->message();
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

void LocalDepreciationCalculateControllerImp::onInit() {
    periodDate.setText(currentMonth());
    loadActiveAssets();
}

void LocalDepreciationCalculateControllerImp::loadActiveAssets() {
    statusRequest = StatusRequest::loading;
    emit changed();
    try {
        reloadAssets();
        statusRequest = assets.isEmpty() ? StatusRequest::empty : StatusRequest::success;
    } catch (const std::exception& e) {
        assets.clear();
        qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + errorText(e);
        statusRequest = StatusRequest::failure;
    }
    emit changed();
}

void LocalDepreciationCalculateControllerImp::reloadAssets() {
    QList<std::shared_ptr<const FixedAssetModel>> list;
    const QList<QVariantMap> rows = LocalFixedAssetsData().getActiveAssets();
    list.reserve(rows.size());
    for (const QVariantMap& row : rows) list.append(std::make_shared<const FixedAssetModel>(FixedAssetModel::fromJson(row)));
    assets = std::move(list);
}

void LocalDepreciationCalculateControllerImp::calculateDepreciation() {
    if (refuseWhileRunning()) return;
    statusRequest = StatusRequest::loading;
    entries.clear();
    totalDepreciation = 0;
    emit changed();
    try {
        entries = LocalDepreciationHelper::calculateAllAssetsDepreciation(assets, periodDate.text(), SqliteService::db());
        for (const DepreciationEntryModel& e : entries) totalDepreciation += e.amountOr0();
        if (!entries.isEmpty()) {
            statusRequest = StatusRequest::success;
            CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                          translateDatabase("تم حساب الإهلاك لـ ", "Depreciation calculated for ") +
                                              QString::number(entries.size()) + translateDatabase(" أصل", " asset(s)"));
        } else {
            statusRequest = StatusRequest::empty;
            CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                          translateDatabase("لا توجد أصول تحتاج إهلاك أو جميعها مرحّلة مسبقاً لهذه الفترة",
                                                            "No assets require depreciation or all are already posted for this period"));
        }
    } catch (const std::exception& e) {
        entries.clear();
        totalDepreciation = 0;
        statusRequest = StatusRequest::failure;
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), errorText(e));
    }
    emit changed();
}

void LocalDepreciationCalculateControllerImp::postDepreciationEntries() {
    if (refuseWhileRunning()) return;
    if (entries.isEmpty()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("يرجى حساب الإهلاك أولاً", "Please calculate depreciation first"));
        return;
    }
    if (!FeaturesHelper::journalAutoDepreciation()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("إنشاء القيد المحاسبي التلقائي معطّل من الإعدادات",
                                                        "Automatic journal entries are disabled in settings"));
        return;
    }
    QPointer<LocalDepreciationCalculateControllerImp> guard(this);
    askToPost([guard] {
        if (guard && !guard->m_running) guard->startPosting();
    });
}

void LocalDepreciationCalculateControllerImp::startPosting() {
    m_running = true;
    m_posting = entries;
    m_next = 0;
    postingDone = 0;
    postingTotal = int(m_posting.size());
    statusRequest = StatusRequest::loading;
    emit changed();
    QTimer::singleShot(0, this, &LocalDepreciationCalculateControllerImp::postSlice);
}

void LocalDepreciationCalculateControllerImp::postSlice() {
    QElapsedTimer slice;
    slice.start();
    try {
        const QSqlDatabase db = SqliteService::db();
        while (m_next < m_posting.size() && slice.elapsed() < kSliceMs) {
            LocalDepreciationHelper::postOne(m_posting.at(m_next), db);
            ++m_next;
        }
    } catch (const std::exception& e) {
        finishPosting(errorText(e));
        return;
    }
    postingDone = m_next;
    emit progressChanged();
    if (m_next < m_posting.size()) {
        QTimer::singleShot(0, this, &LocalDepreciationCalculateControllerImp::postSlice);
        return;
    }
    finishPosting(QString());
}

void LocalDepreciationCalculateControllerImp::finishPosting(const QString& error) {
    m_posting.clear();
    postingDone = 0;
    postingTotal = 0;
    if (error.isEmpty()) {
        entries.clear();
        totalDepreciation = 0;
        loadActiveAssets();
        m_running = false;
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                      translateDatabase("تم ترحيل قيود الإهلاك بنجاح", "Depreciation entries posted successfully"));
        statusRequest = StatusRequest::success;
        emit changed();
        return;
    }
    qWarning().noquote() << QStringLiteral("❌ خطأ في ترحيل القيود: ") + error;
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), error);
    // The records posted before the failure are done: the list is
    // calculated again from the stored totals, so it shows what is left.
    try {
        reloadAssets();
        entries = LocalDepreciationHelper::calculateAllAssetsDepreciation(assets, periodDate.text(), SqliteService::db());
        totalDepreciation = 0;
        for (const DepreciationEntryModel& e : entries) totalDepreciation += e.amountOr0();
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + errorText(e);
    }
    m_running = false;
    statusRequest = StatusRequest::failure;
    emit changed();
}

void LocalDepreciationCalculateControllerImp::printRows(const QList<QVariantMap>& rows, const QString& period, double total,
                                                        PrintDone done) {
    LocalAdvancedPrintHelper::printDepreciation(rows, period, total, std::move(done));
}
