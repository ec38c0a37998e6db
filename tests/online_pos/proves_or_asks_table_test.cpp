// Every kind of the road (SentOnceKinds::all(), so a kind added to the table
// is in it) × each way its send may fail × each way the server's clocks may
// lie, on one stand-in server per kind: the server keeps each kind as its
// list shows it (every field of the kind under its list's key, numbered in
// order). Each case: a document answered, the clock moved as the case says,
// then the next document's send fails and the user saves again. One action
// stores one document, never two and never none; no question where the
// list proves it; a question with no default where it cannot, whose right
// answer still ends with one document.
#include "online_pos/proves_or_asks.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "support/sent_once_table.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// How the server's clocks stand for a case.
struct Clocks {
    const char* name;
    qint64 ahead = 0;        // its clock (Date and stored times) against the till's
    qint64 storedAhead = 0;  // its stored times against its Date
    qint64 setBack = 0;      // set back between the answered document and the next
    bool renumbered = false;  // its numbering restarted at the answered document's number
};

const QList<Clocks>& clocksOfTheTable() {
    static const QList<Clocks> clocks{
        {"one clock 10 minutes behind", -600},
        {"one clock 6 minutes behind", -360},
        {"one clock on time", 0},
        {"one clock 2 minutes ahead", 120},
        {"one clock 10 minutes ahead", 600},
        {"stored times 6 minutes behind a right Date", 0, -360},
        {"stored times 6 minutes ahead of a right Date", 0, 360},
        {"clock set back 6 minutes between two documents", 0, 0, 360},
        {"clock set back 3 hours between two documents", 0, 0, 3 * 3600},
        {"renumbered, 6 minutes behind", -360, 0, 0, true},
        {"renumbered, on time", 0, 0, 0, true},
        {"renumbered, 10 minutes ahead", 600, 0, 0, true},
    };
    return clocks;
}

QString pathOf(QString (*url)()) { return url ? QUrl(url()).path() : QString(); }

QList<SentOnceKind::Field> fieldsOf(const SentOnceKind& k) {
    QList<SentOnceKind::Field> all{k.amount, k.total, k.tax};
    all << k.method << k.party;
    all.removeIf([](const SentOnceKind::Field& f) { return !f.first || !*f.first; });
    return all;
}

// The server's keeping of a kind: each field of the request under the
// list's key of it; a kind that changes a listed row (an order into its
// invoice) lists the orders, each unconverted until its conversion is stored.
FakeDocumentBook::Kind bookOf(const SentOnceKind& k, const std::shared_ptr<QStringList>& orders) {
    FakeDocumentBook::Kind b{pathOf(k.addUrl), k.listUrl ? pathOf(k.listUrl) : QStringLiteral("/no/list"),
                             QString::fromLatin1(k.idKey), QString(), {}};
    b.rowFields = [&k](const FakeCompanyServer::Request& r) {
        QJsonObject row;
        for (const SentOnceKind::Field& f : fieldsOf(k)) row.insert(QString::fromLatin1(f.second), r.form.value(f.first));
        return row;
    };
    if (QLatin1String(k.listIdKey) != QLatin1String("id")) b.numberKey = QString::fromLatin1(k.listIdKey);
    b.timeKey = QString::fromLatin1(k.timeKey);
    // One address for the add and the list: the add carries the kind's
    // first field, the list its own.
    if (b.addPath == b.listPath) {
        b.addField = QString::fromLatin1(fieldsOf(k).first().first);
        b.listField = QString::fromLatin1(k.listFields.first().first);
    }
    if (k.changesListedRow)
        b.listed = [orders] {
            QJsonArray rows;
            for (const QString& id : *orders) rows.append(QJsonObject{{"id", id}, {"converted_to_invoice_id", ""}});
            return rows;
        };
    return b;
}

// The request of a document: its varying value (an amount, or for a kind
// without one its last field) as given, every other field the same.
Crud::FormFields requestOf(const SentOnceKind& k, qint64 value) {
    Crud::FormFields f{{QStringLiteral("branch_id"), QStringLiteral("3")}};
    const QString money = QString::number(double(value) / 100, 'f', 2);
    const bool hasAmount = k.amount.first && *k.amount.first;
    const QList<SentOnceKind::Field> fields = fieldsOf(k);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const char* name = fields.at(i).first;
        if (std::any_of(f.cbegin(), f.cend(), [name](const auto& g) { return g.first == QLatin1String(name); })) continue;
        QString v = QStringLiteral("same-") + QString::fromLatin1(name);
        if (hasAmount && (name == k.amount.first || name == k.total.first)) v = money;
        else if (hasAmount && name == k.tax.first) v = QStringLiteral("0");
        else if (!hasAmount && i == fields.size() - 1) v = QString::number(value);
        f.append({QString::fromLatin1(name), v});
    }
    return f;
}

}  // namespace

