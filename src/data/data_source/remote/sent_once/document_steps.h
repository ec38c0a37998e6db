#pragma once

#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A document whose save is several requests (an expense, its payment voucher
// and the voucher's journal summary; a journal summary alone), each sent
// once. Before the first request the document's record is kept in a small
// file of its own beside the preferences ("<fileKey>.steps.<n>.json",
// written whole through DurableFile): the fields of every step, the number
// each step was given once the server stored it. A step's fields may name
// an earlier step's number ("{{n}}": the number of step n), filled in when
// that step is stored, so the record holds every step from the start.
//
// A step goes through its kind's road (SentOnceKind: its mark, the list
// read after a lost reply, the question where the list cannot tell). A lost
// reply at any step leaves the record (and that step's mark): the next run
// of the record, on the next Save or the next start, sends only the steps
// not yet stored, each looked up first where its last reply was lost. A
// step the server refuses ends the record: the steps before it stand, the
// ones after it are not sent; a refused journal summary alone is told and
// the steps after it still go (it stands for no money of its own). A
// journal summary's lost reply is looked up once more at once.
struct DocumentStepsKind {
    struct Step {
        // nullptr: a journal summary, whose kind and mark its fields name
        // (its document's kind and number; no amount: a reversal).
        const SentOnceKind* kind = nullptr;
        // A field the step's fields leave empty until the server is asked
        // for it, once, before the step is first sent (a voucher's number;
        // an invoice's amounts, read from the server); what ask answers is
        // kept in the record from then on. nullopt: the server could not
        // tell now, and the record waits for its next run.
        using Asked = std::optional<Crud::FormFields>;
        const char* askedField = nullptr;
        void (*ask)(const Crud::FormFields& fields, QObject* receiver, std::function<void(const Asked&)> done) = nullptr;
        // The step's own request in place of its kind's form post (an
        // expense sent with its picture); nullptr: the kind's.
        OnlineSaleGuard::Poster (*poster)(const Crud::FormFields& fields, const QString& file) = nullptr;
        // The mark's suffix, "{{n}}" as in the fields (a voucher's mark
        // under its expense's number); empty: the kind's one mark.
        const char* markSuffix = "";
    };
    const char* fileKey = "";
    QList<Step> steps{};
};

class DocumentSteps {
public:
    // One step as the form plans it: its index in the kind's steps, its
    // fields and the file sent with it.
    struct Planned {
        int at = 0;
        Crud::FormFields fields{};
        QString file{};
    };
    struct Outcome {
        enum class Kind {
            Finished,    // every step is on the server
            Unanswered,  // a step's reply was lost: the record waits for the next run
            Refused,     // the server refused a step: the record is gone
            Cancelled,   // a question let go: the record waits
            UnderWay,    // the record is being run already
        };
        Kind kind = Kind::Finished;
        int step = -1;    // the step that ended the run (its index in the kind's steps)
        QString message{};  // Refused: the server's words; Unanswered: what the user is told
        // The number each step of the kind was given ("" for none yet).
        QStringList ids{};
        // The first step's fields as kept (the document the record is of).
        Crud::FormFields first{};
        // The journal summaries the server refused on the way (their step
        // and the server's words); the run went on past them.
        QList<std::pair<int, QString>> refused{};
        // The server's reply to the step that ended the run (the last one
        // when finished; empty where it was found on its list).
        QByteArray body{};
    };
    using Done = std::function<void(const Outcome&)>;

    // Keeps a new record of the planned steps; its path.
    static QString begin(const DocumentStepsKind& kind, const QList<Planned>& steps);
    // Sends the record's steps not yet stored, in order.
    static void run(const DocumentStepsKind& kind, const QString& record, QObject* receiver, Done done);
    // The records of kind not yet finished, oldest first.
    static QStringList kept(const DocumentStepsKind& kind);
    // Whether a run of that record is under way.
    static bool underWay(const QString& record);
    // Runs every kept record of kind, one after the other; done once for each.
    static void finishKept(const DocumentStepsKind& kind, QObject* receiver, Done done);
    // Every kind's kept records (the program's start).
    static void finishAll(QObject* receiver);

    // A journal summary sent once as a document of one step: a reply lost
    // twice keeps its record for the next summary sent or the next start.
    // done gets what its road came to as SentOnceKinds::asReply gives it.
    static void sendSummary(const Crud::FormFields& fields, QObject* receiver,
                            std::function<void(const CrudResult&)> done);
};

// The documents sent in several steps.
namespace DocumentStepKinds {
// An expense, its payment voucher and the voucher's journal summary.
const DocumentStepsKind& expense();
// A transfer: its payment voucher out of the source, its receipt voucher
// into the target, then their two journal summaries.
const DocumentStepsKind& transfer();
// The journal summary of the purchase invoice an order was converted into,
// its amounts read from the invoice.
const DocumentStepsKind& orderInvoiceSummary();
// A journal summary alone (a sale's, a purchase's, a voucher's, an asset's...).
const DocumentStepsKind& summary();
QList<const DocumentStepsKind*> all();
}  // namespace DocumentStepKinds
