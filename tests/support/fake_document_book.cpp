/*
 * Takes over the server's resolver and plays one document table behind it: an add request takes
 * the next number, becomes a JSON row in memory and is answered, and a list request sends the rows
 * back. Failures are armed as flags by the test and spent by the request that meets them. Whether
 * a failure comes before or after the row is appended decides what a later list shows. Requests
 * that match neither path pass to the resolver that was there before, so books form a chain.
 */
#include "support/fake_document_book.h"
#include "core/functions/app_clock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

// The earlier resolver is read while the argument is built, before setResolver replaces it. The
// lambda holds its own share of the alive flag, so the flag can still be read after the book is
// destroyed.
FakeDocumentBook::FakeDocumentBook(FakeCompanyServer& server, Kind kind, qint64 firstNumber)
    : m_server(&server), m_kind(std::move(kind)), m_next(firstNumber) {
    // A book gone leaves its place in the chain answering nothing of its own.
    server.setResolver([this, alive = m_alive, before = server.resolver()](
                           const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        // Must stay first: once the flag is false, the captured this points to a destroyed book,
        // and the lines below use its members.
        if (!*alive) return before ? before(r) : std::nullopt;
        const auto carries = [&r](const QString& field) { return field.isEmpty() || r.form.contains(field); };
        // The add is tried before the list, so a request on a shared path that carries both fields
        // is stored as an add.
        if (r.path == m_kind.addPath && carries(m_kind.addField)) return add(r);
        if (r.path == m_kind.listPath && carries(m_kind.listField)) {
            if (m_failListNext) {
                m_failListNext = false;
                FakeCompanyServer::Reply failed;
                failed.status = 500;
                failed.contentType = "text/html";
                failed.body = "<html><body>Internal Server Error</body></html>";
                return failed;
            }
            return list();
        }
        return before ? before(r) : std::nullopt;
    });
}

FakeDocumentBook::~FakeDocumentBook() {
    // The server outlives a book kept in a block: its resolver must not
    // reach the book once the block has left.
    *m_alive = false;
}

void FakeDocumentBook::restoreFromBackup(qint64 nextNumber) {
    // Numbers are kept as text, so they are converted before comparing; as text "9" would sort
    // after "10". With nextNumber 10, rows 8 and 9 stay, 10 and 11 go, and the next add is 10
    // again.
    m_rows.removeIf([this, nextNumber](const QJsonObject& row) { return numberOf(row).toLongLong() >= nextNumber; });
    m_next = nextNumber;
}

QString FakeDocumentBook::numberOf(const QJsonObject& row) const {
    return row.value(m_kind.numberKey.isEmpty() ? QStringLiteral("id") : m_kind.numberKey).toString();
}

QDateTime FakeDocumentBook::serverNow() const {
    return AppClock::now().addSecs(m_clockAhead);
}

int FakeDocumentBook::storedWithFinal(double finalAmount) const {
    int n = 0;
    // Amounts are text in the rows, so "115" and "115.00" both count for 115, while "115.01" does
    // not. A row without the field reads as 0.
    for (const QJsonObject& row : m_rows)
        if (std::fabs(row.value("final_amount").toString().toDouble() - finalAmount) < 0.005) ++n;
    return n;
}

QString FakeDocumentBook::storeFromAnotherTill(QJsonObject fields, const QDateTime& at) {
    const QString id = QString::number(m_next++);
    fields.insert("id", id);
    fields.insert("created_at", at.toString("yyyy-MM-dd HH:mm:ss"));
    m_rows.append(fields);
    return id;
}

FakeCompanyServer::Reply FakeDocumentBook::add(const FakeCompanyServer::Request& r) {
    // Read before the count goes down, so the last allowed add still passes: after letPass(1) the
    // first add sees true and leaves 0, and the second meets the armed failure.
    const bool passing = m_passing > 0;
    if (passing) --m_passing;
    // Comes before the number is taken, so a dropped add leaves no row and no gap in the
    // numbering.
    if (m_dropNext && !passing) {
        m_dropNext = false;
        FakeCompanyServer::Reply dropped;
        dropped.drop = true;
        return dropped;
    }
    const QString id = QString::number(m_next++);
    QJsonObject row;
    if (m_kind.rowFields) {
        row = m_kind.rowFields(r);
    } else {
        row = QJsonObject{{m_kind.partyKey, m_kind.party ? m_kind.party(r) : QString()},
                          {"total_amount", r.form.value("total_amount")},
                          {"tax_amount", r.form.value("tax_amount")},
                          {"final_amount", r.form.value("final_amount")}};
        if (r.form.contains("selected_payment_method"))
            row.insert("selected_payment_method", r.form.value("selected_payment_method"));
    }
    // Written after the row's own fields, so the book's number and time replace whatever rowFields
    // put under the same keys.
    row.insert(m_kind.numberKey.isEmpty() ? QStringLiteral("id") : m_kind.numberKey, id);
    row.insert(m_kind.timeKey.isEmpty() ? QStringLiteral("created_at") : m_kind.timeKey,
               storedNow().toString("yyyy-MM-dd HH:mm:ss"));
    if (!m_device.isEmpty()) {
        row.insert("user_id", r.form.value("user_id"));
        row.insert("device_id", m_device);
    }
    // From here on the document is stored, whatever the reply says.
    m_rows.append(row);
    FakeCompanyServer::Reply reply;
    reply.date = serverNow();
    // Zero means nothing is armed. Each add spends one failure at most: with a status and a lost
    // reply both armed, the first add gets the status and the next one is lost.
    if (m_failNextWith && !passing) {
        reply.status = m_failNextWith;
        m_failNextWith = 0;
        reply.contentType = "text/html";
        reply.body = "<html><body>Internal Server Error</body></html>";
        return reply;
    }
    if (m_loseNext && !passing) {
        m_loseNext = false;
        reply.drop = true;
        return reply;
    }
    if (m_noNumberNext && !passing) {
        m_noNumberNext = false;
        reply.body = QJsonDocument(QJsonObject{{"status", "success"}}).toJson(QJsonDocument::Compact);
        return reply;
    }
    QJsonObject answer{{"status", "success"}, {m_kind.idKey, id}};
    if (m_kind.replyWithRow) answer.insert("data", row);
    reply.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    return reply;
}

FakeCompanyServer::Reply FakeDocumentBook::list() const {
    FakeCompanyServer::Reply reply;
    reply.date = serverNow();
    QJsonArray data;
    if (m_kind.listed)
        for (const QJsonValue& row : m_kind.listed()) {
            const QJsonValue id = row.toObject().value("id");
            // The ids are compared as JSON values, type included: the text "5" and the number 5
            // count as different rows.
            if (std::none_of(m_rows.cbegin(), m_rows.cend(), [&id](const QJsonObject& r) { return r.value("id") == id; }))
                data.append(row);
        }
    for (const QJsonObject& row : m_rows) data.append(row);
    const QJsonObject body = data.isEmpty() ? QJsonObject{{"status", "empty"}, {"data", QJsonArray{}}}
                                            : QJsonObject{{"status", "success"}, {"data", data}};
    reply.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return reply;
}
