// A sales or purchase return whose reply was lost, confirmed again: the
// server keeps one return, whatever the server's clock (its journal entry
// is the server's own, made with the return).
#include "online_returns/online_returns_fixture.h"
#include "support/sent_once_table.h"

class SentOnce : public OnlineReturnsTest {
protected:
    SentOnceDoc returnOf(const ReturnSideCase& side) {
        const auto face = [](const FakeCompanyServer::Request& r) {
            QJsonObject row;
            for (const char* key : {"original_invoice_id", "total_return_amount", "final_return_amount", "refund_method"})
                row.insert(key, r.form.value(key));
            return row;
        };
        FakeDocumentBook::Kind book{side.path(), side.path(), QStringLiteral("return_invoice_id"), QString(), {}, face,
                                    QStringLiteral("return_items"), QStringLiteral("get_returns")};
        return {side.name, book,
                [this, side] {
                    c = entry(side.purchases);
                    c->setPrintAsker([](const QString&) {});
                    ASSERT_TRUE(find(*c, side, invoiceReply()));
                    // One line of the invoice, refunded in cash.
                    c->addToReturn(c->invoiceItems().first());
                },
                [this, side] {
                    sentBefore = to(side.path(), "return_items").size() + to(side.path(), "get_returns").size();
                    c->processReturn();
                },
                [this, side] {
                    return to(side.path(), "return_items").size() + to(side.path(), "get_returns").size() > sentBefore &&
                           !c->isLoading();
                },
                [this] { return !c->invoice().has_value(); }, {}, [this] { c.reset(); }};
    }
    std::unique_ptr<ReturnEntryController> c;
    qsizetype sentBefore = 0;
};

// One line of invoice 41 returned on each side: each failure of the first
// send, under each server clock, ends in one return after the second Confirm.
TEST_F(SentOnce, AReturnWhoseReplyWasLostIsKeptOnce) {
    dialogs->setAutoAnswer(true);
    qint64 first = 1;
    for (const ReturnSideCase& side : kReturnSides)
        runSentOnce(returnOf(side), *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}
