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
// goes out a mark of the sale (time, branch, amounts, method, customer) is
// stored beside the cart, in a small file of its own next to the preferences
// file ("<markKey>.json": written whole to a new file, flushed to the disk
// once and renamed over the old one, so a stop at any moment leaves the old
// mark or the new one, never a part; the preferences file with the cart is
// not rewritten for it); a refusal removes it, and an accepted sale's
// caller removes it (clearPending) once its cart is emptied. A sale whose answer
// never came (no reply, the time limit, a body that is no JSON) leaves the
// mark, and the next post under it first reads the server's invoice list:
// an invoice made since the mark with the same amounts, method and customer
// is offered as this sale instead of posting it again. An invoice that is
// one of this till's earlier documents (their numbers, marks and amounts are
// kept in "<markKey>.owned.json") is never offered, nor one the server made
// before such a document. A number alone does not name a document: a server
// restored from a backup, or a new one, gives numbers again, so an invoice
// is the till's earlier document only when what the server keeps with it
// (amounts, method, party, time) is that document's too. A server may write
// its times in another zone than this computer's, without saying which, and
// its clock may be off by minutes: each number this till was given is kept
// with the moment its answer came and the server's clock as that answer
// said it (its Date), so the server's shift (zone and clock together) is
// learnt to the second from the newest answer, and a row is judged within
// that answer's round trip and two seconds (see serverClock). Without such
// an answer (numbers kept by earlier versions) the shift is learnt to the
// quarter hour from an invoice of this till's, with five minutes' slack;
// without either, an invoice whose time is off by no more than the
// farthest zone from UTC is offered too, with a question that says so,
// unless the time carries its zone.
// A row is taken as the marked document's only when it can be nothing else:
// one that fits both an earlier document of this till (its number given
// again) and this attempt, or one that another till may have made, is asked
// about with what is known of it; where the list says which device or user
// made a row, a row of another is never offered.
class OnlineSaleGuard {
public:
    // Minutes of difference allowed between this computer's clock and the
    // server's when invoices are compared with a mark, while the server's
    // clock is not known to the second (ServerClock::exact).
    static constexpr int kClockSlackSeconds = 5 * 60;
    // The farthest a zone's clock is from UTC (UTC+14): a time written
    // without its zone may be off from this computer's by up to this.
    static constexpr int kWidestZoneGapSeconds = 14 * 3600;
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
        // Such an answer's arrival on this computer's clock, and the
        // server's clock as it said (its Date, in UTC); invalid when unknown.
        QDateTime answeredAt{};
        QDateTime serverAt{};
    };
    // How an invoice of the list stands to a mark.
    enum class Verdict { Different, Same, Unsure };
    // Why a row is offered, for the question's wording: this till made it
    // (its device, or the number given to this very attempt); it fits the
    // attempt but any till could have made it; its time may be of another
    // zone; a number this till was given for an earlier document names it.
    enum class Why { Ours, AnyTill, Zone, EarlierNumber };
    struct Judgement {
        Verdict verdict = Verdict::Different;
        Why why = Why::AnyTill;
    };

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
        // The match whose time may be of another zone.
        const char* maybeAr;
        const char* maybeEn;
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
    };

    // markKey: names the mark's file (one per cart); earlier versions kept
    // the mark under this preference key, which is still read and removed.
    OnlineSaleGuard(OnlineSalesInvoiceData* data, QString markKey);
    // Any other document guarded the same way (a purchase): its list, how
    // the list's rows read, its mark key and its questions' texts.
    // rowIsTheDocument: a row the list matches is this document whoever made
    // it (its keys name the document, as a summary's its document's kind and
    // number do), so it is taken without asking.
    OnlineSaleGuard(Lister list, RowReader rows, QString markKey, const Wording& wording,
                    bool rowIsTheDocument = false);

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

    // An invoice of the list that is the marked sale, its time read in this
    // computer's zone.
    static bool matches(const Mark& mark, const OnlineInvoiceRow& row);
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
        // When its answer came on this computer's clock and the server's
        // clock as the answer said it (its Date, in UTC): the document was
        // made between markAt and answeredAt, at about serverAt by the
        // server's clock. Invalid when unknown (numbers kept by earlier
        // versions, a row a question's answer took as the document).
        QDateTime answeredAt{};
        QDateTime serverAt{};
        // The server's time of its row as the list wrote it, when known.
        QString rowAt{};
    };
    // What a look-up knows of the server's clock: how far its times without
    // a zone, read in this computer's zone, lie ahead of this computer's
    // clock (the server's zone and its clock's error together), and how far
    // off that may be. Exact: learnt from a document the server answered
    // for (the reply's round trip and Date), to the second; the slack is that
    // reply's round trip and two seconds. Otherwise shiftSeconds is learnt
    // to the quarter hour, as a zone, and the slack is kClockSlackSeconds.
    struct ServerClock {
        std::optional<qint64> shiftSeconds{};
        bool exact = false;
        qint64 clockSeconds = 0;  // exact: the clock's error alone (a time that carries its zone)
        qint64 slackSeconds = kClockSlackSeconds;
        static ServerClock ofZone(std::optional<qint64> zoneShiftSeconds) {
            ServerClock c;
            c.shiftSeconds = zoneShiftSeconds;
            return c;
        }
    };
    // The server's clock as one reply said it: sent and answered on this
    // computer's clock, the reply's Date (UTC).
    struct ClockReading {
        QDateTime sentAt;
        QDateTime answeredAt;
        QDateTime serverAt;
        bool valid() const { return sentAt.isValid() && answeredAt.isValid() && serverAt.isValid(); }
    };
    // Whether an invoice of the list is the document an owned number names:
    // Held when nothing the server keeps with it says otherwise; None when
    // its amounts, method or party are another's, or its time (exact: with
    // its zone, or with the zone's shift) lies away from that document's
    // mark; Contested when its time, read in this computer's zone, says it
    // was made since markAt (the mark under judgement), which only a zone
    // the list does not show could make that document's.
    enum class Claim { None, Held, Contested };
    static Claim claim(const Owned& owned, const OnlineInvoiceRow& row, const QDateTime& markAt,
                       std::optional<qint64> zoneShiftSeconds = std::nullopt);
    // The same with what is known of the server's clock: exact, a row is
    // the owned document's only when its time is that document's answer's
    // (its Date, or its mark and answer on this computer's clock) within
    // the slack.
    static Claim claim(const Owned& owned, const OnlineInvoiceRow& row, const QDateTime& markAt,
                       const ServerClock& clock);
    // The whole judgement: Same as matches, and Same for the invoice this
    // very mark's document was given; never an invoice that is another
    // document of this till, nor one the server made before madeAfter;
    // Unsure for one that is the sale but for a time that may be of another
    // zone (or is unknown), or that an earlier document's number contests.
    // zoneShift: how far the server's times, read in this computer's zone,
    // lie ahead of this computer's clock (learnt by zoneShift below); with
    // it a time without its zone is compared exactly too.
    // madeAfter: the server's time of the newest of this till's earlier
    // documents in the list (earlierMade below); the sale came after it.
    static Verdict verdict(const Mark& mark, const OnlineInvoiceRow& row, const QList<Owned>& owned,
                           std::optional<qint64> zoneShiftSeconds = std::nullopt, const QDateTime& madeAfter = {});
    // The same with why the row is offered. A row an earlier document's
    // number holds is that document (Different) when its time, read
    // exactly, lies before this attempt was sent; it is Unsure, not
    // Different, only while its time fits this attempt too and may be of
    // one made since (the server gave the number again); one that the list
    // says another device or user made is Different. Why is Ours only where the list names this device as its
    // maker or the number was given to this very attempt: any other fit may
    // be another till's, and the question says so.
    static Judgement judge(const Mark& mark, const OnlineInvoiceRow& row, const QList<Owned>& owned,
                           std::optional<qint64> zoneShiftSeconds = std::nullopt, const QDateTime& madeAfter = {});
    static Judgement judge(const Mark& mark, const OnlineInvoiceRow& row, const QList<Owned>& owned,
                           const ServerClock& clock, const QDateTime& madeAfter = {});
    // The question's message: how the last attempt ended (no answer, an
    // unreadable answer with its status, or a number given to it), then
    // what the list holds and why it is asked, and in every wording the
    // server's time of the row and the time the attempt was sent (the
    // anyTill wording says them itself; the others are followed by them).
    static QString questionText(const Wording& wording, const Mark& mark, const OnlineInvoiceRow& row, Why why,
                                const QList<Owned>& owned);
    // The shift of the server's zone, from the invoices of the list that
    // are this till's documents (markAt: the mark under judgement, for
    // Claim): each was made just after its mark, so its time less its mark's
    // is the shift, to the quarter hour. None when the list holds none.
    static std::optional<qint64> zoneShift(const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned,
                                           const QDateTime& markAt = {});
    // The server's clock as the look-up of mark knows it. Learnt from the
    // newest document the server answered for (this attempt's own answer
    // that could not be read, else the newest of the till's numbers with
    // its answer's time): the clock's error is the answer's Date less the
    // middle of its round trip, the slack that round trip and two seconds.
    // The zone (a whole quarter hour) from a row of the list that is one of
    // the till's documents: its time less that document's Date. A list
    // reply's own reading (listRead) that says otherwise (the server's
    // clock was set since) widens the slack to hold both. Not exact (the
    // quarter-hour shift of zoneShift) when no answer's time is kept or no
    // row of the till's shows the zone.
    static ServerClock serverClock(const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned, const Mark& mark,
                                   const ClockReading& listRead = {});
    // The server's time of the newest invoice of the list that is a document
    // of this till marked before markAt; invalid when there is none.
    static QDateTime earlierMade(const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned,
                                 const QDateTime& markAt, std::optional<qint64> zoneShiftSeconds);
    static QDateTime earlierMade(const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned,
                                 const QDateTime& markAt, const ServerClock& clock);

    // The invoices this till's documents were given, oldest first.
    QList<Owned> owned() const;
    static QList<Owned> readOwned(const QByteArray& text);
    // The number invoiceId now names the document of mark: an earlier
    // document of this till given the same number (by a server's earlier
    // life) is no longer kept under it. booked: this document's journal
    // summary was sent already.
    void addOwned(const QString& invoiceId, const Mark& mark, bool booked = false) const;
    // The same with all that is kept of it (its answer's times, its row's).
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
    bool m_rowIsTheDocument = false;
};
