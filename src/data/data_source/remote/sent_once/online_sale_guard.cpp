#include "data/data_source/remote/sent_once/online_sale_guard.h"

#include "core/functions/app_clock.h"

#include "core/shared/invoice_register_rules.h"

#include "core/class/crud_outcome.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/durable_file.h"
#include "core/services/my_services.h"
#include "core/functions/device_identity.h"
#include "core/functions/json_read.h"
#include "core/localization/bidi_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

QString guardText(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

bool sameMoney(double a, double b) { return std::fabs(a - b) < 0.005; }

OnlineSaleGuard::Outcome outcomeOf(const OnlineSalesInvoiceData::SaleReply& r) {
    using K = OnlineSalesInvoiceData::SaleReply::Kind;
    OnlineSaleGuard::Outcome o;
    o.kind = r.kind == K::Saved         ? OnlineSaleGuard::Outcome::Kind::Saved
             : r.kind == K::CreditLimit ? OnlineSaleGuard::Outcome::Kind::CreditLimit
             : r.kind == K::Refused     ? OnlineSaleGuard::Outcome::Kind::Refused
                                        : OnlineSaleGuard::Outcome::Kind::NoAnswer;
    o.invoiceId = r.invoiceId;
    o.message = r.message;
    o.httpStatus = r.httpStatus;
    o.body = r.body;
    o.notSent = r.notSent;
    return o;
}

// What is kept of a document the server holds under invoiceId, sent under mark.
OnlineSaleGuard::Owned ownedOf(const QString& invoiceId, const OnlineSaleGuard::Mark& mark) {
    OnlineSaleGuard::Owned o;
    o.id = invoiceId.trimmed();
    o.markAt = mark.at;
    o.attempt = mark.attempt;
    o.faceKnown = true;
    o.totalAmount = mark.totalAmount;
    o.taxAmount = mark.taxAmount;
    o.finalAmount = mark.finalAmount;
    o.paymentMethod = mark.paymentMethod;
    o.partyName = mark.customerName;
    return o;
}

}  // namespace

const OnlineSaleGuard::Wording& OnlineSaleGuard::saleWording() {
    static const Wording w{
        "قد تكون الفاتورة محفوظة", "The invoice may already be saved",
        "تعذّرت قراءة قائمة الفواتير للتحقق منها. هل تحفظها كبيعة جديدة؟",
        "The invoice list could not be read to check it. Save it as a new sale?",
        "على الخادم فاتورة بالمبلغ نفسه وطريقة الدفع والعميل نفسيهما أنشأتها نقطة البيع هذه منذ تلك المحاولة.",
        "It holds an invoice with the same amounts, payment method and customer that this till made since then.",
        "الفاتورة رقم %1 هي هذه البيعة\nلا يُحفظ شيء آخر", "Invoice %1 is this sale\nNothing more is saved",
        "حفظ كبيعة جديدة\nتُحفظ فاتورة ثانية", "Save as a new sale\nA second invoice is saved",
        "لم يصل رد الخادم؛ قد تكون الفاتورة محفوظة", "The server did not answer; the invoice may already be saved",
        "تعذّرت قراءة رد الخادم (HTTP %1)؛ قد تكون الفاتورة محفوظة",
        "The server's reply could not be read (HTTP %1); the invoice may already be saved",
        "تعذّر الاتصال بالخادم، ولم يصله شيء: لم تُحفظ الفاتورة، ويمكن إرسالها مرة أخرى",
        "Could not connect to the server and nothing reached it: the invoice was not saved and can be sent again",
        "على الخادم فاتورة بالمبلغ نفسه وطريقة الدفع والعميل نفسيهما، أُنشئت في %1 بساعة الخادم، وأُرسلت "
        "المحاولة السابقة في %2 بساعة هذا الجهاز. قد تكون من نقطة بيع أخرى: تحقّق منها قبل الإجابة.",
        "It holds an invoice with the same amounts, payment method and customer, made at %1 by the server's "
        "clock; the last attempt was sent at %2 by this computer's. Another till may have made it: check it "
        "before you answer.",
        "على الخادم الفاتورة رقم %1 بالمبلغ نفسه وطريقة الدفع والعميل نفسيهما. وقد أُعطيت نقطة البيع هذه "
        "الرقم نفسه من قبل لبيعة سابقة بالمبلغ نفسه: قد تكون تلك البيعة أو هذه. تحقّق منها قبل الإجابة.",
        "It holds invoice %1 with the same amounts, payment method and customer. This till was given that "
        "number before, for an earlier sale with the same amounts: it may be that sale or this one. Check it "
        "before you answer."};
    return w;
}

