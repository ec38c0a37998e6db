/*
 * Reads and writes journal entries on the server and supplies the entry number, accounts and cost
 * centres that an entry form needs. Most calls build their fields, send them through a temporary
 * OnlineAccountsData and turn the result into a StoreAnswer in the callback. Adding an entry goes
 * through a SentOnceKind instead, whose outcome is first converted to a CrudResult. A loaded
 * register is kept whole in HeldJournalRows, so reading its rows, totals or single entries needs
 * no further request.
 */
#include "data/data_source/remote/journal/online_journal_store.h"

#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/services/cost_center_service.h"

#include <QJsonArray>

#include <exception>

namespace {

// The entries of one answer, held as they came, with their lines.
class HeldJournalRows : public JournalRegisterRows {
public:
    explicit HeldJournalRows(QList<JournalEntryModel> entries) : m_entries(std::move(entries)) {}

    qsizetype count() const override { return m_entries.size(); }
    // value() returns a default-constructed entry for a row out of range, where at() of QList
    // would assert.
    JournalEntryModel at(qsizetype row) const override { return m_entries.value(row); }
    bool totals(double* debit, double* credit) const override {
        return LedgerRules::entriesBalance(m_entries, debit, credit);
    }
    std::optional<JournalEntryModel> entry(qint64 entryId) const override {
        // A linear search by id, not by row position; the first match is returned as a copy, and
        // an unknown id gives nullopt.
        for (const JournalEntryModel& e : m_entries)
            if (e.id == entryId) return e;
        return std::nullopt;
    }
    // The list is not changed after construction, and QList shares its data implicitly, so
    // returning it by value copies no entries.
    QList<JournalEntryModel> all() const override { return m_entries; }

private:
    QList<JournalEntryModel> m_entries;
};

// The signed-in user's id, "1" when nobody signed in on this device.
QString userId() {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

// A post's or reversal's reply: done, refused with the server's words, or
// unreachable with what the transport knows.
Crud::Callback actionReply(StoreReply<> reply, QString fallback) {
    // Shared by post() and reverse(). The fallback text is captured by value, so it is fixed in
    // the language current when the request is made, not when the reply comes.
    return [reply, fallback](const CrudResult& r) {
        // The status is reported as failure whatever the transport's own status was; only the
        // error text tells more.
        if (!r.isSuccess()) return reply(StoreAnswer<>::unreachable(StatusRequest::failure, r.error.isEmpty() ? fallback : r.error));
        if (!CrudOutcome::succeeded(r.data)) {
            const QString message = r.data.value(QStringLiteral("message")).toString();
            return reply(StoreAnswer<>::refused(message.isEmpty() ? fallback : message));
        }
        reply(StoreAnswer<>::done());
    };
}

}  // namespace

QString OnlineJournalStore::addFailedText() { return translateDatabase("فشل إضافة القيد", "Failed to add journal entry"); }

QString OnlineJournalStore::postFailedText() { return translateDatabase("فشل ترحيل القيد", "Failed to post entry"); }

QString OnlineJournalStore::reverseFailedText() { return translateDatabase("فشل عكس القيد", "Failed to reverse entry"); }

void OnlineJournalStore::entryNumber(const QString& branchId, StoreReply<QString> reply) {
    OnlineAccountsData().generateEntryNumber(branchId, reply.receiver(), [reply](const QString& number) {
        // The callback receives just a text and no result, so the answer is done whatever that
        // text holds.
        reply(StoreAnswer<QString>::done(number));
    });
}

void OnlineJournalStore::finalAccounts(const QString& branchId, StoreReply<QList<AccountModel>> reply) {
    using Answer = StoreAnswer<QList<AccountModel>>;
    QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("admin"))}};
    // An empty branch id leaves the field out of the request.
    if (!branchId.isEmpty()) fields.insert(QStringLiteral("branch_id"), branchId);
    OnlineAccountsData().getFinalAccounts(fields, reply.receiver(), [reply](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            try {
                QList<AccountModel> loaded;
                for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                    loaded.append(AccountModel::fromJson(v.toObject().toVariantMap()));
                return reply(Answer::done(std::move(loaded)));
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + QString::fromUtf8(e.what()));
                // One account that cannot be read refuses the whole list, and the exception's text
                // is passed on to the caller.
                return reply(Answer::refused(QString::fromUtf8(e.what())));
            }
        }
        if (!r.isSuccess()) {
            Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + r.error);
            return reply(Answer::unreachable(r.status, r.error));
        }
        // Reached when the request succeeded but the reply was not accepted; the empty text leaves
        // the wording to the caller.
        reply(Answer::refused(QString()));
    });
}

void OnlineJournalStore::costCenters(const std::optional<QString>& branchId, StoreReply<QList<CostCenterModel>> reply) {
    CostCenterService::getOnlineActiveCostCenters(AppLink::costCentersView(), branchId, reply.receiver(),
                                                  [reply](const QList<CostCenterModel>& centers) {
                                                      // No failure is signalled from here: whatever list
                                                      // arrives, empty or not, is answered as done.
                                                      reply(StoreAnswer<QList<CostCenterModel>>::done(centers));
                                                  });
}