class ProvesOrAsksTable : public ProvesOrAsks {
protected:
    // Sends the request through the kind's road (each question answered as
    // it is shown, by the dialogs' answerer) and waits for its end: the
    // outcome, or none when it did not end.
    std::optional<OnlineSaleGuard::Outcome> sent(const SentOnceKind& k, const Crud::FormFields& fields) {
        std::optional<OnlineSaleGuard::Outcome> out;
        QObject receiver;
        QEventLoop ended;
        k.send(fields, &receiver, [&out, &ended](const OnlineSaleGuard::Outcome& o) {
            out = o;
            ended.quit();
        });
        if (!out) {
            QTimer::singleShot(8000, &ended, &QEventLoop::quit);
            ended.exec();
        }
        EXPECT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&receiver) && ClientReplies::noneInFlight(Crud::get()); }));
        return out;
    }
    // Every question is asked with no default and needs its answer.
    static void expectNoDefault(const DialogPresenter::Request& q) {
        EXPECT_TRUE(q.noDefault) << q.message.toStdString();
        EXPECT_TRUE(q.answerRequired);
    }

    int m_shown = 0;  // dialogs shown before the case's retry
};

TEST_F(ProvesOrAsksTable, EveryKindStoresOneDocumentWhateverTheServersClocksSay) {
    dialogs->clear();
    const TestClock::At start(QDateTime(QDate(2027, 5, 3), QTime(9, 0), Qt::LocalTime));
    qint64 first = 1000;
    for (const SentOnceKind* kind : SentOnceKinds::all()) {
        const SentOnceKind& k = *kind;
        SCOPED_TRACE(k.nameEn);
        first += 10000;
        const auto orders = std::make_shared<QStringList>();
        FakeDocumentBook book(*server, bookOf(k, orders), first);
        const bool numbered = *k.idKey && k.listUrl && !k.keysNameIt;
        qint64 value = 1000;
        for (const SentOnceFailure& failure : sentOnceFailures()) {
            if (!*k.idKey && std::string_view(failure.name) == "success without its number") continue;
            for (const Clocks& c : clocksOfTheTable()) {
                // The repeat: the same document as the answered one, where a
                // number can prove the answered one older.
                for (const bool repeat : {false, true}) {
                    if (repeat && (failure.stored || !numbered)) continue;
                    SCOPED_TRACE(std::string(failure.name) + ", " + c.name + (repeat ? ", a repeat" : ""));
                    AppClock::moveTo(AppClock::now().addSecs(600));
                    book.setClockAhead(c.ahead);
                    book.setStoredTimesAhead(c.storedAhead);
                    value += 7;
                    *orders << QString::number(value) << QString::number(value + 1);
                    // The document before, answered: its number is the newest the till holds.
                    dialogs->setAnswerer([](const DialogPresenter::Request& q) {
                        expectNoDefault(q);
                        return true;
                    });
                    m_shown = dialogs->count();
                    const std::optional<OnlineSaleGuard::Outcome> before = sent(k, requestOf(k, value));
                    ASSERT_TRUE(before.has_value());
                    ASSERT_EQ(before->kind, OnlineSaleGuard::Outcome::Kind::Saved) << before->message.toStdString();
                    ASSERT_FALSE(askedSince(m_shown)) << dialogs->lastRequest().message.toStdString();
                    if (c.setBack) book.setClockBack(c.setBack);
                    if (c.renumbered) book.restoreFromBackup(book.nextNumber() - 1);

                    const Crud::FormFields attempt = requestOf(k, repeat ? value : value + 1);
                    const qsizetype stored = book.stored().size();
                    AppClock::moveTo(AppClock::now().addSecs(15));
                    failure.arm(book);
                    const std::optional<OnlineSaleGuard::Outcome> lost = sent(k, attempt);
                    ASSERT_TRUE(lost.has_value());
                    ASSERT_EQ(lost->kind, OnlineSaleGuard::Outcome::Kind::NoAnswer);
                    ASSERT_EQ(book.stored().size(), stored + (failure.stored ? 1 : 0));

                    // The user saves again. The right answer to a question:
                    // the row is the document when it was stored; send it
                    // again only when it was not.
                    const TestClock::At later(AppClock::now().addSecs(20));
                    dialogs->setAnswerer([&failure](const DialogPresenter::Request& q) {
                        expectNoDefault(q);
                        return q.id == QLatin1String("sale_retry_match") ? failure.stored : !failure.stored;
                    });
                    m_shown = dialogs->count();
                    const std::optional<OnlineSaleGuard::Outcome> again = sent(k, attempt);
                    ASSERT_TRUE(again.has_value());
                    EXPECT_EQ(book.stored().size(), stored + 1) << "never two and never none";
                    // Where the list can tell: the road needs no question.
                    const bool provable = k.listUrl && (k.keysNameIt || (!failure.stored && (!repeat || numbered)));
                    if (provable) {
                        EXPECT_FALSE(askedSince(m_shown)) << dialogs->lastRequest().message.toStdString();
                    } else {
                        EXPECT_TRUE(askedSince(m_shown)) << "taken or posted without a proof";
                    }
                    // A question let go (the document was on the server):
                    // the user knows it is saved; nothing of it stays.
                    if (again->kind == OnlineSaleGuard::Outcome::Kind::Cancelled) k.guard().clearPending();
                    else EXPECT_EQ(again->kind, OnlineSaleGuard::Outcome::Kind::Saved);
                }
            }
        }
    }
    dialogs->setAnswerer({});
}

