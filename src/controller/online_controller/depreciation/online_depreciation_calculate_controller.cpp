/*
 * Runs a month's depreciation for a branch in two server steps: calculate the entries, then post
 * them. calculateDepreciation fills entries through readCalculateReply. Once the user agrees,
 * postDepreciationEntries posts a copy of them; on success sendSummaries fetches the branch's
 * assets for their accounts, and sendSummary sends the journal entries one after another until
 * summariesDone closes the run. m_running stays set along the whole chain, and the m_summary
 * members carry the posted records, branch and month from step to step.
 */
#include "controller/online_controller/depreciation/online_depreciation_calculate_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/fixed_assets/online_fixed_asset_rows.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QJsonArray>
#include <QPointer>

#include <exception>

OnlineDepreciationCalculateControllerImp::OnlineDepreciationCalculateControllerImp(QObject* parent)
    : DepreciationCalculateController(parent) {}

QString OnlineDepreciationCalculateControllerImp::branchId() const {
    return m_branches.selectedBranchId().value_or(QString());
}

QString OnlineDepreciationCalculateControllerImp::signedInUser() {
    const QString id = prefs().getString(QStringLiteral("id"));
    // A user id that is not stored goes out as "1", so "user_id" is not sent empty.
    return id.isEmpty() ? QStringLiteral("1") : id;
}

void OnlineDepreciationCalculateControllerImp::onInit() {
    // Only a starting value: calculating and posting each read the month from this field when they
    // begin.
    periodDate.setText(currentMonth());
    m_branches.ensureBranchesInitialized();
}

Crud::FormFields OnlineDepreciationCalculateControllerImp::calculateFields(const QString& branchId, const QString& month) {
    return {{QStringLiteral("branch_id"), branchId}, {QStringLiteral("period_date"), month}};
}

QString OnlineDepreciationCalculateControllerImp::entriesJson(const QList<DepreciationEntryModel>& records) {
    // Written by hand: the keys go in this order, and every value is a
    // number's text (no character that needs escaping).
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Numbers go out as quoted text, so asset 7 becomes "asset_id":"7". A missing value is
        // written as zero and the record is kept; an empty list gives [].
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

Crud::FormFields OnlineDepreciationCalculateControllerImp::postFields(const QList<DepreciationEntryModel>& records,
                                                                      const QString& month, const QString& branchId,
                                                                      const QString& userId) {
    return {{QStringLiteral("entries"), entriesJson(records)},
            {QStringLiteral("period_date"), month},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("user_id"), userId}};
}