OnlineSaleGuard::OnlineSaleGuard(OnlineSalesInvoiceData* data, QString markKey)
    : m_data(data),
      m_list([data](const Crud::FormFields& f, QObject* r, Crud::Callback d) { data->getAllInvoices(f, r, std::move(d)); }),
      m_rows(&OnlineSaleGuard::saleRows),
      m_key(std::move(markKey)),
      m_wording(&saleWording()) {}

QString OnlineSaleGuard::unreadText(int httpStatus, bool notSent, const Wording& w) {
    if (notSent) return guardText(w.notSentAr, w.notSentEn);
    if (httpStatus <= 0) return guardText(w.noAnswerAr, w.noAnswerEn);
    return guardText(w.unreadableAr, w.unreadableEn).arg(httpStatus);
}

QString OnlineSaleGuard::unreadText(const Outcome& o, const Wording& w) { return unreadText(o.httpStatus, o.notSent, w); }

std::optional<QList<OnlineInvoiceRow>> OnlineSaleGuard::saleRows(const CrudResult& reply) {
    CrudListReader::Outcome outcome;
    QList<OnlineInvoiceRow> rows = OnlineSalesInvoiceData::invoiceRows(reply.body, &outcome);
    // "empty" is a list that was read and holds nothing.
    if (!outcome.ok || !CrudOutcome::isList(CrudOutcome::ofListReply(outcome.envelope))) return std::nullopt;
    for (OnlineInvoiceRow& row : rows) row.createdAt = InvoiceRegisterRules::readCreatedAt(row.createdAtText);
    return rows;
}

OnlineSaleGuard::OnlineSaleGuard(Lister list, RowReader rows, QString markKey, const Wording& wording,
                                 Reading reading)
    : m_list(std::move(list)),
      m_rows(std::move(rows)),
      m_key(std::move(markKey)),
      m_wording(&wording),
      m_reading(reading) {}

OnlineSaleGuard::Mark OnlineSaleGuard::markOf(const OnlineSaleInput& sale, const QDateTime& at) {
    return Mark{at, sale.branchId, sale.totalAmount, sale.taxAmount, sale.finalAmount, sale.paymentMethod,
                sale.customerName};
}

QString OnlineSaleGuard::markPath() const {
    return QFileInfo(prefs().filePath()).absoluteDir().filePath(m_key + QStringLiteral(".json"));
}

std::optional<OnlineSaleGuard::Mark> OnlineSaleGuard::pending() const {
    QByteArray text;
    QFile file(markPath());
    if (file.open(QIODevice::ReadOnly)) text = file.readAll();
    // A mark an earlier version kept among the preferences.
    if (text.isEmpty()) text = prefs().getString(m_key).toUtf8();
    return readMark(text);
}

void OnlineSaleGuard::setPending(const OnlineSaleInput& sale, const QDateTime& at) const {
    setPending(markOf(sale, at));
}

