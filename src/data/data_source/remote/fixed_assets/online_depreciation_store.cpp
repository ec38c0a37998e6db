#include "data/data_source/remote/fixed_assets/online_depreciation_store.h"

#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/fixed_assets/online_fixed_asset_rows.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"

#include <QJsonArray>
#include <QPointer>

#include <exception>

QString OnlineDepreciationStore::signedInUser() {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

Crud::FormFields OnlineDepreciationStore::calculateFields(const QString& branchId, const QString& month) {
    return {{QStringLiteral("branch_id"), branchId}, {QStringLiteral("period_date"), month}};
}

QString OnlineDepreciationStore::entriesJson(const QList<DepreciationEntryModel>& records) {
    // Written by hand: the keys go in this order, and every value is a
    // number's text (no character that needs escaping).
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < records.size(); ++i) {
        const DepreciationEntryModel& r = records.at(i);
        if (i) out += u',';
        out += QStringLiteral("{\"asset_id\":\"") + QString::number(r.assetId.value_or(0)) +
               QStringLiteral("\",\"depreciation_amount\":\"") + JsonRead::realText(r.depreciationAmount.value_or(0)) +
               QStringLiteral("\",\"accumulated\":\"") + JsonRead::realText(r.accumulatedDepreciation.value_or(0)) +
               QStringLiteral("\",\"net_book_value\":\"") + JsonRead::realText(r.netBookValue.value_or(0)) +
               QStringLiteral("\"}");
    }
    out += u']';
    return out;
}

Crud::FormFields OnlineDepreciationStore::postFields(const QList<DepreciationEntryModel>& records,
                                                                      const QString& month, const QString& branchId,
                                                                      const QString& userId) {
    return {{QStringLiteral("entries"), entriesJson(records)},
            {QStringLiteral("period_date"), month},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("user_id"), userId}};
}

OnlineDepreciationStore::CalculateReply OnlineDepreciationStore::readCalculateReply(
    QByteArrayView body) {
    CalculateReply out;
    // One pass over the bytes: the records are read where they stand in
    // "entries", before the status (which may come after "data") is known;
    // what they hold counts only for a "success".
    QList<DepreciationEntryModel> records;
    std::exception_ptr badRecord;
    bool dataObject = false;
    char entriesKind = 0;  // 0: no "entries"
    const CrudListReader::Outcome read = CrudListReader::readNestedList(
        body, QLatin1StringView("entries"),
        [&records, &badRecord](const CrudListReader::Row& row) {
            if (badRecord) return;
            try {
                // Texts are made straight from the bytes: names seldom
                // repeat, so the reply's shared texts would only cost.
                records.append(DepreciationEntryModel::fromGetter([&row](const char* key) -> QVariant {
                    const QLatin1StringView name(key);
                    const CrudListReader::Row::Field* f = row.find(name);
                    if (!f) return {};
                    if (f->kind == 's')
                        return QVariant(f->escaped ? *row.textOrNull(name, nullptr, false) : QString::fromUtf8(f->raw));
                    return row.value(name);
                }));
            } catch (...) {
                badRecord = std::current_exception();
            }
        },
        [&out, &dataObject, &entriesKind](const CrudListReader::Row& data) {
            dataObject = true;
            if (const CrudListReader::Row::Field* list = data.find(QLatin1StringView("entries"))) entriesKind = list->kind;
            // A reply's number is never infinite, so its value reads as its text would.
            out.total = JsonRead::safeDouble(data.value(QLatin1StringView("total_depreciation")));
        });
    if (!read.ok) {
        out.error = read.error;
        out.total = 0;
        return out;
    }
    out.readable = true;
    out.status = CrudOutcome::word(read.envelope);
    if (CrudOutcome::ofListWord(out.status, kReplyReading) != StatusRequest::success) {
        out.total = 0;
        return out;
    }
    if (!dataObject) throw JsonRead::RecordReadError(QStringLiteral("the reply has no \"data\""));
    if (entriesKind == 'a') {
        if (badRecord) std::rethrow_exception(badRecord);
        if (read.skipped > 0) throw JsonRead::RecordReadError(QStringLiteral("an element of \"entries\" is not an object"));
        out.entries = std::move(records);
    } else if (entriesKind != 0 && entriesKind != 'z') {
        throw JsonRead::RecordReadError(QStringLiteral("\"entries\" must be a list"));
    }
    return out;
}

void OnlineDepreciationStore::calculate(const QString& month, const QString& branch, StoreReply<DepreciationRun> reply) {
    using Answer = StoreAnswer<DepreciationRun>;
    Crud* crud = Crud::get();
    // Without a client nothing is asked.
    if (!crud) return reply(Answer::unreachable(StatusRequest::none));
    crud->postListData(AppLink::depreciationCalculate(), calculateFields(branch, month), reply.receiver(), [reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(Answer::unreachable(r.status));
        CalculateReply read;
        try {
            read = readCalculateReply(r.body);
        } catch (const std::exception& e) {
            return reply(Answer::refused(QString::fromUtf8(e.what())));
        }
        if (!read.readable) {
            Console::print(QStringLiteral("❌ رد غير مقروء: ") + read.error);
            return reply(Answer::unreachable(StatusRequest::failure));
        }
        const StatusRequest s = CrudOutcome::ofListWord(read.status, kReplyReading);
        if (s != StatusRequest::success) {
            Answer none = Answer::unreachable(s);
            none.outcome = StoreOutcome::empty;
            none.message = translateDatabase("لا توجد أصول تحتاج إهلاك أو جميعها مرحّلة مسبقاً لهذه الفترة",
                                             "No assets need depreciation or all are already posted for this period");
            return reply(none);
        }
        reply(Answer::done({std::move(read.entries), read.total, {}}));
    });
}

