// A retry after a lost send books each document once: the till's earlier
// identical document is never taken for the attempt, a question whose both
// answers change the books has no default, and a document the till booked
// gets no second journal summary, while another document the server gave
// the same number gets its own.
#include "core/functions/app_clock.h"
#include "core/services/service_registry.h"
#include "online_pos/retry_tills.h"
#include "support/test_clock.h"
#include "support/window_input.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class OneFactOnePlace : public RetryTillsTest {
protected:
    void recordDialogs() {
        dialogs = new RecordingDialogs;
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), dialogs, true);
    }
};

// The same cart (184.00, cash, Ali) sold again 15 s after the first was
// saved and booked; the second send is dropped before the server keeps it.
// Saving again reads the list, whose only row is the first document under
// the number the till was given for it, at its own time: it is that
// document, not this one, so the retry posts without asking. Two documents,
// each with its own summary.
TEST_F(OneFactOnePlace, TheSameCartAgainWithinAMinuteWhoseSendWasDroppedIsPostedOnceMore) {
    qint64 first = 100;
    for (const auto& make : tills()) {
        first += 100;
        const Till t = make();
        SCOPED_TRACE(t.name);
        const QString kind = summaryKind(t);
        FakeDocumentBook book(*server, t.book, first);
        ASSERT_TRUE(soldOnce(t, book, 184));
        ASSERT_EQ(summarised(kind).size(), kind.isEmpty() ? 0 : 1);

        TestClock::At later(AppClock::now().addSecs(15));
        book.dropNextUnstored();
        t.ringUp(184);
        ASSERT_TRUE(saved(t));
        ASSERT_EQ(book.stored().size(), 1);
        ASSERT_EQ(t.lines(), 1);

        const int posted = posts(t);
        ASSERT_TRUE(retry(t, posted));
        EXPECT_FALSE(shownId(QStringLiteral("sale_retry_match"))) << dialogs->lastRequest().message.toStdString();
        ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
        EXPECT_EQ(posts(t), posted + 1);
        ASSERT_EQ(book.stored().size(), 2);
        const QString one = book.stored().at(0).value("id").toString();
        const QString two = book.stored().at(1).value("id").toString();
        EXPECT_NE(one, two);
        if (kind.isEmpty()) continue;
        ASSERT_TRUE(waitFor([&] { return summarised(kind).size() == 2; }));
        EXPECT_EQ(summarised(kind), (QStringList{one, two}));
    }
}

// The server restored from a backup gives the attempt the number of the
// till's identical booked document, and the reply is lost; the list shows
// its numbering gone back (below the till's newest): the row may be either,
// so the retry still asks. Enter and Escape at the question answer
// nothing (the question stays, nothing is posted, the cart is kept); each
// answer says what it does; the click that takes the row as this document
// books that document once: the earlier document's summary under the same
// number is another document's.
TEST_F(OneFactOnePlace, ARenumberedServerStillAsksWithNoDefaultAndItsAnswerBooksTheNamedDocumentOnce) {
    QWidget host;
    host.resize(1000, 700);
    host.show();
    ASSERT_TRUE(WindowInput::ready(&host));
    qint64 first = 100;
    for (const auto& make : tills()) {
        first += 100;
        recordDialogs();
        const Till t = make();
        SCOPED_TRACE(t.name);
        const QString kind = summaryKind(t);
        FakeDocumentBook book(*server, t.book, first);
        ASSERT_TRUE(soldOnce(t, book, 184));
        const QString number = renumberedAndLost(t, book, first, 184);
        ASSERT_FALSE(number.isEmpty());

        dialogsOn(host);
        const int posted = posts(t);
        t.save();
        QDialog* question = nullptr;
        ASSERT_TRUE(waitFor([&] {
            return (question = shownOn(host, QStringLiteral("sale_retry_match"))) != nullptr || posts(t) > posted;
        }, 8000));
        ASSERT_NE(question, nullptr) << "posted without asking";
        auto* same = question->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
        auto* another = question->findChild<QPushButton*>(QStringLiteral("dialogReject"));
        ASSERT_TRUE(same && another);
        EXPECT_TRUE(same->text().startsWith(t.confirm.section('\n', 0, 0).arg(number))) << same->text().toStdString();
        EXPECT_TRUE(same->text().contains(QStringLiteral("Nothing more"))) << same->text().toStdString();
        EXPECT_TRUE(another->text().contains(QStringLiteral("A second"))) << another->text().toStdString();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            WindowInput::key(question, key);
            ASSERT_TRUE(quiet());
            EXPECT_TRUE(question->isVisible()) << "a key answered the question: " << int(key);
            EXPECT_EQ(posts(t), posted);
            EXPECT_EQ(t.lines(), 1);
            if (!question->isVisible()) break;
        }
        ASSERT_TRUE(question->isVisible());

        WindowInput::click(same);
        ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
        ASSERT_TRUE(quiet());
        EXPECT_EQ(posts(t), posted);
        EXPECT_EQ(book.stored().size(), 1);
        if (!kind.isEmpty()) {
            EXPECT_EQ(summarised(kind), (QStringList{number, QString::number(number.toLongLong() + 1), number}))
                << "the named document is not booked once";
        }
        // The success message the answer opened goes with this document.
        for (QDialog* d : host.findChildren<QDialog*>())
            if (d->isVisible()) d->reject();
    }
}

// The answer that takes a row as this document, under a number the till
// booked already for an earlier document (the server gave it again after a
// restore): the cart is done and the document it names gets its one
// summary; the earlier document's does not stand for it.
TEST_F(OneFactOnePlace, AnAcceptedMatchUnderAnEarlierDocumentsNumberBooksTheNamedDocumentOnce) {
    qint64 first = 100;
    for (const auto& make : tills()) {
        first += 100;
        const Till t = make();
        SCOPED_TRACE(t.name);
        const QString kind = summaryKind(t);
        FakeDocumentBook book(*server, t.book, first);
        ASSERT_TRUE(soldOnce(t, book, 184));
        const QString number = renumberedAndLost(t, book, first, 184);
        ASSERT_FALSE(number.isEmpty());

        const int posted = posts(t);
        ASSERT_TRUE(retry(t, posted));
        ASSERT_TRUE(shownId(QStringLiteral("sale_retry_match")));
        EXPECT_TRUE(dialogs->lastRequest().noDefault);
        dialogs->answer(true);
        ASSERT_TRUE(waitFor([&] { return t.lines() == 0 && !t.saving(); }, 8000));
        ASSERT_TRUE(quiet());
        EXPECT_EQ(posts(t), posted);
        if (!kind.isEmpty()) {
            EXPECT_EQ(summarised(kind), (QStringList{number, QString::number(number.toLongLong() + 1), number}))
                << "the named document is not booked once";
        }
    }
}