void OnlineSaleGuard::setPending(const Mark& mark) const {
    const QDateTime at = mark.at.isValid() ? mark.at : AppClock::now();
    // Written in one pass (the request waits for it).
    QByteArray bytes;
    bytes.reserve(256);
    bytes += "{\"at\":";
    JsonRead::appendJsonString(bytes, at.toString(Qt::ISODateWithMs));
    bytes += ",\"branch_id\":";
    JsonRead::appendJsonString(bytes, mark.branchId);
    // A number JSON cannot hold reads back as 0, as Qt's writer has it.
    const auto amount = [](double v) { return std::isfinite(v) ? JsonRead::realText(v).toLatin1() : QByteArray("0"); };
    bytes += ",\"total_amount\":" + amount(mark.totalAmount);
    bytes += ",\"tax_amount\":" + amount(mark.taxAmount);
    bytes += ",\"final_amount\":" + amount(mark.finalAmount);
    bytes += ",\"payment_method\":";
    JsonRead::appendJsonString(bytes, mark.paymentMethod);
    bytes += ",\"customer_name\":";
    JsonRead::appendJsonString(bytes, mark.customerName);
    bytes += ",\"user_id\":";
    JsonRead::appendJsonString(bytes, mark.userId);
    bytes += ",\"device_id\":";
    JsonRead::appendJsonString(bytes, mark.deviceId);
    if (mark.httpStatus > 0) bytes += ",\"http_status\":" + QByteArray::number(mark.httpStatus);
    if (!mark.heldBefore.isEmpty()) {
        bytes += ",\"held\":";
        JsonRead::appendJsonString(bytes, mark.heldBefore);
    }
    if (!mark.attempt.isEmpty()) {
        bytes += ",\"attempt\":";
        JsonRead::appendJsonString(bytes, mark.attempt);
    }
    bytes += '}';
    // In place before the request goes out; its flush to the disk overlaps
    // the request (DurableFile). The file is owner-only, as the preferences
    // file: it names the customer.
    QString error;
    if (DurableFile::write(markPath(), bytes, &error)) return;
    // The folder refused the file: the preferences keep the mark instead.
    Console::print(QStringLiteral("⚠️ the sale's pending mark went to the preferences: ") + error);
    prefs().setString(m_key, QString::fromUtf8(bytes));
}

void OnlineSaleGuard::clearPending() const {
    DurableFile::remove(markPath());
    if (prefs().contains(m_key)) prefs().remove(m_key);
}

void OnlineSaleGuard::forget() const {
    clearPending();
    forgetOwned();
}