void OnlineDepreciationStore::post(const DepreciationRun& run, const QString& month, const QString& branch,
                                   std::function<void(int done)>, StoreReply<DepreciationRun> reply) {
    using Answer = StoreAnswer<DepreciationRun>;
    Crud* crud = Crud::get();
    if (!crud) {
        Answer a = Answer::unreachable(StatusRequest::none);
        a.value = run;
        return reply(a);
    }
    QPointer<QObject> receiver(reply.receiver());
    crud->postDataOnceInOrder(AppLink::depreciationPost(), postFields(run.entries, month, branch, signedInUser()), receiver,
                              [this, receiver, run, branch, month, reply](const CrudResult& r) {
                                  if (!receiver) return;
                                  if (!r.isSuccess()) {
                                      Answer a = Answer::unreachable(r.status);
                                      a.value = run;
                                      return reply(a);
                                  }
                                  if (CrudOutcome::succeeded(r.data)) return sendSummaries(receiver, run.entries, branch, month, reply);
                                  const QString message = r.data.value(QStringLiteral("message")).toString();
                                  Answer a = Answer::refused(message.isEmpty() ? translateDatabase("فشل الترحيل", "Posting failed") : message);
                                  a.value = run;
                                  reply(a);
                              });
}

void OnlineDepreciationStore::sendSummaries(QObject* receiver, QList<DepreciationEntryModel> records, QString branchId,
                                            QString month, StoreReply<DepreciationRun> reply) {
    m_summaryRecords = std::move(records);
    m_summaryBranch = std::move(branchId);
    m_summaryMonth = std::move(month);
    m_summaryProblems.clear();
    m_branchAssets.clear();
    m_receiver = receiver;
    m_reply = std::move(reply);
    // The records read from the server carry no accounts: the branch's
    // assets give them.
    const Crud::FormFields fields =
        OnlineFixedAssetsData::listFields(prefs().getString(QStringLiteral("userType")), m_summaryBranch, QString(), QString());
    OnlineFixedAssetsData(Crud::get()).getListData(fields, receiver, [this](const CrudResult& r) {
        if (r.isSuccess()) {
            CrudListReader::Outcome o;
            const QList<FixedAssetModel> list = OnlineFixedAssetRows::fromReply(r.body, &o);
            if (o.ok && CrudOutcome::succeeded(o.envelope))
                for (const FixedAssetModel& a : list)
                    if (a.id) m_branchAssets.insert(*a.id, a);
            if (!o.ok) Console::print(QStringLiteral("⚠️ تعذر قراءة قائمة الأصول: ") + o.error);
        } else {
            Console::print(QStringLiteral("⚠️ تعذر جلب قائمة الأصول: ") + r.error);
        }
        sendSummary(0);
    });
}

void OnlineDepreciationStore::sendSummary(int index) {
    if (index >= m_summaryRecords.size()) {
        m_summaryRecords.clear();
        m_branchAssets.clear();
        DepreciationRun posted;
        posted.unsent = std::move(m_summaryProblems);
        m_summaryProblems.clear();
        const StoreReply<DepreciationRun> reply = std::move(m_reply);
        m_reply = {};
        reply(StoreAnswer<DepreciationRun>::done(std::move(posted)));
        return;
    }
    const DepreciationEntryModel& r = m_summaryRecords.at(index);
    const double amount = r.depreciationAmount.value_or(0);
    const QString assetId = QString::number(r.assetId.value_or(0));
    if (amount <= 0) {  // no entry for nothing
        sendSummary(index + 1);
        return;
    }
    const auto found = r.assetId ? m_branchAssets.constFind(*r.assetId) : m_branchAssets.constEnd();
    const QString name = r.asset->nameAr.value_or(found != m_branchAssets.constEnd() ? found->nameAr.value_or(QString()) : QString());
    const QString label = name.isEmpty() ? assetId : name + QStringLiteral(" (") + assetId + QStringLiteral(")");
    if (found == m_branchAssets.constEnd() || !found->depreciationExpenseAccountId || !found->accumulatedDepreciationAccountId) {
        const QString why = QStringLiteral("الأصل غير موجود في قائمة الفرع أو بلا حسابات");
        Console::print(QStringLiteral("⚠️ لم يُرسل قيد إهلاك الأصل ") + assetId + QStringLiteral(": ") + why);
        ErrorLogService::logError(QStringLiteral("OnlineDepreciationCalculate"),
                                  QStringLiteral("depreciation #%1: %2").arg(assetId, why));
        m_summaryProblems.append(label);
        sendSummary(index + 1);
        return;
    }
    const QString month = r.periodDate.value_or(m_summaryMonth);
    QPointer<QObject> guard(m_receiver);
    OnlineAssetJournalHelper::createDepreciationEntry(
        QString::number(*found->accumulatedDepreciationAccountId), assetId, name, m_summaryBranch,
        QString::number(*found->depreciationExpenseAccountId), month, amount, signedInUser(), m_receiver,
        [this, guard, index, label](const OnlineAssetJournalHelper::Outcome& o) {
            if (!guard) return;
            if (!o.ok) m_summaryProblems.append(label);
            sendSummary(index + 1);
        });
}