void OnlineJournalStore::addEntry(const JournalEntryDraft& entry, StoreReply<> reply) {
    OnlineAccountsData::JournalEntryFields e;
    e.branchId = entry.branchId;
    e.entryNumber = entry.entryNumber;
    e.entryDate = entry.entryDate;
    e.description = entry.description;
    e.totalDebit = entry.totalDebit;
    e.totalCredit = entry.totalCredit;
    // The author comes from the stored sign-in, not from the draft.
    e.createdBy = userId();
    // Optional parts of a line are flattened for the form: an absent account or cost centre
    // becomes an empty text, so it cannot be mistaken for id 0, and an absent line number becomes
    // 0.
    for (const JournalEntryLineModel& l : entry.lines)
        e.lines.append({l.accountId ? QString::number(*l.accountId) : QString(), l.debit, l.credit,
                        l.description.value_or(QString()), l.lineNumber.value_or(0),
                        l.costCenterId ? QString::number(*l.costCenterId) : QString()});
    // Sent once: an entry whose reply was lost is looked for on the server's
    // list of entries before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::manualJournalEntry();
    // The callback holds kind by reference, so the object that manualJournalEntry() returns must
    // live until the reply has been handled.
    kind.send(OnlineAccountsData::journalEntryFields(e), reply.receiver(), [reply, &kind](const OnlineSaleGuard::Outcome& o) {
        const CrudResult r = SentOnceKinds::asReply(kind, o);
        // The user let the question about an earlier attempt go: nothing was sent.
        if (r.status == StatusRequest::none) return reply(StoreAnswer<>::unsure({}));
        // No usable answer: say what the transport knows.
        if (!r.isSuccess())
            return reply(StoreAnswer<>::unreachable(
                StatusRequest::failure, r.error.isEmpty() ? addFailedText() : addFailedText() + QStringLiteral(": ") + r.error));
        // The request got through but the entry was not taken: the server's message is shown, or
        // the general text when it sent none.
        if (!CrudOutcome::succeeded(r.data)) {
            const QString message = r.data.value(QStringLiteral("message")).toString();
            return reply(StoreAnswer<>::refused(message.isEmpty() ? addFailedText() : message));
        }
        reply(StoreAnswer<>::done());
    });
}

// All six keys are sent each time, with an unset filter as an empty text. is_posted has three
// states: true gives "1", false gives "0", and no choice gives the empty text, so false must not
// be treated as unset.
QVariantMap OnlineJournalStore::listFields(const JournalRegisterQuery& q) {
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), q.branchId.value_or(QString())},
            {QStringLiteral("start_date"), q.startDate.value_or(QString())},
            {QStringLiteral("end_date"), q.endDate.value_or(QString())},
            {QStringLiteral("reference_type"), q.referenceType},
            {QStringLiteral("is_posted"), q.isPosted ? (*q.isPosted ? QStringLiteral("1") : QStringLiteral("0")) : QString()}};
}

void OnlineJournalStore::entries(const JournalRegisterQuery& query, StoreReply<std::shared_ptr<JournalRegisterRows>> reply) {
    using Answer = StoreAnswer<std::shared_ptr<JournalRegisterRows>>;
    OnlineAccountsData().getJournalEntries(listFields(query), reply.receiver(), [reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(Answer::unreachable(r.status));
        // Three ways out follow: empty is a normal answer without rows, success goes on to
        // decoding, and any other reading is passed on as unreachable with its status.
        const StatusRequest read = CrudOutcome::ofList(r, kReplyReading);
        if (read == StatusRequest::empty) return reply(Answer::empty());
        if (read != StatusRequest::success) return reply(Answer::unreachable(read));
        try {
            // Filled locally and handed over only when complete, so an entry that throws cannot
            // leave a partly loaded register with wrong totals.
            QList<JournalEntryModel> loaded;
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                loaded.append(JournalEntryModel::fromJson(v.toObject().toVariantMap()));
            reply(Answer::done(std::make_shared<HeldJournalRows>(std::move(loaded))));
        } catch (const std::exception& e) {
            // An entry the model cannot read fails the load, as locally.
            Console::print(QStringLiteral("❌ خطأ في جلب القيود: ") + QString::fromUtf8(e.what()));
            // The text stays empty; the cause is found on the console only.
            reply(Answer::refused(QString()));
        }
    });
}

void OnlineJournalStore::post(qint64 entryId, StoreReply<> reply) {
    OnlineAccountsData().postJournalEntry(entryId, reply.receiver(), actionReply(reply, postFailedText()));
}

void OnlineJournalStore::reverse(qint64 entryId, StoreReply<> reply) {
    // A reversal also sends the id of the user asking for it, which post() does not.
    OnlineAccountsData().reverseJournalEntry(entryId, userId(), reply.receiver(), actionReply(reply, reverseFailedText()));
}