// Where the list names this device on the row above the till's newest
// number, the row is the document: every kind with numbers and a list takes
// it without a question, whatever the server's clocks say.
TEST_F(ProvesOrAsksTable, ARowTheListSaysThisDeviceMadeIsTakenWithoutAQuestion) {
    const TestClock::At start(QDateTime(QDate(2027, 6, 1), QTime(9, 0), Qt::LocalTime));
    dialogs->setAnswerer([](const DialogPresenter::Request&) {
        ADD_FAILURE() << "asked where the list names the maker";
        return false;
    });
    qint64 first = 500000;
    for (const SentOnceKind* kind : SentOnceKinds::all()) {
        const SentOnceKind& k = *kind;
        if (!*k.idKey || !k.listUrl || k.keysNameIt) continue;
        SCOPED_TRACE(k.nameEn);
        first += 1000;
        FakeDocumentBook book(*server, bookOf(k, std::make_shared<QStringList>()), first);
        book.listMakers(kDevice);
        qint64 value = 3000;
        for (const SentOnceFailure& failure : sentOnceFailures()) {
            if (!failure.stored) continue;
            for (const qint64 storedAhead : {qint64(-360), qint64(0), qint64(360)}) {
                SCOPED_TRACE(std::string(failure.name) + ", stored times " + std::to_string(storedAhead) + " s off");
                book.setStoredTimesAhead(storedAhead);
                AppClock::moveTo(AppClock::now().addSecs(600));
                value += 3;
                ASSERT_EQ(sent(k, requestOf(k, value))->kind, OnlineSaleGuard::Outcome::Kind::Saved);
                const qsizetype stored = book.stored().size();
                failure.arm(book);
                ASSERT_EQ(sent(k, requestOf(k, value + 1))->kind, OnlineSaleGuard::Outcome::Kind::NoAnswer);
                const std::optional<OnlineSaleGuard::Outcome> again = sent(k, requestOf(k, value + 1));
                ASSERT_TRUE(again.has_value());
                EXPECT_EQ(again->kind, OnlineSaleGuard::Outcome::Kind::Saved);
                EXPECT_TRUE(again->matchedEarlier);
                EXPECT_EQ(again->invoiceId, book.numberOf(book.stored().last()));
                EXPECT_EQ(book.stored().size(), stored + 1);
            }
        }
    }
    dialogs->setAnswerer({});
}

