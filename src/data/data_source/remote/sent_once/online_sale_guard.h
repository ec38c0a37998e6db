#pragma once

#include "core/functions/app_clock.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Posts a sale so that a retry never records it twice. Before the request
// goes out a mark of the sale (time, branch, amounts, method, customer, and
// the newest number this till held) is stored beside the cart, in a small
// file of its own next to the preferences file ("<markKey>.json": written
// whole to a new file, flushed to the disk once and renamed over the old
// one, so a stop at any moment leaves the old mark or the new one, never a
// part; the preferences file with the cart is not rewritten for it); a
// refusal removes it, and an accepted sale's caller removes it
// (clearPending) once its cart is emptied. A sale whose answer never came
// (no reply, the time limit, a body that is no JSON) leaves the mark, and
// the next post under it first reads the server's invoice list.
// What the list shows decides, never a clock: the server gives its numbers
// in order, so a row under a number no higher than the newest one this till
// held before the attempt was made before it (its numbers, marks and amounts
// are kept in "<markKey>.owned.json"), as long as the numbering has not gone
// back (the list's newest number below the till's newest, or a number of the
// till's whose row holds another document, says a server restored or
// renumbered, and no number proves anything then). The sale is posted again
// without a question only when no row with its amounts, method and customer
// can be it: none above that number, or each one that the list says another
// device or user made. A row above that number that the list says this
// device made is taken as the sale without a question. Any other row that
// may be it is asked about, with no default; its time is shown to help the
// cashier and decides nothing.
class OnlineSaleGuard {
public:
    // How many of the invoice numbers this till's documents were given are kept.
    static constexpr int kOwnedKept = 200;

    struct Mark {
        QDateTime at;
        QString branchId;
        double totalAmount = 0;
        double taxAmount = 0;
        double finalAmount = 0;
        QString paymentMethod;
        QString customerName;
        // Who sent it (the signed-in user, this installation's device id),
        // to compare with what the server's list says made a row.
        QString userId{};
        QString deviceId{};
        // The HTTP status of an answer that came and could not be read; 0:
        // no answer came.
        int httpStatus = 0;
        // The newest number this till's documents of the kind were given
        // before the attempt (empty: none, or a mark an earlier version
        // wrote, read from the kept numbers instead).
        QString heldBefore{};
        // This attempt's own name, made when it is sent: the number its
        // answer gives is kept under it, so a later look-up knows that
        // number for this very attempt's without comparing times (two
        // attempts can be marked within one millisecond). Empty in a mark
        // an earlier version wrote.
        QString attempt{};
    };
    // Why a row is asked about, for the question's wording: the number was
    // given to this very attempt (the program stopped before it finished);
    // it fits the attempt but any till could have made it; a number this
    // till was given for an earlier document with the same face names it
    // and the server's numbering has gone back; another number, with the
    // numbering gone back, so its number tells nothing.
    enum class Why { Ours, AnyTill, EarlierNumber, Renumbered };

    struct Outcome {
        enum class Kind { Saved, CreditLimit, Refused, NoAnswer, Cancelled };
        Kind kind = Kind::NoAnswer;
        QString invoiceId;
        QString message;
        bool matchedEarlier = false;  // the invoice was found, nothing was posted
        int httpStatus = 0;
        QByteArray body;
        bool notSent = false;  // NoAnswer: nothing reached the server (Crud::neverSent)
    };
    using Done = std::function<void(const Outcome&)>;
    struct Wording;
    static const Wording& saleWording();
    // What the cashier is told when no reply could be read: that the server
    // did not answer, or (an HTTP status came) that its answer was unreadable,
    // either way the document may be on the server; or (notSent) that the
    // request never reached it, so the document is not saved and may be sent again.
    static QString unreadText(int httpStatus, bool notSent = false, const Wording& wording = saleWording());
    static QString unreadText(const Outcome& o, const Wording& wording = saleWording());

    // Sends the document once; its reply read as a sale's.
    using Poster = std::function<void(QObject* receiver, OnlineSalesInvoiceData::SaleDone done)>;
    // Reads the server's list of such documents.
    using Lister = std::function<void(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done)>;
    // The rows of a list reply; nullopt when it is no list that was read
    // ("status" other than "success", or bytes that are no reply).
    using RowReader = std::function<std::optional<QList<OnlineInvoiceRow>>(const CrudResult& reply)>;
    // The sales invoices' list, kept as bytes by its request.
    static std::optional<QList<OnlineInvoiceRow>> saleRows(const CrudResult& reply);
    // The questions' texts, Arabic and English ("%1": the invoice number).
    struct Wording {
        const char* titleAr;
        const char* titleEn;
        const char* uncheckedAr;
        const char* uncheckedEn;
        const char* matchAr;
        const char* matchEn;
        const char* sameAr;
        const char* sameEn;
        const char* newAr;
        const char* newEn;
        // No reply; a reply that could not be read ("%1": its HTTP status);
        // a request that never reached the server.
        const char* noAnswerAr;
        const char* noAnswerEn;
        const char* unreadableAr;
        const char* unreadableEn;
        const char* notSentAr;
        const char* notSentEn;
        // A row that fits the attempt and may be another till's ("%1": the
        // server's time of it, "%2": the attempt's time on this computer).
        const char* anyTillAr;
        const char* anyTillEn;
        // A row under a number this till was given for an earlier document
        // with the same amounts ("%1": the number). Every wording but
        // anyTill is followed by the row's and the attempt's times.
        const char* earlierAr;
        const char* earlierEn;
        // A kind the server keeps no list of to check it against (unset:
        // unchecked's text).
        const char* noListAr = nullptr;
        const char* noListEn = nullptr;
    };

