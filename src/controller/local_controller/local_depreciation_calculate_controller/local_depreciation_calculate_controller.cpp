/*
 * Calculates the depreciation of the active assets for a period and posts it on a worker thread.
 * The assets are loaded first, calculateDepreciation() derives the entries from them, and posting
 * works on a copy of those entries. During a posting the controller and the worker share one
 * PostingRun: a timer polls its counter for the progress, and the completion reads its result.
 * finishPosting() then reloads the assets, because posting changes the stored totals the next
 * calculation starts from.
 */
#include "controller/local_controller/local_depreciation_calculate_controller/local_depreciation_calculate_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/domain/assets/local_depreciation_helper.h"
#include "documents/report_docs/local_advanced_print_helper.h"

#include <QDebug>
#include <QPointer>

#include <atomic>

namespace {

QString errorText(const std::exception& e) { return LocalDepreciationHelper::failureText(e); }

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
        // reloadAssets() leaves the old list when it throws, so it is emptied here to keep stale
        // assets from showing under the failure.
        assets.clear();
        qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + errorText(e);
        statusRequest = StatusRequest::failure;
    }
    emit changed();
}

void LocalDepreciationCalculateControllerImp::reloadAssets() {
    // Built aside and swapped in whole, so a record that cannot be read does not leave half a
    // list.
    QList<std::shared_ptr<const FixedAssetModel>> list;
    const QList<QVariantMap> rows = LocalFixedAssetsData().getActiveAssets();
    list.reserve(rows.size());
    for (const QVariantMap& row : rows) list.append(std::make_shared<const FixedAssetModel>(FixedAssetModel::fromJson(row)));
    assets = std::move(list);
}

void LocalDepreciationCalculateControllerImp::calculateDepreciation() {
    if (refuseWhileRunning()) return;
    statusRequest = StatusRequest::loading;
    // The former result goes first, so entries of another period are not left standing as if they
    // belonged to this one.
    entries.clear();
    totalDepreciation = 0;
    emit changed();
    try {
        entries = LocalDepreciationHelper::calculateAllAssetsDepreciation(assets, periodDate.text(), SqliteService::db());
        // An entry without an amount adds 0: amounts of 100, none and 50 give 150.
        for (const DepreciationEntryModel& e : entries) totalDepreciation += e.amountOr0();
        if (!entries.isEmpty()) {
            statusRequest = StatusRequest::success;
            CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                          translateDatabase("تم حساب الإهلاك لـ ", "Depreciation calculated for ") +
                                              QString::number(entries.size()) + translateDatabase(" أصل", " asset(s)"));
        } else {
            // Having nothing to depreciate is an outcome of its own, told as a notice and not as
            // an error.
            statusRequest = StatusRequest::empty;
            CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                          translateDatabase("لا توجد أصول تحتاج إهلاك أو جميعها مرحّلة مسبقاً لهذه الفترة",
                                                            "No assets require depreciation or all are already posted for this period"));
        }
    } catch (const std::exception& e) {
        calculationFailed(errorText(e));
    }
    emit changed();
}

void LocalDepreciationCalculateControllerImp::postDepreciationEntries() {
    if (!readyToPost()) return;
    QPointer<LocalDepreciationCalculateControllerImp> guard(this);
    askToPost([guard] {
        // Tested again when the answer comes: the page may have closed or another posting may have
        // begun while the question was open.
        if (guard && !guard->m_running) guard->startPosting();
    });
}

// Held by the controller and by the worker's lambdas through a shared_ptr, so leaving the page
// does not free records still being posted. The counter is atomic because the worker writes it
// while the window's thread reads it.
struct LocalDepreciationCalculateControllerImp::PostingRun {
    QList<DepreciationEntryModel> records;
    std::atomic<int> done{0};
    LocalDepreciationHelper::WorkerRun result;  // written by the worker, read once it has ended
};

void LocalDepreciationCalculateControllerImp::startPosting() {
    m_running = true;
    auto run = std::make_shared<PostingRun>();
    // A copy, so the worker never reads the list the window shows and may change.
    run->records = entries;
    m_run = run;
    postingDone = 0;
    postingTotal = int(run->records.size());
    statusRequest = StatusRequest::loading;
    emit changed();
    emit progressChanged();
    m_progress.setInterval(kProgressMs);
    // startPosting() connects on each run; without the unique flag a second posting would call
    // followPosting() twice per tick. The flag works with a member function, not with a lambda.
    connect(&m_progress, &QTimer::timeout, this, &LocalDepreciationCalculateControllerImp::followPosting,
            Qt::UniqueConnection);
    m_progress.start();
    // A controller gone by the end (the page left) takes no outcome; the
    // records already posted stay posted, each whole.
    WorkerThreads::start(
        [run] {
            run->result = LocalDepreciationHelper::postOnWorker(
                run->records, [&run](int done) { run->done.store(done, std::memory_order_relaxed); });
        },
        this,
        [this, run] {
            // Only the run the controller currently holds may finish it.
            if (m_run != run) return;
            m_progress.stop();
            // With m_run empty, a late timer tick returns at once in followPosting().
            m_run.reset();
            // The last tick may lag behind the worker: if it saw 9 of 12 records, this brings the
            // count to 12 before the outcome is shown.
            postingDone = run->result.done;
            emit progressChanged();
            finishPosting(run->result.error);
        });
}

void LocalDepreciationCalculateControllerImp::followPosting() {
    if (!m_run) return;
    // Relaxed order is enough, as the number is only displayed and no other data is read on the
    // strength of it.
    const int done = m_run->done.load(std::memory_order_relaxed);
    if (done == postingDone) return;
    postingDone = done;
    emit progressChanged();
}

void LocalDepreciationCalculateControllerImp::finishPosting(const QString& error) {
    postingDone = 0;
    postingTotal = 0;
    if (error.isEmpty()) {
        entries.clear();
        totalDepreciation = 0;
        // Called while m_running is still set, so no posting can start from the old entries before
        // the assets are fresh.
        loadActiveAssets();
        m_running = false;
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                      translateDatabase("تم ترحيل قيود الإهلاك بنجاح", "Depreciation entries posted successfully"));
        // loadActiveAssets() has set a status for the asset list; the posting's own outcome
        // replaces it.
        statusRequest = StatusRequest::success;
        emit changed();
        return;
    }
    qWarning().noquote() << QStringLiteral("❌ خطأ في ترحيل القيود: ") + error;
    // m_running stays set through this message and the recalculation, so a second posting cannot
    // begin with entries that are partly posted.
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), error);
    // The records posted before the failure are done: the list is
    // calculated again from the stored totals, so it shows what is left.
    try {
        // The assets have to be reloaded first, because the calculation works from this list and
        // not only from the database.
        reloadAssets();
        entries = LocalDepreciationHelper::calculateAllAssetsDepreciation(assets, periodDate.text(), SqliteService::db());
        totalDepreciation = 0;
        for (const DepreciationEntryModel& e : entries) totalDepreciation += e.amountOr0();
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + errorText(e);
    }
    m_running = false;
    // The status stays a failure even when the recalculation succeeds, since the posting did not
    // complete.
    statusRequest = StatusRequest::failure;
    emit changed();
}

void LocalDepreciationCalculateControllerImp::printRows(const QList<DepreciationEntryModel>& rows, const QString& period, double total,
                                                        PrintDone done) {
    // The callback is handed over to the print helper and is not called here.
    LocalAdvancedPrintHelper::printDepreciation(rows, period, total, std::move(done));
}