namespace {

// What an owned number's document was sent with, as a mark to compare rows with.
OnlineSaleGuard::Mark faceOf(const OnlineSaleGuard::Owned& o) {
    return OnlineSaleGuard::Mark{o.markAt, {}, o.totalAmount, o.taxAmount, o.finalAmount, o.paymentMethod, o.partyName};
}

// A number as the server gave it, when it is one (an id of digits).
std::optional<qint64> numberOf(const QString& id) {
    bool ok = false;
    const qint64 n = id.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The list names another device, or another user, as the row's maker.
bool madeByAnother(const OnlineSaleGuard::Mark& mark, const OnlineInvoiceRow& row) {
    const QString device = row.deviceId.trimmed();
    const QString user = row.userId.trimmed();
    return (!device.isEmpty() && !mark.deviceId.isEmpty() && device != mark.deviceId) ||
           (!user.isEmpty() && !mark.userId.isEmpty() && user != mark.userId);
}

// The list names this till as the row's maker: its device, or, where the
// list names no device, its user.
bool madeHere(const OnlineSaleGuard::Mark& mark, const OnlineInvoiceRow& row) {
    const QString device = row.deviceId.trimmed();
    if (!device.isEmpty()) return !mark.deviceId.isEmpty() && device == mark.deviceId;
    const QString user = row.userId.trimmed();
    return !user.isEmpty() && !mark.userId.isEmpty() && user == mark.userId;
}


}  // namespace

bool OnlineSaleGuard::sameFace(const Mark& mark, const OnlineInvoiceRow& row) {
    return sameMoney(row.finalAmount, mark.finalAmount) && sameMoney(row.totalAmount, mark.totalAmount) &&
           sameMoney(row.taxAmount, mark.taxAmount) && row.paymentMethod == mark.paymentMethod &&
           row.customerName.trimmed() == mark.customerName.trimmed();
}

bool OnlineSaleGuard::givenTo(const Owned& o, const Mark& mark) {
    if (!o.attempt.isEmpty() && !mark.attempt.isEmpty()) return o.attempt == mark.attempt;
    // Kept by an earlier version: its mark's time names the attempt.
    return o.markAt.isValid() && o.markAt == mark.at;
}

bool OnlineSaleGuard::keptBefore(const Owned& o, const Mark& mark) {
    if (!o.attempt.isEmpty() && !mark.attempt.isEmpty()) return o.attempt != mark.attempt;
    return !o.markAt.isValid() || !mark.at.isValid() || o.markAt < mark.at;
}

QString OnlineSaleGuard::newestHeld(const QList<Owned>& kept, const Mark& mark) {
    for (qsizetype i = kept.size() - 1; i >= 0; --i)
        if (keptBefore(kept.at(i), mark)) return kept.at(i).id;
    return {};
}

OnlineSaleGuard::Finding OnlineSaleGuard::find(const Mark& mark, const QList<OnlineInvoiceRow>& rows,
                                               const QList<Owned>& owned, Reading reading) {
    using K = Finding::Kind;
    // The rows that may be the attempt: its face, a number, and no other
    // maker named (a row whose keys name the document is it whoever made it).
    QList<OnlineInvoiceRow> fits;
    bool listedUnchanged = false;
    for (const OnlineInvoiceRow& row : rows) {
        if (!sameFace(mark, row)) continue;
        if (row.id.trimmed().isEmpty()) {
            listedUnchanged = true;
            continue;
        }
        if (!reading.rowIsTheDocument && madeByAnother(mark, row)) continue;
        fits.append(row);
    }
    if (reading.rowIsTheDocument) {
        if (!fits.isEmpty()) return {K::Stored, fits.first(), Why::Ours};
        // The row the document changes, shown unchanged, proves it was not
        // made; a list that does not show that row proves nothing.
        if (reading.changesListedRow && !listedUnchanged) return {K::Ask, std::nullopt, Why::AnyTill};
        return {K::NotStored};
    }
    if (fits.isEmpty()) return {K::NotStored};
    const auto ownedAs = [&owned](const OnlineInvoiceRow& row, const auto& which) {
        const QString id = row.id.trimmed();
        return std::any_of(owned.cbegin(), owned.cend(), [&](const Owned& o) {
            return o.id == id && which(o) && (!o.faceKnown || sameFace(faceOf(o), row));
        });
    };
    // The number this very attempt was given (its answer came, the program
    // stopped before it finished): asked about, as the question says.
    for (const OnlineInvoiceRow& row : fits)
        if (ownedAs(row, [&mark](const Owned& o) { return givenTo(o, mark); }))
            return {K::Ask, row, Why::Ours};

    // The newest number the till held before the attempt, and the numbers
    // of the server's present numbering it was given: from the newest back
    // while each is below the one after it (a higher one came before the
    // numbering went back).
    QList<Owned> run;
    for (qsizetype i = owned.size() - 1; i >= 0; --i) {
        const Owned& o = owned.at(i);
        if (!keptBefore(o, mark)) continue;
        const std::optional<qint64> n = numberOf(o.id);
        if (!n || (!run.isEmpty() && *n >= *numberOf(run.last().id))) break;
        run.append(o);
    }
    const QString held = mark.heldBefore.isEmpty() ? newestHeld(owned, mark) : mark.heldBefore.trimmed();
    const std::optional<qint64> heldNumber = numberOf(held);
    // Gone back: the list's newest number below the till's newest, or a
    // number of the till's whose row holds another document.
    bool renumbered = false;
    if (heldNumber) {
        std::optional<qint64> newest;
        for (const OnlineInvoiceRow& row : rows)
            if (const std::optional<qint64> n = numberOf(row.id); n && (!newest || *n > *newest)) newest = n;
        renumbered = !newest || *newest < *heldNumber;
        for (const Owned& o : run)
            for (const OnlineInvoiceRow& row : rows)
                if (o.faceKnown && row.id.trimmed() == o.id && !sameFace(faceOf(o), row)) renumbered = true;
    }
    // A number proves a row older than the attempt only while the numbering
    // holds; a till that holds no number at all has every row above it.
    const bool numbered = (held.isEmpty() || heldNumber) && !renumbered;
    QList<OnlineInvoiceRow> above;
    for (const OnlineInvoiceRow& row : fits) {
        const std::optional<qint64> n = numberOf(row.id);
        if (numbered && heldNumber && n && *n <= *heldNumber) continue;
        above.append(row);
    }
    if (above.isEmpty()) return {K::NotStored};
    QList<OnlineInvoiceRow> named;
    for (const OnlineInvoiceRow& row : above)
        if (madeHere(mark, row)) named.append(row);
    // Named by the list as this device's, above a number the till held: made
    // since the attempt's number was the till's newest, so it is the attempt.
    // A till that holds no number (or a kind whose replies name none) cannot
    // tell it from an earlier document of its own: asked.
    if (numbered && heldNumber && named.size() == 1) return {K::Stored, named.first(), Why::Ours};
    // Asked about: one the list says this till made first, then one this
    // till holds no number of, the highest number of a kind.
    const auto rank = [&](const OnlineInvoiceRow& row) {
        return (madeHere(mark, row) ? 2 : 0) + (ownedAs(row, [](const Owned&) { return true; }) ? 0 : 1);
    };
    const OnlineInvoiceRow* asked = nullptr;
    for (const OnlineInvoiceRow& row : above)
        if (!asked || rank(row) > rank(*asked) ||
            (rank(row) == rank(*asked) && numberOf(row.id).value_or(0) > numberOf(asked->id).value_or(0)))
            asked = &row;
    Why why = madeHere(mark, *asked) ? Why::Ours : Why::AnyTill;
    if (renumbered)
        why = ownedAs(*asked, [&mark](const Owned& o) { return keptBefore(o, mark); }) ? Why::EarlierNumber
                                                                                           : Why::Renumbered;
    return {K::Ask, *asked, why};
}

namespace {

const QString kShownTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// How the last attempt ended, as a question starts: an answer that could
// not be read (its status), or none.
QString howItEnded(const OnlineSaleGuard::Mark& mark) {
    if (mark.httpStatus <= 0)
        return guardText("لم يصل رد الخادم على المحاولة السابقة.", "The server did not answer the last attempt.");
    const QString status = QString::number(mark.httpStatus);
    return guardText("ردّ الخادم على المحاولة السابقة برد تعذّرت قراءته (HTTP %1).",
                     "The server answered the last attempt with HTTP %1, a reply that could not be read.")
        .arg(MyTranslation::currentLanguage() == QLatin1String("ar") ? ltrIsolate(status) : status);
}

// A question whose either answer changes the books (the kit's money
// question: an answer required, neither the default). Without a presenter
// nothing is sent, rather than the "no" that would send it again.
void askWithNoDefault(const QString& id, const QString& title, const QString& message, const QString& confirm,
                      const QString& cancel, const OnlineSaleGuard::Done& done, DialogPresenter::Answer answered) {
    if (!DialogPresenter::get()) {
        if (done) done(OnlineSaleGuard::Outcome{OnlineSaleGuard::Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
        return;
    }
    DialogPresenter::confirmMoney(title, message, confirm, cancel, std::move(answered), id);
}

// The server's time of a row as it wrote it (its own text), else as read.
QString serverTimeOf(const OnlineInvoiceRow& row) {
    const QString text = row.createdAtText.trimmed();
    if (!text.isEmpty()) return text;
    return row.createdAt.isValid() ? row.createdAt.toString(kShownTime) : QStringLiteral("—");
}

}  // namespace

QString OnlineSaleGuard::questionText(const Wording& w, const Mark& mark, const OnlineInvoiceRow& row, Why why,
                                      const QList<Owned>& owned) {
    const bool ar = MyTranslation::currentLanguage() == QLatin1String("ar");
    const auto shown = [ar](const QString& text) { return ar ? ltrIsolate(text) : text; };
    const QString id = row.id.trimmed();
    QString lead;
    bool givenThisAttempt = false;
    for (const Owned& o : owned) givenThisAttempt = givenThisAttempt || (o.id == id && givenTo(o, mark));
    if (givenThisAttempt)
        lead = guardText("حفظ الخادم المحاولة السابقة برقم %1، وتوقف البرنامج قبل أن يتمّها.",
                         "The server saved the last attempt as number %1, and the program stopped before it finished.")
                   .arg(shown(id));
    else
        lead = howItEnded(mark);
    // The times help the cashier tell the documents apart; they decide nothing.
    const QString made = shown(serverTimeOf(row));
    const QString sent = shown(mark.at.isValid() ? mark.at.toString(kShownTime) : QStringLiteral("—"));
    QString body;
    switch (why) {
    case Why::Ours:
        body = guardText(w.matchAr, w.matchEn);
        break;
    case Why::EarlierNumber:
        body = guardText(w.earlierAr, w.earlierEn).arg(shown(id));
        break;
    case Why::Renumbered:
        // Its wording says both times itself.
        return lead + QLatin1Char(' ') +
               guardText("عادت أرقام الخادم إلى الوراء منذ آخر مستند لهذا الجهاز، فلا يدلّ الرقم على أنه سبق تلك المحاولة.",
                         "The server's numbers have gone back since this device's last document, so the number "
                         "cannot tell whether it came before that attempt.") +
               QLatin1Char(' ') + guardText(w.anyTillAr, w.anyTillEn).arg(made, sent);
    case Why::AnyTill:
        return lead + QLatin1Char(' ') + guardText(w.anyTillAr, w.anyTillEn).arg(made, sent);
    }
    const QString times = guardText("أُنشئت في %1 بساعة الخادم، وأُرسلت المحاولة السابقة في %2 بساعة هذا الجهاز.",
                                    "It was made at %1 by the server's clock; the last attempt was sent at %2 by "
                                    "this computer's.")
                              .arg(made, sent);
    return lead + QLatin1Char(' ') + body + QLatin1Char(' ') + times;
}

void OnlineSaleGuard::submit(const OnlineSaleInput& sale, QObject* receiver, Done done) const {
    OnlineSalesInvoiceData* data = m_data;
    submit(markOf(sale, QDateTime()),
           [data, sale](QObject* r, OnlineSalesInvoiceData::SaleDone d) { data->addSalesInvoice(sale, r, std::move(d)); },
           receiver, std::move(done));
}

void OnlineSaleGuard::submit(Mark mark, Poster poster, QObject* receiver, Done done) const {
    if (const std::optional<Mark> earlier = pending()) {
        lookUp(*earlier, mark, poster, receiver, std::move(done));
        return;
    }
    post(mark, poster, receiver, std::move(done));
}

void OnlineSaleGuard::post(const Mark& mark, const Poster& poster, QObject* receiver, Done done) const {
    Mark stamped = mark;
    stamped.at = AppClock::now();
    // Read, never made here: an online till has its id from signing in, and
    // the preferences file is not rewritten for a sale.
    stamped.userId = prefs().getString(QStringLiteral("id"));
    stamped.deviceId = prefs().getString(QString::fromLatin1(DeviceIdentity::kPreferenceKey));
    // A row above this number, the numbering holding, was made since.
    stamped.attempt = QUuid::createUuid().toString(QUuid::WithoutBraces);
    stamped.heldBefore = newestHeld(owned(), stamped);
    setPending(stamped);
    const OnlineSaleGuard self = *this;
    poster(receiver, [self, done, stamped](const OnlineSalesInvoiceData::SaleReply& reply) {
        // A refusal means no invoice: the mark goes. An accepted document
        // keeps it until its caller has emptied the cart (clearPending), so a
        // program stopped in between still finds it; silence keeps it.
        using K = OnlineSalesInvoiceData::SaleReply::Kind;
        // Nor does a request that never reached the server.
        if (reply.kind == K::Refused || reply.kind == K::CreditLimit || reply.notSent) self.clearPending();
        // Kept with this mark's time: a program stopped before the cart was
        // emptied finds the invoice as this sale's, and every later sale
        // knows it as another's.
        if (reply.kind == K::Saved) self.keepOwned(ownedOf(reply.invoiceId, stamped));
        // An answer that came and could not be read: the next question says so.
        if (reply.kind == K::NoAnswer && !reply.notSent && reply.httpStatus > 0) {
            Mark answered = stamped;
            answered.httpStatus = reply.httpStatus;
            self.setPending(answered);
        }
        if (done) done(outcomeOf(reply));
    });
}

void OnlineSaleGuard::lookUp(const Mark& earlier, const Mark& markNow, const Poster& poster, QObject* receiver,
                             Done done) const {
    const OnlineSaleGuard self = *this;
    const Wording* w = m_wording;
    const Mark mark = earlier;
    QPointer<QObject> alive(receiver);
    // Where nothing can tell: whether to send it again, asked with no default.
    const auto ask = [self, w, mark, markNow, poster, receiver, alive, done](const QString& why) {
        askWithNoDefault(QStringLiteral("sale_retry_unchecked"), guardText(w->titleAr, w->titleEn),
                         howItEnded(mark) + QLatin1Char(' ') + why, guardText(w->newAr, w->newEn),
                         guardText("إلغاء", "Cancel"), done, [self, markNow, poster, receiver, alive, done](bool go) {
                             if (!alive) return;
                             if (go) self.post(markNow, poster, receiver, done);
                             else if (done) done(Outcome{Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
                         });
    };
    if (m_reading.noList) {
        ask(w->noListAr ? guardText(w->noListAr, w->noListEn) : guardText(w->uncheckedAr, w->uncheckedEn));
        return;
    }
    const QString userType = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
    if (!earlier.branchId.isEmpty()) fields.append({QStringLiteral("branch_id"), earlier.branchId});
    m_list(fields, receiver, [self, w, mark, markNow, poster, receiver, alive, done, ask](const CrudResult& r) {
        const std::optional<QList<OnlineInvoiceRow>> rows = r.isSuccess() ? self.m_rows(r) : std::nullopt;
        if (!rows) {
            ask(guardText(w->uncheckedAr, w->uncheckedEn));
            return;
        }
        const QList<Owned> owned = self.owned();
        const Finding finding = find(mark, *rows, owned, self.m_reading);
        if (finding.kind == Finding::Kind::NotStored) {
            self.post(markNow, poster, receiver, done);
            return;
        }
        if (!finding.row) {
            ask(guardText("لا تُظهر القائمة على الخادم ما يغيّره، فلا يمكن التحقق منه.",
                          "The server's list does not show what it changes, so it cannot be checked.") +
                QLatin1Char(' ') + guardText(w->uncheckedAr, w->uncheckedEn));
            return;
        }
        const OnlineInvoiceRow found = *finding.row;
        Console::print(QStringLiteral("🔁 Earlier invoice found on the server: ") + found.id);
        const QString id = found.id.trimmed();
        // The row is this attempt's document: booked once. Only the
        // document this very attempt was given before (the same mark:
        // the program stopped after its answer) keeps what it had; an
        // earlier document under the number is another document, and
        // its summary never stands for this one.
        const auto take = [self, done, id, mark] {
            Owned taken = ownedOf(id, mark);
            for (const Owned& o : self.owned())
                if (o.id == id && givenTo(o, mark)) taken.booked = o.booked;
            self.keepOwned(taken);
            if (done) done(Outcome{Outcome::Kind::Saved, id, {}, true, 0, {}});
        };
        if (finding.kind == Finding::Kind::Stored) {
            take();
            return;
        }
        askWithNoDefault(QStringLiteral("sale_retry_match"), guardText(w->titleAr, w->titleEn),
                         questionText(*w, mark, found, finding.why, owned), guardText(w->sameAr, w->sameEn).arg(found.id),
                         guardText(w->newAr, w->newEn), done, [self, markNow, poster, receiver, alive, done, take](bool same) {
                             if (!alive) return;
                             if (same) take();
                             else self.post(markNow, poster, receiver, done);
                         });
    });
}