// Each question says what it matched, in both languages: a kind matched
// without an amount never speaks of one; no question speaks of a time zone
// (no time decides anything); a kind the server keeps no list of says so
// when its lost reply is asked about, not that a list could not be read.
TEST_F(ProvesOrAsksTable, EachQuestionSaysWhatItMatched) {
    const QDateTime at(QDate(2027, 6, 2), QTime(9, 0));
    const OnlineSaleGuard::Mark mark{at, "3", 10, 0, 10, "cash", "Ali"};
    OnlineInvoiceRow row{"77", "Ali", "cash", at, 10, 0, 10};
    row.createdAtText = QStringLiteral("2027-06-02 08:54:00");
    using W = OnlineSaleGuard::Why;
    struct Language {
        const char* code;
        const char* amount;
        const char* zone;
        const char* unread;
        const char* noList;
    };
    const Language languages[] = {
        {"en", "same amount", "time zone", "could not be read", "The server keeps no list to check it against."},
        {"ar", "بالمبلغ", "منطقة", "تعذّرت قراءة القائمة", "لا يحفظ الخادم قائمة يُتحقَّق منه بها."}};
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        setLanguage(QString::fromLatin1(l.code));
        for (const SentOnceKind* kind : SentOnceKinds::all()) {
            const SentOnceKind& k = *kind;
            SCOPED_TRACE(k.nameEn);
            const bool hasAmount = k.amount.first && *k.amount.first;
            for (const W why : {W::Ours, W::AnyTill, W::EarlierNumber, W::Renumbered}) {
                const QString text = OnlineSaleGuard::questionText(k.wording(), mark, row, why, {});
                EXPECT_FALSE(text.contains(QString::fromUtf8(l.zone))) << text.toStdString();
                if (!hasAmount) {
                    EXPECT_FALSE(text.contains(QString::fromUtf8(l.amount))) << text.toStdString();
                }
                // The server's time and the attempt's are shown to help; they decide nothing.
                EXPECT_TRUE(text.contains(row.createdAtText)) << text.toStdString();
            }
        }
    }
    // A kind with no list, its reply lost: the question says there is no list.
    const TestClock::At start(QDateTime(QDate(2027, 6, 2), QTime(9, 0), Qt::LocalTime));
    for (const Language& l : languages) {
        setLanguage(QString::fromLatin1(l.code));
        for (const SentOnceKind* kind : SentOnceKinds::all()) {
            const SentOnceKind& k = *kind;
            if (k.listUrl) continue;
            SCOPED_TRACE(std::string(k.nameEn) + ", " + l.code);
            FakeDocumentBook book(*server, bookOf(k, std::make_shared<QStringList>()), 700);
            book.loseNextReply();
            ASSERT_EQ(sent(k, requestOf(k, 4200))->kind, OnlineSaleGuard::Outcome::Kind::NoAnswer);
            QString message;
            dialogs->setAnswerer([&message](const DialogPresenter::Request& q) {
                message = q.message;
                expectNoDefault(q);
                return false;
            });
            ASSERT_EQ(sent(k, requestOf(k, 4200))->kind, OnlineSaleGuard::Outcome::Kind::Cancelled);
            dialogs->setAnswerer({});
            EXPECT_TRUE(message.contains(QString::fromUtf8(l.noList))) << message.toStdString();
            EXPECT_FALSE(message.contains(QString::fromUtf8(l.unread))) << message.toStdString();
            EXPECT_EQ(book.stored().size(), 1);
            k.guard().clearPending();
        }
    }
}

// What the list proves of a kind whose keys name the document (a summary of
// its document, an expense's voucher, an order's invoice): a row with them
// is it whoever made it; none is a proof it is not there, except for a
// kind that changes a listed row (an order into its invoice), whose row
// must be shown unchanged to prove it; a list without that row asks.
TEST_F(ProvesOrAsksTable, AKindWhoseKeysNameTheDocumentIsProvedByItsRow) {
    const QDateTime at(QDate(2027, 6, 3), QTime(9, 0));
    OnlineSaleGuard::Mark order{at, "3", 0, 0, 0, QString(), "12"};
    order.deviceId = kDevice;
    using F = OnlineSaleGuard::Finding::Kind;
    const OnlineSaleGuard::Reading conversion{.rowIsTheDocument = true, .changesListedRow = true, .noList = false};
    const OnlineSaleGuard::Reading summary{.rowIsTheDocument = true, .changesListedRow = false, .noList = false};
    OnlineInvoiceRow unconverted{"", "12", QString(), at, 0, 0, 0};
    OnlineInvoiceRow converted{"88", "12", QString(), at.addSecs(-3 * 3600), 0, 0, 0};
    converted.deviceId = QStringLiteral("another_till");
    const OnlineInvoiceRow otherOrder{"", "13", QString(), at, 0, 0, 0};
    EXPECT_EQ(OnlineSaleGuard::find(order, {unconverted}, {}, conversion).kind, F::NotStored);
    EXPECT_EQ(OnlineSaleGuard::find(order, {converted}, {}, conversion).kind, F::Stored);
    const OnlineSaleGuard::Finding unseen = OnlineSaleGuard::find(order, {otherOrder}, {}, conversion);
    EXPECT_EQ(unseen.kind, F::Ask);
    EXPECT_FALSE(unseen.row.has_value());
    EXPECT_EQ(OnlineSaleGuard::find(order, {otherOrder}, {}, summary).kind, F::NotStored);
    EXPECT_EQ(OnlineSaleGuard::find(order, {converted}, {}, summary).kind, F::Stored);
}
