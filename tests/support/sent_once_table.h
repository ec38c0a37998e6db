#pragma once

// The table every document sent once to the company server is run over:
// each way its first send may fail (before the server stores it, after,
// a page that failed after its commit, a success without its number) under
// each server clock (five, and stored times apart from a right Date), then
// the user's second try. One action keeps
// one document on the server and books it once.
#include "support/fake_document_book.h"
#include "support/recording_dialogs.h"
#include "support/test_clock.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <string_view>
#include <gtest/gtest.h>

// One document kind as its form sends it.
struct SentOnceDoc {
    const char* name;
    FakeDocumentBook::Kind book;
    // A fresh form, filled with the document.
    std::function<void()> open;
    // The user's save (a click on the form's button).
    std::function<void()> submit;
    // The save the last submit started has ended (nothing is being sent).
    std::function<bool()> idle;
    // The form took the document as saved (it left or emptied the form).
    std::function<bool()> saved;
    // The journal summaries sent for that number; unset: the kind's
    // summary is the server's own.
    std::function<int(const QString& id)> summaries{};
    std::function<void()> close{};
    // The kind's reply never names the document (its "success" is the
    // stored document): a success without its number is no failure of it.
    bool namesNoNumber = false;
};

struct SentOnceFailure {
    const char* name;
    bool stored;  // the server keeps the document
    std::function<void(FakeDocumentBook&)> arm;
};

inline QList<SentOnceFailure> sentOnceFailures() {
    return {{"dropped before it is stored", false, [](FakeDocumentBook& b) { b.dropNextUnstored(); }},
            {"dropped after it is stored", true, [](FakeDocumentBook& b) { b.loseNextReply(); }},
            {"HTTP 500 after it is stored", true, [](FakeDocumentBook& b) { b.failNextReplyWith(500); }},
            {"success without its number", true, [](FakeDocumentBook& b) { b.answerNextWithoutNumber(); }}};
}

// The server's clock against the program's, in seconds, and the times it
// stores against its own Date (split hosting whose database keeps another
// clock).
struct SentOnceClock {
    const char* name;
    qint64 ahead;
    qint64 storedAhead = 0;
};
inline const QList<SentOnceClock>& sentOnceClocks() {
    static const QList<SentOnceClock> clocks{
        {"10 minutes behind", -600},
        {"6 minutes behind", -360},
        {"on time", 0},
        {"2 minutes ahead", 120},
        {"10 minutes ahead", 600},
        {"right, its stored times 6 minutes behind", 0, -360},
        {"right, its stored times 6 minutes ahead", 0, 360}};
    return clocks;
}

// The journal summaries as the server keeps them: each automatic-entry
// request an entry of the entries' list, of its document's kind and number,
// its debit side the summary's amount.
inline FakeDocumentBook::Kind journalSummaries() {
    return {QStringLiteral("/journal_entries/add_journal_entry_auto.php"), QStringLiteral("/journal_entries/view.php"),
            QStringLiteral("entry_number"), QString(), {}, [](const FakeCompanyServer::Request& r) {
                return QJsonObject{{"reference_type", r.form.value("entry_type")},
                                   {"reference_id", r.form.value("reference_id")},
                                   {"total_debit", r.form.value("amount")},
                                   {"branch_id", r.form.value("branch_id")}};
            }};
}

// Runs the whole table for doc. dialogs answers every question yes (the
// retry's question: "this is the document"). first: the numbers' start,
// moved on by each case so that no two cases share a number.
// wait: the fixture's waitFor.
using SentOnceWait = std::function<bool(const std::function<bool()>& condition, int timeoutMs)>;
inline bool sentOnceAsked(const RecordingDialogs& dialogs, int from) {
    for (int i = from; i < dialogs.shown().size(); ++i)
        if (dialogs.shown().at(i).request.id.startsWith(QLatin1String("sale_retry"))) return true;
    return false;
}

