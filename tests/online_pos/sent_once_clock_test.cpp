// One action stores one document, whatever the server's clock says: the
// sale, the purchase and the quotation, each failing as a server fails
// (dropped before it stores the document, dropped after, HTTP 500 after,
// "success" without the number), against a server whose clock runs from
// ten minutes behind the till's to ten minutes ahead, or storing its times
// by another clock than its Date. No clock decides: a row the list can tell
// (an earlier identical document of this till, under a number no higher
// than the newest the till held) is never asked about, and the attempt's
// own row is never taken for an earlier one. A renumbered server's row is still asked
// about, with both times, and its answer books the document it names once.
// The credit-limit question takes neither Enter nor Escape as an answer.
#include "core/functions/app_clock.h"
#include "support/sales_carts.h"
#include "core/services/service_registry.h"
#include "online_pos/retry_tills.h"
#include "support/sent_once_table.h"
#include "support/test_clock.h"
#include "support/window_input.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>

class SentOnceTills : public RetryTillsTest {
protected:
    // The guard of the till's cart.
    const OnlineSaleGuard* guardOf(const Till& t) const {
        const QString name = QString::fromLatin1(t.name);
        if (name == QLatin1String("sale")) return sale ? &SalesCarts::guard(*sale) : nullptr;
        if (name == QLatin1String("purchase")) return purchase ? &PurchaseCarts::guard(*purchase) : nullptr;
        return quote ? &static_cast<OnlineQuoteCartStore&>(quote->store()).guard() : nullptr;
    }
    // The time the pending attempt was sent, as the question shows it.
    QString attemptSentAt(const Till& t) const {
        const OnlineSaleGuard* g = guardOf(t);
        const std::optional<OnlineSaleGuard::Mark> mark = g ? g->pending() : std::nullopt;
        return mark ? mark->at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
    }
    // Rings the cart up and saves it, answered, with all that follows sent.
    bool sold(const Till& t, double price) {
        t.ringUp(price);
        return saved(t) && t.lines() == 0 && quiet();
    }
    // The table's row for one setting of the server's clock: every kind of
    // document, every failure.
    // storedAhead: the server's stored times against its Date (split hosting).
    void eachFailureStoresOneDocument(qint64 serverClockAhead, qint64 storedAhead = 0);
};

// Each case: the shop sells a cart (answered and booked), and 15 s later
// the same cart again, whose send fails; the cashier saves again. The
// list then holds the earlier identical document (which the till tells
// from this attempt by its number) and, where the server kept
// it, this attempt's: nothing is asked about the earlier one, the
// attempt's is never posted a second time, and each document has one
// journal summary. One server book and one till of each kind serve every
// failure. The list proves the earlier document older by its number (the
// newest the till held before the attempt), so no clock, nor stored times
// apart from the server's Date, can make it ask about it or post twice.
void SentOnceTills::eachFailureStoresOneDocument(qint64 serverClockAhead, qint64 storedAhead) {
    const TestClock::At start(AppClock::now());
    qint64 first = 100;
    for (const auto& make : tills()) {
        first += 1000;
        const Till t = make();
        SCOPED_TRACE(t.name);
        const QString kind = summaryKind(t);
        FakeDocumentBook book(*server, t.book, first);
        book.setClockAhead(serverClockAhead);
        book.setStoredTimesAhead(storedAhead);
        int n = 0;
        for (const SentOnceFailure& f : sentOnceFailures()) {
            ++n;
            SCOPED_TRACE(f.name);
            // Each case a minute after the last, with a price of its own.
            AppClock::moveTo(AppClock::now().addSecs(60));
            const double price = 10 + n;
            const qsizetype storedBefore = book.stored().size();
            const qsizetype summariesBefore = summarised(kind).size();
            ASSERT_TRUE(sold(t, price));
            ASSERT_EQ(book.stored().size(), storedBefore + 1);

            AppClock::moveTo(AppClock::now().addSecs(15));
            f.arm(book);
            t.ringUp(price);
            ASSERT_TRUE(saved(t));
            ASSERT_EQ(t.lines(), 1);
            ASSERT_EQ(book.stored().size(), storedBefore + (f.stored ? 2 : 1));
            const QString sentAt = attemptSentAt(t);
            ASSERT_FALSE(sentAt.isEmpty());

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            if (shownId(QStringLiteral("sale_retry_match"))) {
                const DialogPresenter::Request q = dialogs->lastRequest();
                ASSERT_TRUE(f.stored) << "asked where the list can tell: " << q.message.toStdString();
                // The row it names is this attempt's, with both times.
                const QJsonObject row = book.stored().last();
                EXPECT_EQ(q.confirmText, t.confirm.arg(row.value("id").toString()));
                EXPECT_TRUE(q.message.contains(row.value("created_at").toString())) << q.message.toStdString();
                EXPECT_TRUE(q.message.contains(sentAt)) << q.message.toStdString();
                EXPECT_TRUE(q.noDefault);
                dialogs->answer(true);
            }
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            ASSERT_TRUE(quiet());
            EXPECT_EQ(posts(t), posted + (f.stored ? 0 : 1)) << "posted a second time";
            ASSERT_EQ(book.stored().size(), storedBefore + 2) << "never two and never none";
            if (kind.isEmpty()) continue;
            const QStringList ids{book.stored().at(storedBefore).value("id").toString(),
                                  book.stored().at(storedBefore + 1).value("id").toString()};
            EXPECT_EQ(summarised(kind).mid(summariesBefore), ids) << "one journal summary for each document";
        }
    }
}

