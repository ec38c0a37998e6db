/*
 * Drives a multi-request save as a resumable chain: a record of the steps is written to disk, and
 * Run::next sends the first step not done, stores its number, rewrites the record and goes round
 * again until none is left. Numbers that earlier steps were given are filled into later steps only
 * at sending, so the kept record stays a template. Two static tables tie the calls together: begun
 * hands a new record from begin to run, and running keeps one record from being run twice at a
 * time. Unanswered and cancelled steps leave the file in place, and finishKept or finishAll takes
 * it up later. Neither table is locked, so calls and replies belong on one thread.
 */
#include "data/data_source/remote/sent_once/document_steps.h"

#include "core/functions/app_clock.h"
#include "core/services/durable_file.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <memory>

namespace {

// One step as the record holds it. Here at is the step's index in the kind's list, not its place
// in the record: a record that plans only steps 0 and 2 has at 2 in second place. The fields keep
// their "{{n}}" marks unfilled, and id stays empty until the step is stored.
struct KeptStep {
    int at = 0;
    Crud::FormFields fields;
    QString file;
    QString id;
    bool done = false;
};

QDir recordsDir() { return QFileInfo(prefs().filePath()).absoluteDir(); }

// The ".steps." after the key keeps kinds apart in kept: a key that merely begins with another
// kind's key does not match that kind's pattern.
QString recordPrefix(const DocumentStepsKind& kind) { return QString::fromLatin1(kind.fileKey) + QStringLiteral(".steps."); }

// Returns nullopt when the file cannot be opened or holds no JSON object, which run takes as
// nothing left to send. A missing value reads as its default (0, empty, false), and an object
// without "steps" gives an empty list.
std::optional<QList<KeptStep>> readRecord(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) return std::nullopt;
    QList<KeptStep> out;
    for (const QJsonValue& v : doc.object().value(QStringLiteral("steps")).toArray()) {
        const QJsonObject o = v.toObject();
        KeptStep s;
        s.at = o.value(QStringLiteral("at")).toInt();
        for (const QJsonValue& pair : o.value(QStringLiteral("fields")).toArray()) {
            const QJsonArray p = pair.toArray();
            s.fields.append({p.at(0).toString(), p.at(1).toString()});
        }
        s.file = o.value(QStringLiteral("file")).toString();
        s.id = o.value(QStringLiteral("id")).toString();
        s.done = o.value(QStringLiteral("done")).toBool();
        out.append(s);
    }
    return out;
}

// Rewrites the whole record, so a caller changes the steps in memory first. Fields are written as
// [name, value] arrays and not as one object, which keeps their order and any repeated name.
// Values are kept as text.
bool writeRecord(const QString& path, const QList<KeptStep>& steps) {
    QJsonArray list;
    for (const KeptStep& s : steps) {
        QJsonArray fields;
        for (const auto& f : s.fields) fields.append(QJsonArray{f.first, f.second.toString()});
        list.append(QJsonObject{{QStringLiteral("at"), s.at},
                                {QStringLiteral("fields"), fields},
                                {QStringLiteral("file"), s.file},
                                {QStringLiteral("id"), s.id},
                                {QStringLiteral("done"), s.done}});
    }
    return DurableFile::write(path, QJsonDocument(QJsonObject{{QStringLiteral("steps"), list}}).toJson(QJsonDocument::Compact));
}

// "{{n}}" in a value: the number step n was given.
QString filledIn(QString text, const QList<KeptStep>& steps) {
    // With step 0 stored as 57, "{{0}}" becomes "57". A step not done yet leaves its mark in the
    // text as it stands.
    for (const KeptStep& s : steps)
        if (s.done) text.replace(QStringLiteral("{{%1}}").arg(s.at), s.id);
    return text;
}

Crud::FormFields filledIn(const Crud::FormFields& fields, const QList<KeptStep>& steps) {
    Crud::FormFields out;
    for (const auto& f : fields) out.append({f.first, filledIn(f.second.toString(), steps)});
    return out;
}

// The list has one place per step of the kind, even for steps the record does not plan, so a
// caller can index it by the kind's step number. An index outside the kind is skipped.
QStringList idsOf(const DocumentStepsKind& kind, const QList<KeptStep>& steps) {
    QStringList ids(kind.steps.size());
    for (const KeptStep& s : steps)
        if (s.done && s.at >= 0 && s.at < ids.size()) ids[s.at] = s.id;
    return ids;
}

// The runs under way, by record, with what they answer to: a run whose
// receiver is gone has ended.
QHash<QString, QPointer<QObject>>& running() {
    static QHash<QString, QPointer<QObject>> r;
    return r;
}