// Has three kinds of result. An unreadable body returns with readable false and the reader's
// error. A status other than success returns with that status, no entries and a total of 0. A
// success whose "data" or "entries" has the wrong shape, or holds a bad record, throws, so the
// caller must catch.
OnlineDepreciationCalculateControllerImp::CalculateReply OnlineDepreciationCalculateControllerImp::readCalculateReply(
    QByteArrayView body) {
    CalculateReply out;
    // One pass over the bytes: the records are read where they stand in
    // "entries", before the status (which may come after "data") is known;
    // what they hold counts only for a "success".
    QList<DepreciationEntryModel> records;
    // Held back and not thrown at once, because a bad record counts only if the status turns out
    // to be a success.
    std::exception_ptr badRecord;
    bool dataObject = false;
    // Takes the field's kind: 'a' is read as the list, 'z' passes like a missing field, and any
    // other kind is refused on a success.
    char entriesKind = 0;  // 0: no "entries"
    const CrudListReader::Outcome read = CrudListReader::readNestedList(
        body, QLatin1StringView("entries"),
        [&records, &badRecord](const CrudListReader::Row& row) {
            // One bad record already spoils the whole list, so the rows after it are not read.
            if (badRecord) return;
            try {
                // Texts are made straight from the bytes: names seldom
                // repeat, so the reply's shared texts would only cost.
                records.append(DepreciationEntryModel::fromGetter([&row](const char* key) -> QVariant {
                    const QLatin1StringView name(key);
                    const CrudListReader::Row::Field* f = row.find(name);
                    if (!f) return {};
                    // Unescaped text can be taken from the raw bytes as UTF-8; escaped text has to
                    // be decoded by textOrNull first.
                    if (f->kind == 's')
                        return QVariant(f->escaped ? *row.textOrNull(name, nullptr, false) : QString::fromUtf8(f->raw));
                    return row.value(name);
                }));
            } catch (...) {
                badRecord = std::current_exception();
            }
        },
        [&out, &dataObject, &entriesKind](const CrudListReader::Row& data) {
            // Set only from this callback, which is how the check further down knows that "data"
            // was there.
            dataObject = true;
            if (const CrudListReader::Row::Field* list = data.find(QLatin1StringView("entries"))) entriesKind = list->kind;
            // A reply's number is never infinite, so its value reads as its text would.
            out.total = JsonRead::safeDouble(data.value(QLatin1StringView("total_depreciation")));
        });
    // The total may have been read before the body proved unreadable, so it is set back to 0.
    if (!read.ok) {
        out.error = read.error;
        out.total = 0;
        return out;
    }
    out.readable = true;
    out.status = CrudOutcome::word(read.envelope);
    // Judged before the shape of "data", so a refusal that carries no "data" is an ordinary result
    // and not an exception.
    if (CrudOutcome::ofListWord(out.status, kReplyReading) != StatusRequest::success) {
        out.total = 0;
        return out;
    }
    if (!dataObject) throw JsonRead::RecordReadError(QStringLiteral("the reply has no \"data\""));
    if (entriesKind == 'a') {
        // The records are handed out only after both checks. If one of three elements is not an
        // object, the call throws and does not return the other two, so a partial list is not
        // taken for the whole.
        if (badRecord) std::rethrow_exception(badRecord);
        if (read.skipped > 0) throw JsonRead::RecordReadError(QStringLiteral("an element of \"entries\" is not an object"));
        out.entries = std::move(records);
    } else if (entriesKind != 0 && entriesKind != 'z') {
        throw JsonRead::RecordReadError(QStringLiteral("\"entries\" must be a list"));
    }
    return out;
}

void OnlineDepreciationCalculateControllerImp::calculateDepreciation() {
    if (refuseWhileRunning()) return;
    Crud* crud = Crud::get();
    // Checked before any state changes, so without a Crud the entries on show stay as they are.
    if (!crud) return;
    m_running = true;
    statusRequest = StatusRequest::loading;
    // The old result goes before the request, so a failed calculation leaves no entries of another
    // month or branch behind.
    entries.clear();
    totalDepreciation = 0;
    emit changed();
    crud->postListData(AppLink::depreciationCalculate(), calculateFields(branchId(), periodDate.text()), this,
                       [this](const CrudResult& r) {
                           // Cleared before the outcome is looked at, so every path below leaves
                           // the controller ready for another run.
                           m_running = false;
                           if (!r.isSuccess()) {
                               statusRequest = r.status;
                               emit changed();
                               return;
                           }
                           try {
                               CalculateReply reply = readCalculateReply(r.body);
                               // Tested first, because an unreadable reply returns before its
                               // status is filled in.
                               if (!reply.readable) {
                                   Console::print(QStringLiteral("❌ رد غير مقروء: ") + reply.error);
                                   statusRequest = StatusRequest::failure;
                               } else if (CrudOutcome::ofListWord(reply.status, kReplyReading) == StatusRequest::success) {
                                   entries = std::move(reply.entries);
                                   totalDepreciation = reply.total;
                                   // A success without entries gets the empty state and no dialog.
                                   if (!entries.isEmpty()) {
                                       statusRequest = StatusRequest::success;
                                       CustomDefaultDialogs::success(
                                           translateDatabase("نجاح", "Success"),
                                           translateDatabase("تم حساب الإهلاك لـ ", "Depreciation calculated for ") +
                                               QString::number(entries.size()) + translateDatabase(" أصل", " assets"));
                                   } else {
                                       statusRequest = StatusRequest::empty;
                                   }
                               } else {
                                   statusRequest = CrudOutcome::ofListWord(reply.status, kReplyReading);
                                   CustomDefaultDialogs::warning(
                                       translateDatabase("تنبيه", "Warning"),
                                       translateDatabase("لا توجد أصول تحتاج إهلاك أو جميعها مرحّلة مسبقاً لهذه الفترة",
                                                         "No assets need depreciation or all are already posted for this period"));
                               }
                           } catch (const std::exception& e) {
                               // Catches what readCalculateReply throws for a malformed success;
                               // entries are still empty then, as they are assigned only after it
                               // returns.
                               calculationFailed(QString::fromUtf8(e.what()));
                           }
                           emit changed();
                       });
}