TEST_F(SentOnceTills, OneActionStoresOneDocumentWithTheServersClockTenMinutesBehind) {
    eachFailureStoresOneDocument(-10 * 60);
}
TEST_F(SentOnceTills, OneActionStoresOneDocumentWithTheServersClockSixMinutesBehind) {
    eachFailureStoresOneDocument(-6 * 60);
}
TEST_F(SentOnceTills, OneActionStoresOneDocumentWithTheServersClockOnTime) { eachFailureStoresOneDocument(0); }
TEST_F(SentOnceTills, OneActionStoresOneDocumentWithTheServersClockTwoMinutesAhead) {
    eachFailureStoresOneDocument(2 * 60);
}
TEST_F(SentOnceTills, OneActionStoresOneDocumentWithTheServersClockTenMinutesAhead) {
    eachFailureStoresOneDocument(10 * 60);
}
// A right Date, the stored times of another clock.
TEST_F(SentOnceTills, OneActionStoresOneDocumentWithStoredTimesSixMinutesBehindARightDate) {
    eachFailureStoresOneDocument(0, -6 * 60);
}
TEST_F(SentOnceTills, OneActionStoresOneDocumentWithStoredTimesSixMinutesAheadOfARightDate) {
    eachFailureStoresOneDocument(0, 6 * 60);
}

// The server restored from a backup gives the attempt the number of the
// till's earlier identical booked document, and the reply is lost; the
// list's newest number is below the till's newest (a later document of the
// till's is gone with the restore): the numbering went back, so the number
// proves nothing and the retry asks, showing the server's time of the row
// and the time the attempt was sent; the answer "it is this one" books the
// document it names once, the earlier document's summary under that
// number notwithstanding. The same when the server was restored 20
// minutes later, and when the till's numbers are in the file an earlier
// version wrote (numbers without times).
TEST_F(SentOnceTills, ARenumberedServersAnswerBooksTheDocumentItNamesOnce) {
    const TestClock::At start(AppClock::now());
    struct Case {
        const char* name;
        qint64 restoredAfter;  // seconds between the first document and the attempt
        bool olderFile;
        const char* language;
    };
    const Case cases[] = {{"at once", 0, false, "en"},
                          {"20 minutes later", 20 * 60, false, "en"},
                          {"numbers kept by an earlier version", 5 * 60, true, "en"},
                          {"at once, in Arabic", 0, false, "ar"}};
    qint64 first = 100;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        setLanguage(QString::fromLatin1(k.language));
        const bool english = QLatin1String(k.language) == QLatin1String("en");
        for (const auto& make : tills()) {
            first += 100;
            const Till t = make();
            SCOPED_TRACE(t.name);
            const QString kind = summaryKind(t);
            FakeDocumentBook book(*server, t.book, first);
            const qsizetype before = summarised(kind).size();
            ASSERT_TRUE(soldOnce(t, book, 184));
            const QString number = book.stored().first().value("id").toString();
            ASSERT_EQ(summarised(kind).mid(before), kind.isEmpty() ? QStringList{} : QStringList{number});
            if (k.olderFile) {
                const OnlineSaleGuard* g = guardOf(t);
                ASSERT_NE(g, nullptr);
                QFile file(g->ownedPath());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(QByteArray("[{\"id\":\"") + number.toLatin1() + "\",\"booked\":true}]");
            }
            AppClock::moveTo(AppClock::now().addSecs(k.restoredAfter));
            ASSERT_EQ(renumberedAndLost(t, book, first, 184), number);
            const QString sentAt = attemptSentAt(t);

            const int posted = posts(t);
            ASSERT_TRUE(retry(t, posted));
            EXPECT_EQ(posts(t), posted) << "posted a second time";
            ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
            const DialogPresenter::Request q = dialogs->lastRequest();
            if (english) {
                EXPECT_EQ(q.confirmText, t.confirm.arg(number));
            }
            EXPECT_TRUE(q.noDefault);
            EXPECT_TRUE(q.message.contains(book.stored().first().value("created_at").toString())) << q.message.toStdString();
            EXPECT_TRUE(q.message.contains(sentAt)) << q.message.toStdString();
            dialogs->answer(true);
            ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
            ASSERT_TRUE(quiet());
            EXPECT_EQ(posts(t), posted);
            EXPECT_EQ(book.stored().size(), 1);
            if (kind.isEmpty()) continue;
            const QString second = QString::number(number.toLongLong() + 1);
            EXPECT_EQ(summarised(kind).mid(before), (QStringList{number, second, number}))
                << "the named document is not booked once";
            // Booked now: never a second time.
            EXPECT_FALSE(guardOf(t)->bookOnce(number));
        }
    }
}

