/*
 * Runs a month's depreciation on the local file: loads the active assets, calculates the records
 * still due and posts them in the background. The asset list in m_assets feeds every calculation,
 * so assets has to run before calculate, which works on whatever was last loaded. Loading and
 * calculating answer before they return, while post returns at once and answers when its worker
 * ends. A timer carries the worker's count to the caller meanwhile, and m_run marks which posting
 * is the current one.
 */
#include "data/data_source/local/local_fixed_assets_data/local_depreciation_store.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/domain/assets/local_depreciation_helper.h"

#include <QDebug>

#include <atomic>
#include <exception>

namespace {

QString errorText(const std::exception& e) { return LocalDepreciationHelper::failureText(e); }

}  // namespace

// The records are filled in before the worker starts and not changed after. While it runs, done is
// the one field touched from both sides, hence the atomic.
struct LocalDepreciationStore::PostingRun {
    QList<DepreciationEntryModel> records;
    std::atomic<int> done{0};
    LocalDepreciationHelper::WorkerRun result;  // written by the worker, read once it has ended
};

// Builds the new list aside and moves it in last, so a throw from the read or from fromJson leaves
// the previous assets in place. Each caller decides whether to keep or clear them.
void LocalDepreciationStore::reloadAssets() {
    QList<std::shared_ptr<const FixedAssetModel>> list;
    const QList<QVariantMap> rows = LocalFixedAssetsData().getActiveAssets();
    list.reserve(rows.size());
    for (const QVariantMap& row : rows) list.append(std::make_shared<const FixedAssetModel>(FixedAssetModel::fromJson(row)));
    m_assets = std::move(list);
}

DepreciationRun LocalDepreciationStore::calculated(const QString& month) const {
    DepreciationRun run;
    run.entries = LocalDepreciationHelper::calculateAllAssetsDepreciation(m_assets, month, SqliteService::db());
    for (const DepreciationEntryModel& e : run.entries) run.total += e.amountOr0();
    return run;
}

void LocalDepreciationStore::assets(StoreReply<> reply) {
    try {
        reloadAssets();
    } catch (const std::exception& e) {
        m_assets.clear();
        qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + errorText(e);
        reply(StoreAnswer<>::refused(errorText(e)));
        return;
    }
    reply(m_assets.isEmpty() ? StoreAnswer<>::empty() : StoreAnswer<>::done());
}

// Having nothing to post is an empty answer with a message, not a refusal, so the caller can tell
// it from a failed calculation.
void LocalDepreciationStore::calculate(const QString& month, const QString&, StoreReply<DepreciationRun> reply) {
    DepreciationRun run;
    try {
        run = calculated(month);
    } catch (const std::exception& e) {
        reply(StoreAnswer<DepreciationRun>::refused(errorText(e)));
        return;
    }
    if (run.entries.isEmpty()) {
        StoreAnswer<DepreciationRun> none = StoreAnswer<DepreciationRun>::empty();
        none.message = translateDatabase("لا توجد أصول تحتاج إهلاك أو جميعها مرحّلة مسبقاً لهذه الفترة",
                                         "No assets require depreciation or all are already posted for this period");
        reply(none);
        return;
    }
    reply(StoreAnswer<DepreciationRun>::done(std::move(run)));
}

void LocalDepreciationStore::post(const DepreciationRun& given, const QString& month, const QString&,
                                  std::function<void(int done)> progress, StoreReply<DepreciationRun> reply) {
    auto run = std::make_shared<PostingRun>();
    run->records = given.entries;
    m_run = run;
    m_progress.setInterval(kProgressMs);
    // The timer is reused by each posting. Without the disconnect, the callback of an earlier
    // posting would fire too and report to its old progress function.
    m_progress.disconnect();
    // The count last told: the window hears each change once.
    auto seen = std::make_shared<int>(0);
    QObject::connect(&m_progress, &QTimer::timeout, &m_progress, [this, progress, seen] {
        if (!m_run) return;
        // Relaxed order is enough: the number stands alone, and result is not read through it.
        const int done = m_run->done.load(std::memory_order_relaxed);
        if (done == *seen) return;
        *seen = done;
        if (progress) progress(done);
    });
    m_progress.start();
    // A controller gone by the end (the page left) takes no outcome; the
    // records already posted stay posted, each whole.
    WorkerThreads::start(
        [run] {
            run->result = LocalDepreciationHelper::postOnWorker(
                run->records, [&run](int done) { run->done.store(done, std::memory_order_relaxed); });
        },
        reply.receiver(),
        [this, run, given, month, progress, reply] {
            // A later post replaces m_run, so the end of an earlier one is dropped here without
            // stopping the newer timer or answering.
            if (m_run != run) return;
            m_progress.stop();
            m_run.reset();
            // The timer may stop before its last tick: with 12 records done and 9 last told, this
            // call brings the count to 12.
            if (progress) progress(run->result.done);
            const QString error = run->result.error;
            if (error.isEmpty()) {
                // The posting has succeeded by now, so a failed reload only empties the list and
                // is logged; the answer is still done.
                try {
                    reloadAssets();
                } catch (const std::exception& e) {
                    m_assets.clear();
                    qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + errorText(e);
                }
                reply(StoreAnswer<DepreciationRun>::done());
                return;
            }
            qWarning().noquote() << QStringLiteral("❌ خطأ في ترحيل القيود: ") + error;
            // The records posted before the failure are done: the list is
            // calculated again from the stored totals, so it shows what is left.
            DepreciationRun left = given;
            // If the reload or the calculation throws, left keeps the records first given, and the
            // answer still carries the posting's own error.
            try {
                reloadAssets();
                left = calculated(month);
            } catch (const std::exception& e) {
                qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + errorText(e);
            }
            StoreAnswer<DepreciationRun> refused = StoreAnswer<DepreciationRun>::refused(error);
            refused.value = std::move(left);
            reply(refused);
        });
}