// Records begun and not run yet, by path: a record whose file could not be
// written (a full disk) is still sent, without what a later run would need.
QHash<QString, QList<KeptStep>>& begun() {
    static QHash<QString, QList<KeptStep>> b;
    return b;
}

// A summary's kind and mark, read from its fields as every summary's are.
const SentOnceKind& summaryKind(const Crud::FormFields& fields) {
    // The fields alone decide: without an "amount" field it is a reversal. An amount that is
    // present but empty still makes an ordinary summary.
    const bool reversal = std::none_of(fields.cbegin(), fields.cend(),
                                       [](const auto& f) { return f.first == QLatin1StringView("amount"); });
    return reversal ? SentOnceKinds::journalReversal() : SentOnceKinds::journalSummary();
}

// The document's name within the mark, with "|" replaced because Windows allows none in a file
// name. sendSummary compares these suffixes to recognise a document, so both sides must be built
// here.
QString summarySuffix(const SentOnceKind& kind, const Crud::FormFields& fields) {
    return kind.markOf(fields).customerName.replace(QLatin1Char('|'), QLatin1Char('_'));
}

// One step on its kind's road; on Saved its mark is gone.
void sendStep(const SentOnceKind& kind, const DocumentStepsKind::Step& type, const Crud::FormFields& fields,
              const QString& file, const QString& suffix, QObject* receiver, OnlineSaleGuard::Done done) {
    // Without a poster the kind sends its own form. With one, the guard is used directly, and
    // since submit keeps the mark after Saved until its caller clears it, the callback below has
    // to do that.
    if (!type.poster) return kind.send(fields, receiver, std::move(done), suffix);
    const OnlineSaleGuard g = kind.guard(suffix);
    g.submit(kind.markOf(fields), type.poster(fields, file), receiver, [g, done](const OnlineSaleGuard::Outcome& o) {
        if (o.kind == OnlineSaleGuard::Outcome::Kind::Saved) g.clearPending();
        if (done) done(o);
    });
}

// One pass over a record. Nothing else holds it: the pending callbacks keep it alive through their
// copy of self, so it must be made with make_shared. The kind is a plain pointer and has to
// outlive the run.
struct Run : std::enable_shared_from_this<Run> {
    const DocumentStepsKind* kind;
    QString path;
    QPointer<QObject> receiver;
    DocumentSteps::Done done;
    QList<KeptStep> steps;
    int retries = 0;  // a summary's one look-up at once
    QByteArray body;  // the last reply read
    QList<std::pair<int, QString>> refused;

    // The one way out that answers the caller. It adds what every outcome carries, and the last
    // reply's body where the outcome has none of its own.
    void end(DocumentSteps::Outcome o) {
        o.ids = idsOf(*kind, steps);
        if (o.body.isEmpty()) o.body = body;
        o.refused = refused;
        if (!steps.isEmpty()) o.first = steps.first().fields;
        // Taken off the table before done is called, so that done may start the same record again
        // without being told UnderWay.
        running().remove(path);
        if (done) done(o);
    }