// Every wording of the retry question shows the server's time of the row
// and the time the attempt was sent, in both languages.
TEST_F(SentOnceTills, EveryWordingOfTheQuestionShowsBothTimes) {
    const QDateTime at(QDate(2026, 3, 1), QTime(10, 0, 7));
    OnlineSaleGuard::Mark mark{at, "3", 40, 6, 46, "cash", "Ali"};
    OnlineInvoiceRow row{"103", "Ali", "cash", at.addSecs(-50), 40, 6, 46};
    row.createdAtText = QStringLiteral("2026-03-01 09:59:17");
    const QList<OnlineSaleGuard::Owned> given{{"103", at.addSecs(-400), true, 40, 6, 46, "cash", "Ali"}};
    using W = OnlineSaleGuard::Why;
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromLatin1(language));
        for (const W why : {W::Ours, W::AnyTill, W::EarlierNumber, W::Renumbered}) {
            SCOPED_TRACE(int(why));
            const QString text = OnlineSaleGuard::questionText(OnlineSaleGuard::saleWording(), mark, row, why, given);
            EXPECT_TRUE(text.contains(QStringLiteral("2026-03-01 09:59:17"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("2026-03-01 10:00:07"))) << text.toStdString();
        }
    }
}

// The credit-limit question ("Customer exceeds credit limit … Continue?")
// through the real dialog: Enter and Escape answer nothing (nothing is
// stored, the cart is kept, the question stays); Cancel stores nothing.
TEST_F(SentOnceTills, TheCreditLimitQuestionTakesNeitherEnterNorEscape) {
    QWidget host;
    host.resize(1000, 700);
    host.show();
    ASSERT_TRUE(WindowInput::ready(&host));
    const Till t = saleTill();
    FakeDocumentBook book(*server, t.book, 500);
    SalesCartController* c = sale.get();
    c->addToCart(item("7", "Tea"), std::nullopt, 1, 300);
    CustomersModel ali;
    ali.id = "5";
    ali.name = "Ali";
    ali.balance = "0";
    ali.creditLimit = "100";
    c->selectCustomer(ali);
    c->setPaymentMethod(QStringLiteral("deferred"));
    dialogsOn(host);
    c->saveInvoice();
    QPointer<QDialog> question;
    ASSERT_TRUE(waitFor([&] {
        return (question = shownOn(host, QStringLiteral("credit_limit"))) != nullptr || posts(t) > 0;
    }, 6000));
    ASSERT_NE(question, nullptr) << "stored without asking";
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        WindowInput::key(question, key);
        ASSERT_TRUE(quiet());
        EXPECT_TRUE(question && question->isVisible()) << "a key answered the question: " << int(key);
        EXPECT_EQ(posts(t), 0);
        EXPECT_EQ(t.lines(), 1);
        if (!question || !question->isVisible()) break;
    }
    ASSERT_TRUE(question && question->isVisible());
    auto* cancel = question->findChild<QPushButton*>(QStringLiteral("dialogReject"));
    ASSERT_NE(cancel, nullptr);
    WindowInput::click(cancel);
    ASSERT_TRUE(waitFor([&] { return !question || !question->isVisible(); }));
    ASSERT_TRUE(quiet());
    EXPECT_EQ(posts(t), 0);
    EXPECT_EQ(t.lines(), 1);
    EXPECT_TRUE(book.stored().isEmpty());
}