inline void runSentOnce(const SentOnceDoc& doc, FakeCompanyServer& server, RecordingDialogs& dialogs, qint64& first,
                        const SentOnceWait& wait) {
    const auto asked = [&dialogs](int from) { return sentOnceAsked(dialogs, from); };
    QDateTime at(QDate(2027, 1, 4), QTime(9, 0), Qt::LocalTime);
    for (const SentOnceFailure& failure : sentOnceFailures()) {
        if (doc.namesNoNumber && std::string_view(failure.name) == "success without its number") continue;
        for (const SentOnceClock& clock : sentOnceClocks()) {
            SCOPED_TRACE(std::string(doc.name) + ", " + failure.name + ", server clock " + clock.name);
            at = at.addSecs(3600);
            first += 100;
            TestClock::At now(at);
            FakeDocumentBook book(server, doc.book, first);
            book.setClockAhead(clock.ahead);
            book.setStoredTimesAhead(clock.storedAhead);
            doc.open();
            failure.arm(book);
            doc.submit();
            ASSERT_TRUE(wait(doc.idle, 8000)) << dialogs.lastRequest().message.toStdString() << " | last request "
                                              << (server.requests().isEmpty() ? std::string()
                                                                              : server.requests().last().path.toStdString());
            ASSERT_EQ(book.stored().size(), failure.stored ? 1 : 0);
            ASSERT_FALSE(doc.saved()) << "the form let the document go without its answer";

            TestClock::At later(at.addSecs(20));
            const int shownBefore = int(dialogs.shown().size());
            doc.submit();
            ASSERT_TRUE(wait(doc.saved, 8000))
                << dialogs.lastRequest().message.toStdString();
            EXPECT_EQ(book.stored().size(), 1) << "documents on the server";
            // The list tells that nothing was stored: no question.
            if (!failure.stored) {
                EXPECT_FALSE(asked(shownBefore)) << dialogs.lastRequest().message.toStdString();
            }
            if (doc.summaries && !book.stored().isEmpty()) {
                const QString id = book.numberOf(book.stored().first());
                EXPECT_TRUE(wait([&] { return doc.summaries(id) >= 1; }, 4000)) << "no journal summary";
                EXPECT_EQ(doc.summaries(id), 1) << "journal summaries of " << id.toStdString();
            }
            if (doc.close) doc.close();
        }
    }
}

// The table over a document's journal summary: each way the summary's first
// send may fail, under each of the server clocks, in one save of the
// document (its own request answered at once; doc.saved once the summary's
// road has ended): the server keeps one summary of it, never two nor none.
inline void runSummaryOnce(const SentOnceDoc& doc, FakeCompanyServer& server, RecordingDialogs& dialogs, qint64& first,
                           const SentOnceWait& wait) {
    QDateTime at(QDate(2027, 2, 1), QTime(9, 0), Qt::LocalTime);
    for (const SentOnceFailure& failure : sentOnceFailures()) {
        for (const SentOnceClock& clock : sentOnceClocks()) {
            SCOPED_TRACE(std::string(doc.name) + "'s summary, " + failure.name + ", server clock " + clock.name);
            at = at.addSecs(3600);
            first += 100;
            TestClock::At now(at);
            FakeDocumentBook book(server, journalSummaries(), first);
            book.setClockAhead(clock.ahead);
            book.setStoredTimesAhead(clock.storedAhead);
            doc.open();
            failure.arm(book);
            const int shownBefore = int(dialogs.shown().size());
            doc.submit();
            ASSERT_TRUE(wait(doc.saved, 8000)) << dialogs.lastRequest().message.toStdString();
            EXPECT_EQ(book.stored().size(), 1) << "summaries on the server";
            // A summary names its document: the list always tells, and no
            // question comes (it would come from a save already told done).
            EXPECT_FALSE(sentOnceAsked(dialogs, shownBefore)) << dialogs.lastRequest().message.toStdString();
            if (doc.close) doc.close();
        }
    }
}