    void next() {
        // With the receiver gone there is nobody to answer: done is not called, and the file stays
        // for a later run.
        if (!receiver) {
            running().remove(path);
            return;
        }
        const auto open = std::find_if(steps.begin(), steps.end(), [](const KeptStep& s) { return !s.done; });
        if (open == steps.end()) {
            // Removed before done is told, so a call to kept from there no longer lists this
            // record.
            DurableFile::remove(path);
            return end({DocumentSteps::Outcome::Kind::Finished});
        }
        const int index = int(open - steps.begin());
        // The index comes from a file, so it is checked before it is used on the kind's list. Such
        // a record could not be sent by any later run either, so it is dropped.
        if (open->at < 0 || open->at >= kind->steps.size()) {
            DurableFile::remove(path);
            return end({DocumentSteps::Outcome::Kind::Refused, open->at, QStringLiteral("unknown step")});
        }
        const DocumentStepsKind::Step& type = kind->steps.at(open->at);
        // A value asked of the server once, then kept with the step.
        if (type.ask && type.askedField) {
            const QLatin1StringView name(type.askedField);
            const auto asked = std::find_if(open->fields.begin(), open->fields.end(),
                                            [name](const auto& f) { return f.first == name; });
            // Asked only while the field is present and empty. Once the answer fills it, the next
            // pass falls through to sending. An ask must therefore give this field a value that is
            // not empty, or the step is asked about again.
            if (asked != open->fields.end() && asked->second.toString().isEmpty()) {
                auto self = shared_from_this();
                type.ask(filledIn(open->fields, steps), receiver, [self, index, at = open->at](const DocumentStepsKind::Step::Asked& answer) {
                    if (!answer)
                        return self->end({DocumentSteps::Outcome::Kind::Unanswered, at,
                                          translateDatabase(QStringLiteral("تعذّرت قراءة ما يحتاجه الطلب من الخادم"),
                                                            QStringLiteral("What the request needs could not be read from the server"))});
                    // Only fields the step already has take a value; a name in the answer that the
                    // step lacks is ignored.
                    for (const auto& [name, value] : *answer)
                        for (auto& f : self->steps[index].fields)
                            if (f.first == name) f.second = value;
                    // Written before the step is sent, so a later run sends the same value instead
                    // of asking for a new one.
                    writeRecord(self->path, self->steps);
                    self->next();
                });
                return;
            }
        }
        // A filled copy: the kept step still has its marks, and a later run fills them in afresh
        // from the stored numbers.
        const Crud::FormFields fields = filledIn(open->fields, steps);
        // The reply callback holds the road by reference, so a kind must live on after this call
        // returns.
        const SentOnceKind& road = type.kind ? *type.kind : summaryKind(fields);
        const QString suffix =
            type.kind ? filledIn(QString::fromLatin1(type.markSuffix), steps) : summarySuffix(road, fields);
        auto self = shared_from_this();
        sendStep(road, type, fields, open->file, suffix, receiver,
                 [self, index, &road, suffix, summary = !type.kind](const OnlineSaleGuard::Outcome& o) {
                     using K = OnlineSaleGuard::Outcome::Kind;
                     using R = DocumentSteps::Outcome::Kind;
                     // The index finds the step in this record, while at is what the caller knows
                     // it by.
                     const int at = self->steps.at(index).at;
                     switch (o.kind) {
                     case K::Saved:
                         // The number must be in place before next runs, as the following step may
                         // name it.
                         self->steps[index].done = true;
                         self->steps[index].id = o.invoiceId;
                         // A summary further on gets a look-up of its own.
                         self->retries = 0;
                         self->body = o.body;
                         // A summary's road has ended: no later send of it
                         // looks for it, and no file of it is kept.
                         if (summary) road.guard(suffix).forget();
                         // On disk before the next request leaves: a program stopped from here on
                         // does not send this step again.
                         writeRecord(self->path, self->steps);
                         return self->next();
                     case K::NoAnswer:
                         // The lost reply left the summary's mark in place, so this second pass
                         // looks it up before anything is sent again. A second loss falls through
                         // and ends the run, with the record kept.
                         if (summary && self->retries == 0) {
                             ++self->retries;
                             return self->next();
                         }
                         return self->end({R::Unanswered, at, road.unreadText(o)});
                     case K::Cancelled:
                         return self->end({R::Cancelled, at});
                     case K::CreditLimit:
                     case K::Refused:
                         // A refused summary counts as done with an empty number, so the run goes
                         // on and can still end as Finished. The refusal is told through the
                         // refused list alone, and a "{{n}}" naming this step would be filled with
                         // nothing.
                         if (summary) {
                             road.guard(suffix).forget();
                             self->refused.append({at, o.message});
                             self->body = o.body;
                             self->steps[index].done = true;
                             writeRecord(self->path, self->steps);
                             return self->next();
                         }
                         // Any other refusal ends the document here, and no later run takes up the
                         // steps after it.
                         DurableFile::remove(self->path);
                         self->body = o.body;
                         return self->end({R::Refused, at, o.message});
                     }
                 });
    }
};

}  // namespace

// The caller gets a path whether or not the file could be written, and passes it to run, which
// then works from the steps held in memory.
QString DocumentSteps::begin(const DocumentStepsKind& kind, const QList<Planned>& planned) {
    QList<KeptStep> steps;
    for (const Planned& p : planned) steps.append({p.at, p.fields, p.file, {}, false});
    // Named so that the oldest sorts first: the moment it was begun, then a
    // word of its own.
    const QString name = recordPrefix(kind) +
                         QStringLiteral("%1-%2.json")
                             .arg(AppClock::nowMSecs(), 15, 10, QLatin1Char('0'))
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    const QString path = recordsDir().filePath(name);
    writeRecord(path, steps);
    begun().insert(path, steps);
    return path;
}

// An entry whose receiver was destroyed counts as ended, so its record can be run again.
bool DocumentSteps::underWay(const QString& record) {
    const auto it = running().constFind(record);
    return it != running().constEnd() && !it.value().isNull();
}

void DocumentSteps::run(const DocumentStepsKind& kind, const QString& record, QObject* receiver, Done done) {
    if (underWay(record)) {
        if (done) done({Outcome::Kind::UnderWay});
        return;
    }
    std::optional<QList<KeptStep>> steps;
    // Taken from memory once, on the first run after begin; later runs read what the file says.
    if (begun().contains(record)) steps = begun().take(record);
    else steps = readRecord(record);
    if (!steps) {
        // Gone meanwhile (finished by another run): nothing is left to send.
        if (done) done({Outcome::Kind::Finished});
        return;
    }
    // Entered before the first step, since end takes the entry off again and may be reached before
    // next returns.
    running().insert(record, receiver);
    auto r = std::make_shared<Run>();
    r->kind = &kind;
    r->path = record;
    r->receiver = receiver;
    r->done = std::move(done);
    r->steps = *steps;
    r->next();
}

