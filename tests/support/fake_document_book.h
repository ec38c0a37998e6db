#pragma once

#include "support/fake_company_server.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// The company server's own keeping of one kind of document (sales invoices,
// purchase invoices, quotations) on a FakeCompanyServer: every request on the
// add path is stored under the server's next number and answered with it,
// and the list path answers every document stored, with the time the server
// stored it. A reply can be lost after the document is stored, as when the
// server commits and its connection closes. The book takes the server's
// resolver for as long as the book lives, handing what is not its own to the
// resolver it found: books made one after the other keep several kinds at
// once (an expense, its voucher and its summary), each gone before the one
// made before it (a request after they are gone gets the server's own
// answers).
class FakeDocumentBook {
public:
    struct Kind {
        QString addPath;
        QString listPath;
        QString idKey;     // the reply's key of the new number
        QString partyKey;  // the list's key of the party's name
        // The party's name as the server records it from the request.
        std::function<QString(const FakeCompanyServer::Request&)> party;
        // The row's own fields as the server records them from the request,
        // for a document that is no invoice (a voucher's amount and box, a
        // return's lines); unset: the party, the invoice's three amounts
        // and its payment method. The book adds "id" and "created_at".
        std::function<QJsonObject(const FakeCompanyServer::Request&)> rowFields{};
        // Where one path serves several requests (a return's add and list),
        // the form field that makes a request the add, or the list; unset:
        // every request on the path.
        QString addField{};
        QString listField{};
        // The list's keys of a stored document's number and of the time it
        // was stored; empty: "id" and "created_at". A document that changes
        // a row the list holds (an order converted into its invoice) is
        // listed under that row's "id" (rowFields), its number beside.
        QString numberKey{};
        QString timeKey{};
        // Rows the list holds besides the stored ones (orders not converted
        // yet); a stored row of the same "id" stands in its place.
        std::function<QJsonArray()> listed{};
        // The reply carries the stored row as its "data" (a closing's).
        bool replyWithRow = false;
    };

    FakeDocumentBook(FakeCompanyServer& server, Kind kind, qint64 firstNumber);
    ~FakeDocumentBook();
    FakeDocumentBook(const FakeDocumentBook&) = delete;
    FakeDocumentBook& operator=(const FakeDocumentBook&) = delete;

    // The next add is stored and its connection closed unanswered.
    void loseNextReply() { m_loseNext = true; }
    // The next add's connection is closed before anything is stored.
    void dropNextUnstored() { m_dropNext = true; }
    // The next add is stored and answered with that HTTP status and a body
    // that is no reply (a server whose page failed after its commit).
    void failNextReplyWith(int status) { m_failNextWith = status; }
    // The next adds are stored and answered as usual before a failure
    // armed above comes to pass (the second summary of two).
    void letPass(int adds) { m_passing = adds; }
    // The next list request is answered HTTP 500 with a page that is no
    // reply (a list that cannot be read).
    void failNextList() { m_failListNext = true; }
    // The next add is stored and answered "success" without its number.
    void answerNextWithoutNumber() { m_noNumberNext = true; }
    // The server's clock runs this far ahead of the program's (behind when
    // negative): every time it writes ("created_at") is off by it, and so is
    // the Date its answers carry.
    void setClockAhead(qint64 seconds) { m_clockAhead = seconds; }
    // The server's clock set back (forward when negative) by that much from
    // now on, between two documents, as a clock corrected by hand or a zone.
    void setClockBack(qint64 seconds) { m_clockAhead -= seconds; }
    // The times it stores run this far ahead of its Date (behind when
    // negative), as on split hosting whose database keeps its own clock: its
    // answers' Date stays the clock's.
    void setStoredTimesAhead(qint64 seconds) { m_storedAhead = seconds; }
    QDateTime serverNow() const;
    // The time the server writes into a stored row.
    QDateTime storedNow() const { return serverNow().addSecs(m_storedAhead); }
    // Each row the list sends says who made it: "user_id" as the request
    // sent it and "device_id" as the server knows the requests' device.
    void listMakers(const QString& deviceOfRequests) { m_device = deviceOfRequests; }
    // A document another till stored, at the server's time `at`, with the
    // row's other fields as given (amounts, method, party, maker); its number
    // is the server's next.
    QString storeFromAnotherTill(QJsonObject fields, const QDateTime& at);
    // The server as restored from a backup taken when nextNumber was its
    // next number: the documents numbered from it on are gone, and the
    // numbers are given again from there (its numbering restarted).
    void restoreFromBackup(qint64 nextNumber);
    // The number the next document will be given.
    qint64 nextNumber() const { return m_next; }

    const QList<QJsonObject>& stored() const { return m_rows; }
    // The number a stored row was given.
    QString numberOf(const QJsonObject& row) const;
    // The documents stored with that final amount.
    int storedWithFinal(double finalAmount) const;

private:
    FakeCompanyServer::Reply add(const FakeCompanyServer::Request& r);
    FakeCompanyServer::Reply list() const;

    QPointer<FakeCompanyServer> m_server;
    Kind m_kind;
    qint64 m_next;
    bool m_loseNext = false;
    bool m_dropNext = false;
    int m_failNextWith = 0;
    bool m_noNumberNext = false;
    bool m_failListNext = false;
    int m_passing = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    qint64 m_clockAhead = 0;
    qint64 m_storedAhead = 0;
    QString m_device;
    QList<QJsonObject> m_rows;
};