void OnlineDepreciationCalculateControllerImp::postDepreciationEntries() {
    if (!readyToPost()) return;
    QPointer<OnlineDepreciationCalculateControllerImp> guard(this);
    askToPost([guard] {
        // The answer comes later than the question, so the controller may be gone or another run
        // may have begun; both are checked again.
        if (!guard || guard->m_running) return;
        Crud* crud = Crud::get();
        if (!crud) return;
        guard->m_running = true;
        guard->statusRequest = StatusRequest::loading;
        emit guard->changed();
        // Entries, branch and month are copied once, so the journal entries sent afterwards match
        // what was posted even if the form changes meanwhile.
        const QList<DepreciationEntryModel> posted = guard->entries;
        const QString branch = guard->branchId();
        const QString month = guard->periodDate.text();
        crud->postDataOnceInOrder(
            AppLink::depreciationPost(), postFields(posted, month, branch, signedInUser()), guard,
            [guard, posted, branch, month](const CrudResult& r) {
                if (!guard) return;
                OnlineDepreciationCalculateControllerImp* c = guard;
                if (!r.isSuccess()) {
                    c->m_running = false;
                    c->statusRequest = r.status;
                    emit c->changed();
                    return;
                }
                // m_running is left set here, because the run goes on through the summaries and
                // summariesDone clears it.
                if (CrudOutcome::succeeded(r.data)) {
                    c->sendSummaries(posted, branch, month);
                    return;
                }
                // A refusal keeps the entries, so the user can try to post them again without a
                // new calculation.
                const QString message = r.data.value(QStringLiteral("message")).toString();
                c->m_running = false;
                c->statusRequest = StatusRequest::failure;
                CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"),
                                            message.isEmpty() ? translateDatabase("فشل الترحيل", "Posting failed") : message);
                emit c->changed();
            });
    });
}