QStringList DocumentSteps::kept(const DocumentStepsKind& kind) {
    const QDir dir = recordsDir();
    QStringList out;
    // Sorting by name is sorting by age, because begin pads the milliseconds to 15 digits: 999 is
    // written 000000000000999.
    for (const QString& name : dir.entryList({recordPrefix(kind) + QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

// Works through the list as it stands at the call; a record begun afterwards is not picked up. The
// kind is held by reference until the chain ends.
void DocumentSteps::finishKept(const DocumentStepsKind& kind, QObject* receiver, Done done) {
    auto left = std::make_shared<QStringList>(kept(kind));
    auto step = std::make_shared<std::function<void()>>();
    QPointer<QObject> alive(receiver);
    *step = [&kind, left, step, alive, done] {
        if (!alive || left->isEmpty()) {
            *step = nullptr;  // the chain holds itself until here
            return;
        }
        const QString path = left->takeFirst();
        // A record already being run is passed over, and done is not called for it.
        if (underWay(path)) return (*step)();
        run(kind, path, alive, [step, done](const Outcome& o) {
            if (done) done(o);
            if (*step) (*step)();
        });
    };
    (*step)();
}

void DocumentSteps::finishAll(QObject* receiver) {
    // The chains of different kinds do not wait for one another; only records of the same kind go
    // one by one.
    for (const DocumentStepsKind* kind : DocumentStepKinds::all()) finishKept(*kind, receiver, {});
}

void DocumentSteps::sendSummary(const Crud::FormFields& fields, QObject* receiver,
                                std::function<void(const CrudResult&)> done) {
    const DocumentStepsKind& kind = DocumentStepKinds::summary();
    // A summary names its document (its kind and number): one kept of the
    // same document is this summary, finished instead of begun again.
    const QString mark = summarySuffix(summaryKind(fields), fields);
    QString record;
    for (const QString& path : kept(kind)) {
        // Unreadable and empty records are passed over. If several match, the last one, which is
        // the newest, is taken.
        const std::optional<QList<KeptStep>> steps = readRecord(path);
        if (steps && !steps->isEmpty() && summarySuffix(summaryKind(steps->first().fields), steps->first().fields) == mark)
            record = path;
    }
    if (record.isEmpty()) record = begin(kind, {{0, fields, {}}});
    // Sending the same document again while its record is being run comes back as UnderWay, which
    // the caller receives as a cancelled reply.
    run(kind, record, receiver, [fields, done](const Outcome& o) {
        if (!done) return;
        const SentOnceKind& road = summaryKind(fields);
        OnlineSaleGuard::Outcome as;
        using K = OnlineSaleGuard::Outcome::Kind;
        switch (o.kind) {
        case Outcome::Kind::Finished:
            // The run went past a refused summary and so reports Finished; the refusal is turned
            // back into a refused reply with the server's words.
            as.kind = o.refused.isEmpty() ? K::Saved : K::Refused;
            if (!o.refused.isEmpty()) as.message = o.refused.first().second;
            as.body = o.body;
            break;
        // For a single summary this is reached only when the kept step's index is not one of the
        // kind's.
        case Outcome::Kind::Refused:
            as.kind = K::Refused;
            as.message = o.message;
            as.body = o.body;
            break;
        case Outcome::Kind::Unanswered:
            // Answered directly as a server failure with the text meant for the user, without
            // going through asReply. The record is still on disk.
            return done(CrudResult::fail(StatusRequest::serverException, o.message));
        case Outcome::Kind::Cancelled:
        case Outcome::Kind::UnderWay:
            as.kind = K::Cancelled;
            break;
        }
        done(SentOnceKinds::asReply(road, as));
    });
    // Summaries an earlier run left unanswered, each looked up (this one is
    // under way).
    finishKept(kind, receiver, {});
}

namespace DocumentStepKinds {

const DocumentStepsKind& summary() {
    // A default Step has no kind, and that is what makes it a summary: its road and mark are
    // worked out from its fields.
    static const DocumentStepsKind k{.fileKey = "online_journal_summary", .steps = {DocumentStepsKind::Step{}}};
    return k;
}

// finishAll goes by this list, so a kind left out of it would not have its kept records finished
// at the start.
QList<const DocumentStepsKind*> all() { return {&expense(), &transfer(), &orderInvoiceSummary(), &summary()}; }

}  // namespace DocumentStepKinds