    // markKey: names the mark's file (one per cart); earlier versions kept
    // the mark under this preference key, which is still read and removed.
    OnlineSaleGuard(OnlineSalesInvoiceData* data, QString markKey);
    // Any other document guarded the same way (a purchase): its list, how
    // the list's rows read, its mark key and its questions' texts.
    // rowIsTheDocument: a row the list matches is this document whoever made
    // it (its keys name the document, as a summary's its document's kind and
    // number do), so it is taken without asking.
    // changesListedRow: the document changes a row the list already holds
    // (an order converted into its invoice): a row that names no document
    // (its id empty) is that row unchanged, and only it proves the document
    // was not made. noList: the server keeps no list to check it against.
    // (No member initialisers: it is a default argument inside the class;
    // every flag is false unless set.)
    struct Reading {
        bool rowIsTheDocument;
        bool changesListedRow;
        bool noList;
    };
    OnlineSaleGuard(Lister list, RowReader rows, QString markKey, const Wording& wording, Reading reading = {});

    std::optional<Mark> pending() const;
    // A mark's file, and the file of the numbers this till's documents were
    // given, from their bytes (nothing readable: no mark, no numbers).
    static std::optional<Mark> readMark(const QByteArray& text);
    void setPending(const OnlineSaleInput& sale, const QDateTime& at = AppClock::now()) const;
    void setPending(const Mark& mark) const;
    void clearPending() const;
    // The mark and the kept numbers both gone: a guard of one document
    // whose road has ended (a journal summary kept on the server).
    void forget() const;
    // The mark's file.
    QString markPath() const;

    // A row with the marked document's face: its amounts, method and party.
    static bool sameFace(const Mark& mark, const OnlineInvoiceRow& row);
    // An invoice number one of this till's documents was given, the time of
    // that document's mark and, when known (numbers kept by earlier versions
    // lack them), the amounts, method and party it was sent with.
    struct Owned {
        QString id;
        QDateTime markAt;
        bool faceKnown = false;
        double totalAmount = 0;
        double taxAmount = 0;
        double finalAmount = 0;
        QString paymentMethod{};
        QString partyName{};
        // Its journal summary was sent: this document is never booked again
        // (another document the server gives the same number later is).
        bool booked = false;
        // The attempt whose answer gave the number (Mark::attempt); empty
        // for numbers kept by earlier versions, which the mark's time names.
        QString attempt{};
    };
    // Whether an owned number was given to the attempt of mark itself, and
    // whether it was kept before that attempt (any other attempt's is).
    static bool givenTo(const Owned& owned, const Mark& mark);
    static bool keptBefore(const Owned& owned, const Mark& mark);
    // What the list proves of the marked attempt: nothing of it is stored
    // (post again), this row is it (take it), or it cannot tell (ask about
    // the row, with why).
    struct Finding {
        enum class Kind { NotStored, Stored, Ask };
        Kind kind = Kind::Ask;
        std::optional<OnlineInvoiceRow> row{};
        Why why = Why::AnyTill;
    };
    static Finding find(const Mark& mark, const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned,
                        Reading reading = {});
    // The newest number of kept that was given before the attempt of mark
    // (the last kept: numbers are kept as they are given); empty when none.
    static QString newestHeld(const QList<Owned>& kept, const Mark& mark);
    // The question's message: how the last attempt ended (no answer, an
    // unreadable answer with its status, or a number given to it), then
    // what the list holds and why it is asked, and in every wording the
    // server's time of the row and the time the attempt was sent (the
    // anyTill wording says them itself; the others are followed by them).
    static QString questionText(const Wording& wording, const Mark& mark, const OnlineInvoiceRow& row, Why why,
                                const QList<Owned>& owned);
    // The invoices this till's documents were given, oldest first.
    QList<Owned> owned() const;
    static QList<Owned> readOwned(const QByteArray& text);
    // The number invoiceId now names the document of mark: an earlier
    // document of this till given the same number (by a server's earlier
    // life) is no longer kept under it. booked: this document's journal
    // summary was sent already.
    void addOwned(const QString& invoiceId, const Mark& mark, bool booked = false) const;
    // The same with all that is kept of it.
    void keepOwned(const Owned& owned) const;
    QString ownedPath() const;
    // Whether this till may send the journal summary of invoiceId now: true
    // once per document this till holds under that number (the newest kept
    // under it, kept as booked from then on), false for that document once
    // its summary went. A booked mark is the document's, not the number's:
    // a document a retry's answer takes under a number that an earlier
    // document had is booked once, unless it is the very document this
    // attempt was given before (the same mark). A number not kept (its file
    // could not be written) is booked.
    bool bookOnce(const QString& invoiceId) const;
    bool booked(const QString& invoiceId) const;

    // The whole road: the look-up under a mark, the question, the post. On
    // Saved the mark stays until the caller's clearPending.
    void submit(const OnlineSaleInput& sale, QObject* receiver, Done done) const;
    // The same for any document: its mark (time left invalid: now) and how
    // it is sent.
    void submit(Mark mark, Poster post, QObject* receiver, Done done) const;

    static Mark markOf(const OnlineSaleInput& sale, const QDateTime& at);

private:
    void writeOwned(QList<Owned> kept) const;
    // The kept numbers' file gone (forget without the mark; the marks' file
    // holds no request, so the fuzzed readers link without the road).
    void forgetOwned() const;
    void post(const Mark& mark, const Poster& poster, QObject* receiver, Done done) const;
    void lookUp(const Mark& pending, const Mark& mark, const Poster& poster, QObject* receiver, Done done) const;

    OnlineSalesInvoiceData* m_data = nullptr;  // the sale's own road
    Lister m_list;
    RowReader m_rows;
    QString m_key;
    const Wording* m_wording;
    Reading m_reading{};
};