void OnlineDepreciationCalculateControllerImp::sendSummaries(QList<DepreciationEntryModel> records, QString branchId,
                                                            QString month) {
    // Held in members because the steps that follow run in later callbacks. The problems and
    // assets of an earlier run are cleared with them.
    m_summaryRecords = std::move(records);
    m_summaryBranch = std::move(branchId);
    m_summaryMonth = std::move(month);
    m_summaryProblems.clear();
    m_branchAssets.clear();
    // The records read from the server carry no accounts: the branch's
    // assets give them.
    const Crud::FormFields fields =
        OnlineFixedAssetsData::listFields(prefs().getString(QStringLiteral("userType")), m_summaryBranch, QString(), QString());
    // The depreciation is already posted by now, so a failed asset list does not stop the chain.
    // m_branchAssets then stays empty, and each record with an amount above 0 ends up in the
    // closing warning.
    OnlineFixedAssetsData(Crud::get()).getListData(fields, this, [this](const CrudResult& r) {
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

// Handles one record and then calls itself for the next, from the helper's callback when an entry
// was sent, so a new one starts only after the last has ended. With two records of amounts 0 and
// 50, index 0 is passed over, index 1 is sent if its accounts are known, and index 2 ends the run.
void OnlineDepreciationCalculateControllerImp::sendSummary(int index) {
    if (index >= m_summaryRecords.size()) {
        summariesDone();
        return;
    }
    // r refers into m_summaryRecords, which summariesDone clears, so r must not be read after a
    // call to sendSummary(index + 1).
    const DepreciationEntryModel& r = m_summaryRecords.at(index);
    const double amount = r.depreciationAmount.value_or(0);
    const QString assetId = QString::number(r.assetId.value_or(0));
    if (amount <= 0) {  // no entry for nothing
        sendSummary(index + 1);
        return;
    }
    // A record without an asset id gets the end iterator, the same as an asset not in the branch's
    // list, so one comparison covers both.
    const auto found = r.assetId ? m_branchAssets.constFind(*r.assetId) : m_branchAssets.constEnd();
    const QString name = r.asset->nameAr.value_or(found != m_branchAssets.constEnd() ? found->nameAr.value_or(QString()) : QString());
    // The label names the asset in the closing warning: "Pump" with id 7 gives "Pump (7)", and
    // without a name it is just "7".
    const QString label = name.isEmpty() ? assetId : name + QStringLiteral(" (") + assetId + QStringLiteral(")");
    // A journal entry needs both accounts. If either is missing, the asset is logged and noted for
    // the warning, and the chain moves on.
    if (found == m_branchAssets.constEnd() || !found->depreciationExpenseAccountId || !found->accumulatedDepreciationAccountId) {
        const QString why = QStringLiteral("الأصل غير موجود في قائمة الفرع أو بلا حسابات");
        Console::print(QStringLiteral("⚠️ لم يُرسل قيد إهلاك الأصل ") + assetId + QStringLiteral(": ") + why);
        ErrorLogService::logError(QStringLiteral("OnlineDepreciationCalculate"),
                                  QStringLiteral("depreciation #%1: %2").arg(assetId, why));
        m_summaryProblems.append(label);
        sendSummary(index + 1);
        return;
    }
    // The record's own period comes before the month that was posted.
    const QString month = r.periodDate.value_or(m_summaryMonth);
    QPointer<OnlineDepreciationCalculateControllerImp> guard(this);
    OnlineAssetJournalHelper::createDepreciationEntry(
        QString::number(*found->accumulatedDepreciationAccountId), assetId, name, m_summaryBranch,
        QString::number(*found->depreciationExpenseAccountId), month, amount, signedInUser(), this,
        [guard, index, label](const OnlineAssetJournalHelper::Outcome& o) {
            if (!guard) return;
            // A failed entry is only noted; the remaining records are still sent.
            if (!o.ok) guard->m_summaryProblems.append(label);
            guard->sendSummary(index + 1);
        });
}

void OnlineDepreciationCalculateControllerImp::summariesDone() {
    m_summaryRecords.clear();
    m_branchAssets.clear();
    // Dropped after posting, so the same entries are not left on show to be posted a second time.
    entries.clear();
    totalDepreciation = 0;
    m_running = false;
    // Shown even when some journal entries failed, since the depreciation itself was posted; the
    // warning that follows names the assets left out.
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم ترحيل قيود الإهلاك بنجاح", "Depreciation entries posted successfully"));
    if (!m_summaryProblems.isEmpty())
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("لم يُرسل القيد المحاسبي لهذه الأصول: ",
                                                        "The journal entry was not sent for these assets: ") +
                                          m_summaryProblems.join(translateDatabase("، ", ", ")));
    // Cleared only after the warning has joined the labels into its text.
    m_summaryProblems.clear();
    statusRequest = StatusRequest::success;
    emit changed();
}

void OnlineDepreciationCalculateControllerImp::printRows(const QList<DepreciationEntryModel>& rows, const QString& period, double total,
                                                         PrintDone done) {
    OnlineAdvancedPrintHelper::printDepreciation(rows, period, total, std::move(done));
}
