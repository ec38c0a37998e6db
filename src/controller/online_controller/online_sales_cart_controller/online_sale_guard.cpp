#include "controller/online_controller/online_sales_cart_controller/online_sale_guard.h"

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

#include <cmath>
#include <cstdlib>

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
        "على الخادم فاتورة بالمبلغ نفسه وطريقة الدفع والعميل نفسيهما، بوقت قد يكون بتوقيت منطقة أخرى. "
        "تحقّق منها قبل الإجابة.",
        "It holds an invoice with the same amounts, payment method and customer, at a time that may be in "
        "another time zone. Check it before you answer.",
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
                                 bool rowIsTheDocument)
    : m_list(std::move(list)),
      m_rows(std::move(rows)),
      m_key(std::move(markKey)),
      m_wording(&wording),
      m_rowIsTheDocument(rowIsTheDocument) {}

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
    if (mark.answeredAt.isValid()) {
        bytes += ",\"answered\":";
        JsonRead::appendJsonString(bytes, mark.answeredAt.toString(Qt::ISODateWithMs));
    }
    if (mark.serverAt.isValid()) {
        bytes += ",\"server\":";
        JsonRead::appendJsonString(bytes, mark.serverAt.toUTC().toString(Qt::ISODateWithMs));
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

bool sameDocument(const OnlineSaleGuard::Mark& mark, const OnlineInvoiceRow& row) {
    return sameMoney(row.finalAmount, mark.finalAmount) && sameMoney(row.totalAmount, mark.totalAmount) &&
           sameMoney(row.taxAmount, mark.taxAmount) && row.paymentMethod == mark.paymentMethod &&
           row.customerName.trimmed() == mark.customerName.trimmed();
}

// Whether a time text says its zone ("Z" or an offset), so that it names one
// instant whatever this computer's zone is.
bool carriesZone(const QString& text) {
    const QDateTime at = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    return at.isValid() && at.timeSpec() != Qt::LocalTime;
}

using ServerClock = OnlineSaleGuard::ServerClock;

// A row's time as this computer's clock reads it, and whether that reading
// is exact (the time carries its zone, or the zone's shift is known), with
// how far off it may be.
struct SeenTime {
    QDateTime at;
    bool exact = false;
    qint64 slack = OnlineSaleGuard::kClockSlackSeconds;
};
SeenTime seenTime(const OnlineInvoiceRow& row, const ServerClock& clock) {
    const qint64 slack = clock.exact ? clock.slackSeconds : qint64(OnlineSaleGuard::kClockSlackSeconds);
    if (carriesZone(row.createdAtText)) return {row.createdAt.addSecs(clock.exact ? -clock.clockSeconds : 0), true, slack};
    if (clock.shiftSeconds) return {row.createdAt.addSecs(-*clock.shiftSeconds), true, slack};
    return {row.createdAt, false, OnlineSaleGuard::kClockSlackSeconds};
}

// What an owned number's document was sent with, as a mark to compare rows with.
OnlineSaleGuard::Mark faceOf(const OnlineSaleGuard::Owned& o) {
    return OnlineSaleGuard::Mark{o.markAt, {}, o.totalAmount, o.taxAmount, o.finalAmount, o.paymentMethod, o.partyName};
}

// A document is made at the server within this long after its mark: the
// clocks' slack, and the longest a request may take.
constexpr int kMadeWithinSeconds = OnlineSaleGuard::kClockSlackSeconds + Crud::kDefaultOverallLimitMs / 1000;
// The server writes its times to the whole second.
constexpr int kServerTimeStepSeconds = 1;
// Beyond a reply's round trip, what an exact reading allows: the whole
// seconds of the server's Date and of its row's time.
constexpr qint64 kExactSlackSeconds = 2;
constexpr qint64 kQuarterHour = 15 * 60;

// The seconds a reply took, rounded up.
qint64 roundTrip(const QDateTime& sent, const QDateTime& answered) {
    return (std::max<qint64>(0, sent.msecsTo(answered)) + 999) / 1000;
}

// How far the server's clock runs ahead of this computer's by one reply:
// its Date (a whole second, so half a second more) less the middle of the
// round trip; and how far off that may be.
struct ClockError {
    qint64 seconds = 0;
    qint64 slack = 0;
};
std::optional<ClockError> clockErrorOf(const QDateTime& sent, const QDateTime& answered, const QDateTime& server) {
    if (!sent.isValid() || !answered.isValid() || !server.isValid() || answered < sent) return std::nullopt;
    const qint64 middleMs = sent.toMSecsSinceEpoch() + sent.msecsTo(answered) / 2;
    const qint64 aheadMs = server.toMSecsSinceEpoch() + 500 - middleMs;
    return ClockError{qint64(std::llround(double(aheadMs) / 1000.0)), roundTrip(sent, answered) + kExactSlackSeconds};
}

}  // namespace

OnlineSaleGuard::Claim OnlineSaleGuard::claim(const Owned& owned, const OnlineInvoiceRow& row, const QDateTime& markAt,
                                              std::optional<qint64> zoneShiftSeconds) {
    return claim(owned, row, markAt, ServerClock::ofZone(zoneShiftSeconds));
}

OnlineSaleGuard::Claim OnlineSaleGuard::claim(const Owned& owned, const OnlineInvoiceRow& row, const QDateTime& markAt,
                                              const ServerClock& clock) {
    if (owned.id != row.id.trimmed()) return Claim::None;
    // The server gave the number again, to another document.
    if (owned.faceKnown && !sameDocument(faceOf(owned), row)) return Claim::None;
    if (!owned.markAt.isValid() || !row.createdAt.isValid()) return Claim::Held;
    const SeenTime seen = seenTime(row, clock);
    if (clock.exact && seen.exact) {
        // The server's own time of the document, when its answer said it:
        // the row is that document only at that time.
        if (owned.serverAt.isValid() && owned.answeredAt.isValid()) {
            const QDateTime server = seen.at.addSecs(clock.clockSeconds);
            const qint64 off = std::llabs(owned.serverAt.secsTo(server));
            return off <= roundTrip(owned.markAt, owned.answeredAt) + kExactSlackSeconds ? Claim::Held : Claim::None;
        }
        // Made between its mark and its answer (unknown: the longest a
        // request may take), on this computer's clock.
        const QDateTime last =
            owned.answeredAt.isValid() ? owned.answeredAt : owned.markAt.addMSecs(Crud::kDefaultOverallLimitMs);
        return seen.at >= owned.markAt.addSecs(-seen.slack) && seen.at <= last.addSecs(seen.slack) ? Claim::Held
                                                                                                   : Claim::None;
    }
    if (seen.at >= owned.markAt.addSecs(-kClockSlackSeconds) && seen.at <= owned.markAt.addSecs(kMadeWithinSeconds))
        return Claim::Held;
    if (seen.exact) return Claim::None;
    // Read in this computer's zone the row is a document made since the
    // mark under judgement; only an unseen zone could make it the owned one.
    const bool since = markAt.isValid() && owned.markAt < markAt && seen.at >= markAt.addSecs(-kClockSlackSeconds);
    return since ? Claim::Contested : Claim::Held;
}

bool OnlineSaleGuard::matches(const Mark& mark, const OnlineInvoiceRow& row) {
    if (!row.createdAt.isValid() || !mark.at.isValid()) return false;
    if (row.createdAt < mark.at.addSecs(-kClockSlackSeconds)) return false;
    return sameDocument(mark, row);
}

namespace {

// Whether a row's time lets it be the document of mark, whatever else claims
// it: made no earlier than the mark less the clocks' slack (exactly read),
// or, its zone unknown, within the widest zone gap of it.
bool fitsAttempt(const OnlineSaleGuard::Mark& mark, const OnlineInvoiceRow& row, const ServerClock& clock) {
    if (!row.createdAt.isValid() || !mark.at.isValid()) return true;
    const SeenTime seen = seenTime(row, clock);
    if (seen.at >= mark.at.addSecs(-seen.slack)) return true;
    if (seen.exact) return false;
    return std::llabs(seen.at.secsTo(mark.at)) <=
           OnlineSaleGuard::kWidestZoneGapSeconds + OnlineSaleGuard::kClockSlackSeconds;
}

// Whether a row's time, read exactly (its zone written, or the server's
// shift learnt from this till's own documents), lies before the attempt of
// mark was sent, by more than the reading's slack (a shift learnt to the
// quarter hour: more than the server's whole-second times can hide).
bool madeBeforeSent(const OnlineSaleGuard::Mark& mark, const OnlineInvoiceRow& row, const ServerClock& clock) {
    if (!row.createdAt.isValid() || !mark.at.isValid()) return false;
    const SeenTime seen = seenTime(row, clock);
    const qint64 slack = clock.exact ? seen.slack : qint64(kServerTimeStepSeconds);
    return seen.exact && seen.at < mark.at.addSecs(-slack);
}

}  // namespace

OnlineSaleGuard::Verdict OnlineSaleGuard::verdict(const Mark& mark, const OnlineInvoiceRow& row,
                                                  const QList<Owned>& owned, std::optional<qint64> zoneShiftSeconds,
                                                  const QDateTime& madeAfter) {
    return judge(mark, row, owned, zoneShiftSeconds, madeAfter).verdict;
}

OnlineSaleGuard::Judgement OnlineSaleGuard::judge(const Mark& mark, const OnlineInvoiceRow& row,
                                                  const QList<Owned>& owned, std::optional<qint64> zoneShiftSeconds,
                                                  const QDateTime& madeAfter) {
    return judge(mark, row, owned, ServerClock::ofZone(zoneShiftSeconds), madeAfter);
}

OnlineSaleGuard::Judgement OnlineSaleGuard::judge(const Mark& mark, const OnlineInvoiceRow& row,
                                                  const QList<Owned>& owned, const ServerClock& clock,
                                                  const QDateTime& madeAfter) {
    const Judgement different{Verdict::Different, Why::AnyTill};
    if (!sameDocument(mark, row)) return different;
    // What the list says of the row's maker decides against another's; only
    // the device can say it is this till's (one user may sign in at two).
    const QString rowDevice = row.deviceId.trimmed();
    const QString rowUser = row.userId.trimmed();
    bool thisDevice = false;
    if (!rowDevice.isEmpty() && !mark.deviceId.isEmpty()) {
        if (rowDevice != mark.deviceId) return different;
        thisDevice = true;
    }
    if (!rowUser.isEmpty() && !mark.userId.isEmpty() && rowUser != mark.userId) return different;
    bool contested = false;
    for (const Owned& o : owned) {
        const Claim c = claim(o, row, mark.at, clock);
        if (c == Claim::Held) {
            if (o.markAt == mark.at) return {Verdict::Same, Why::Ours};
            // The number names an earlier document of this till, made (as its
            // time reads exactly) before this attempt was sent: it is that
            // document. Only one made since, whose time fits this attempt as
            // well, may be this one under a number the server gave again.
            if (madeBeforeSent(mark, row, clock) || !fitsAttempt(mark, row, clock)) return different;
            return {Verdict::Unsure, Why::EarlierNumber};
        }
        contested = contested || c == Claim::Contested;
    }
    // Made by the server before a document of this till that came before
    // the mark: older than the mark, whatever the clocks say.
    if (madeAfter.isValid() && row.createdAt.isValid() && row.createdAt < madeAfter) return different;
    Verdict v = Verdict::Unsure;
    if (row.createdAt.isValid() && mark.at.isValid()) {
        const bool zoneWritten = carriesZone(row.createdAtText);
        if (clock.exact || (clock.shiftSeconds && !zoneWritten)) {
            // Read exactly: made since the attempt was sent, within the slack.
            const SeenTime seen = seenTime(row, clock);
            v = seen.at >= mark.at.addSecs(-seen.slack) ? Verdict::Same : Verdict::Different;
        } else if (matches(mark, row)) {
            v = Verdict::Same;
        } else if (zoneWritten) {
            v = Verdict::Different;
        } else {
            const qint64 gap = std::llabs(row.createdAt.secsTo(mark.at));
            v = gap <= kWidestZoneGapSeconds + kClockSlackSeconds ? Verdict::Unsure : Verdict::Different;
        }
    }
    if (v == Verdict::Different) return different;
    if (contested) return {Verdict::Unsure, Why::EarlierNumber};
    if (v == Verdict::Unsure) return {Verdict::Unsure, Why::Zone};
    // Its amounts and time fit; unless the list names this device, any
    // till could have made it, and the question says so.
    return {Verdict::Same, thisDevice ? Why::Ours : Why::AnyTill};
}

namespace {

const QString kShownTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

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
    for (const Owned& o : owned) givenThisAttempt = givenThisAttempt || (o.id == id && o.markAt == mark.at);
    if (givenThisAttempt)
        lead = guardText("حفظ الخادم المحاولة السابقة برقم %1، وتوقف البرنامج قبل أن يتمّها.",
                         "The server saved the last attempt as number %1, and the program stopped before it finished.")
                   .arg(shown(id));
    else if (mark.httpStatus > 0)
        lead = guardText("ردّ الخادم على المحاولة السابقة برد تعذّرت قراءته (HTTP %1).",
                         "The server answered the last attempt with HTTP %1, a reply that could not be read.")
                   .arg(shown(QString::number(mark.httpStatus)));
    else
        lead = guardText("لم يصل رد الخادم على المحاولة السابقة.", "The server did not answer the last attempt.");
    const QString made = shown(serverTimeOf(row));
    const QString sent = shown(mark.at.isValid() ? mark.at.toString(kShownTime) : QStringLiteral("—"));
    QString body;
    switch (why) {
    case Why::Ours:
        body = guardText(w.matchAr, w.matchEn);
        break;
    case Why::Zone:
        body = guardText(w.maybeAr, w.maybeEn);
        break;
    case Why::EarlierNumber:
        body = guardText(w.earlierAr, w.earlierEn).arg(shown(id));
        break;
    case Why::AnyTill:
        // Its wording says both times itself.
        return lead + QLatin1Char(' ') + guardText(w.anyTillAr, w.anyTillEn).arg(made, sent);
    }
    // Every other wording is told both times after it, so that the cashier
    // can tell that document from this attempt.
    const QString times = guardText("أُنشئت في %1 بساعة الخادم، وأُرسلت المحاولة السابقة في %2 بساعة هذا الجهاز.",
                                    "It was made at %1 by the server's clock; the last attempt was sent at %2 by "
                                    "this computer's.")
                              .arg(made, sent);
    return lead + QLatin1Char(' ') + body + QLatin1Char(' ') + times;
}

QDateTime OnlineSaleGuard::earlierMade(const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned,
                                       const QDateTime& markAt, std::optional<qint64> zoneShiftSeconds) {
    return earlierMade(rows, owned, markAt, ServerClock::ofZone(zoneShiftSeconds));
}

QDateTime OnlineSaleGuard::earlierMade(const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned,
                                       const QDateTime& markAt, const ServerClock& clock) {
    QDateTime newest;
    if (!markAt.isValid()) return newest;
    for (const OnlineInvoiceRow& row : rows) {
        if (!row.createdAt.isValid() || (newest.isValid() && row.createdAt <= newest)) continue;
        for (const Owned& o : owned)
            if (o.markAt.isValid() && o.markAt < markAt && claim(o, row, markAt, clock) == Claim::Held) {
                newest = row.createdAt;
                break;
            }
    }
    return newest;
}

std::optional<qint64> OnlineSaleGuard::zoneShift(const QList<OnlineInvoiceRow>& rows, const QList<Owned>& owned,
                                                 const QDateTime& markAt) {
    // The newest of the till's invoices the list holds tells it.
    std::optional<qint64> shift;
    QDateTime newest;
    for (const OnlineInvoiceRow& row : rows) {
        if (!row.createdAt.isValid() || carriesZone(row.createdAtText)) continue;
        const QString id = row.id.trimmed();
        for (const Owned& o : owned) {
            if (o.id != id || !o.markAt.isValid() || (newest.isValid() && o.markAt <= newest)) continue;
            if (claim(o, row, markAt) != Claim::Held) continue;
            const qint64 seconds = o.markAt.secsTo(row.createdAt);
            shift = qint64(std::llround(double(seconds) / double(kQuarterHour))) * kQuarterHour;
            newest = o.markAt;
        }
    }
    return shift;
}

OnlineSaleGuard::ServerClock OnlineSaleGuard::serverClock(const QList<OnlineInvoiceRow>& rows,
                                                          const QList<Owned>& owned, const Mark& mark,
                                                          const ClockReading& listRead) {
    // Not known to the second: the zone's shift to the quarter hour.
    const auto legacy = [&] { return ServerClock::ofZone(zoneShift(rows, owned, mark.at)); };
    // The clock's error by the newest answer this till kept the time of:
    // this attempt's own (an answer that could not be read), else the
    // newest of its numbers'.
    std::optional<ClockError> error = clockErrorOf(mark.at, mark.answeredAt, mark.serverAt);
    if (!error) {
        const Owned* newest = nullptr;
        for (const Owned& o : owned)
            if (o.markAt.isValid() && o.answeredAt.isValid() && o.serverAt.isValid() &&
                (!newest || o.markAt > newest->markAt))
                newest = &o;
        if (newest) error = clockErrorOf(newest->markAt, newest->answeredAt, newest->serverAt);
    }
    // The list's own reply is read now: a clock set since that answer
    // shows there, and the slack then holds both readings.
    const std::optional<ClockError> now =
        listRead.valid() ? clockErrorOf(listRead.sentAt, listRead.answeredAt, listRead.serverAt) : std::nullopt;
    if (!error) error = now;
    else if (now && std::llabs(error->seconds - now->seconds) > error->slack + now->slack) {
        const qint64 low = std::min(error->seconds - error->slack, now->seconds - now->slack);
        const qint64 high = std::max(error->seconds + error->slack, now->seconds + now->slack);
        error = ClockError{low + (high - low) / 2, (high - low + 1) / 2};
    }
    if (!error) return legacy();
    // The zone, from the newest of the till's documents the list shows: its
    // time less that document's time by the server's clock (its answer's
    // Date, else its mark and answer with the clock's error) is a whole
    // quarter hour, within that document's own round trip.
    const Owned* taught = nullptr;
    qint64 zone = 0;
    for (const OnlineInvoiceRow& row : rows) {
        if (!row.createdAt.isValid() || carriesZone(row.createdAtText)) continue;
        const QString id = row.id.trimmed();
        for (const Owned& o : owned) {
            if (o.id != id || !o.markAt.isValid() || (taught && o.markAt <= taught->markAt)) continue;
            if (o.faceKnown && !sameDocument(faceOf(o), row)) continue;
            qint64 off = 0;
            qint64 within = 0;
            if (o.serverAt.isValid() && o.answeredAt.isValid()) {
                off = o.serverAt.secsTo(row.createdAt);
                within = roundTrip(o.markAt, o.answeredAt) + kExactSlackSeconds;
            } else {
                const QDateTime last =
                    o.answeredAt.isValid() ? o.answeredAt : o.markAt.addMSecs(Crud::kDefaultOverallLimitMs);
                const QDateTime middle = o.markAt.addMSecs(o.markAt.msecsTo(last) / 2);
                off = middle.addSecs(error->seconds).secsTo(row.createdAt);
                within = roundTrip(o.markAt, last) / 2 + error->slack + kExactSlackSeconds;
            }
            const qint64 quarters = qint64(std::llround(double(off) / double(kQuarterHour))) * kQuarterHour;
            if (std::llabs(off - quarters) > within) continue;
            taught = &o;
            zone = quarters;
        }
    }
    if (!taught) return legacy();
    ServerClock clock;
    clock.exact = true;
    clock.clockSeconds = error->seconds;
    clock.shiftSeconds = zone + error->seconds;
    clock.slackSeconds = error->slack;
    return clock;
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
        // The answer's time on both clocks is kept with it: the server's
        // shift is learnt from it to the second.
        if (reply.kind == K::Saved) {
            Owned kept = ownedOf(reply.invoiceId, stamped);
            kept.answeredAt = reply.answeredAt;
            kept.serverAt = reply.serverTime;
            self.keepOwned(kept);
        }
        // An answer that came and could not be read: the next question says
        // so, and its times are kept as well.
        if (reply.kind == K::NoAnswer && !reply.notSent && reply.httpStatus > 0) {
            Mark answered = stamped;
            answered.httpStatus = reply.httpStatus;
            answered.answeredAt = reply.answeredAt;
            answered.serverAt = reply.serverTime;
            self.setPending(answered);
        }
        if (done) done(outcomeOf(reply));
    });
}

void OnlineSaleGuard::lookUp(const Mark& earlier, const Mark& markNow, const Poster& poster, QObject* receiver,
                             Done done) const {
    const QString userType = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
    if (!earlier.branchId.isEmpty()) fields.append({QStringLiteral("branch_id"), earlier.branchId});
    const OnlineSaleGuard self = *this;
    const Wording* w = m_wording;
    const Mark mark = earlier;
    QPointer<QObject> alive(receiver);
    const QDateTime listSent = AppClock::now();
    m_list(fields, receiver, [self, w, mark, markNow, poster, receiver, alive, done, listSent](const CrudResult& r) {
        const ClockReading listRead{listSent, AppClock::now(), r.serverTime};
        const std::optional<QList<OnlineInvoiceRow>> rows = r.isSuccess() ? self.m_rows(r) : std::nullopt;
        const bool read = rows.has_value();
        if (!read) {
            DialogPresenter::Request q;
            q.kind = DialogPresenter::Kind::Confirm;
            q.id = QStringLiteral("sale_retry_unchecked");
            q.title = guardText(w->titleAr, w->titleEn);
            q.message = (mark.httpStatus > 0
                             ? guardText("ردّ الخادم على المحاولة السابقة برد تعذّرت قراءته (HTTP %1).",
                                         "The server answered the last attempt with HTTP %1, a reply that could not be read.")
                                   .arg(MyTranslation::currentLanguage() == QLatin1String("ar")
                                            ? ltrIsolate(QString::number(mark.httpStatus))
                                            : QString::number(mark.httpStatus))
                             : guardText("لم يصل رد الخادم على المحاولة السابقة.", "The server did not answer the last attempt.")) +
                        QLatin1Char(' ') + guardText(w->uncheckedAr, w->uncheckedEn);
            q.confirmText = guardText(w->newAr, w->newEn);
            q.cancelText = guardText("إلغاء", "Cancel");
            q.answerRequired = true;
            q.noDefault = true;
            DialogPresenter* presenter = DialogPresenter::get();
            if (!presenter) {
                if (done) done(Outcome{Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
                return;
            }
            presenter->show(q, [self, markNow, poster, receiver, alive, done](bool go) {
                if (!alive) return;
                if (go) self.post(markNow, poster, receiver, done);
                else if (done) done(Outcome{Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
            });
            return;
        }
        // The surest candidate first (this till's, then any fit, then an
        // unsure one), the newest of a kind.
        const QList<Owned> owned = self.owned();
        const ServerClock shift = serverClock(*rows, owned, mark, listRead);
        const QDateTime madeAfter = earlierMade(*rows, owned, mark.at, shift);
        std::optional<OnlineInvoiceRow> found;
        int foundRank = 0;
        Why foundWhy = Why::AnyTill;
        for (const OnlineInvoiceRow& row : *rows) {
            const Judgement j = judge(mark, row, owned, shift, madeAfter);
            if (j.verdict == Verdict::Different) continue;
            const int rank = j.verdict == Verdict::Unsure ? 1 : j.why == Why::Ours ? 3 : 2;
            if (!found || rank > foundRank || (rank == foundRank && row.createdAt > found->createdAt)) {
                found = row;
                foundRank = rank;
                foundWhy = j.why;
            }
        }
        if (!found) {
            self.post(markNow, poster, receiver, done);
            return;
        }
        Console::print(QStringLiteral("🔁 Earlier invoice found on the server: ") + found->id);
        const QString id = found->id.trimmed();
        const QString rowAt = found->createdAtText.trimmed();
        // The row is this attempt's document: booked once. Only the
        // document this very attempt was given before (the same mark:
        // the program stopped after its answer) keeps what it had; an
        // earlier document under the number is another document, and
        // its summary never stands for this one.
        const auto take = [self, done, id, rowAt, mark] {
            Owned taken = ownedOf(id, mark);
            taken.answeredAt = mark.answeredAt;
            taken.serverAt = mark.serverAt;
            for (const Owned& o : self.owned())
                if (o.id == id && o.markAt.isValid() && o.markAt == mark.at) {
                    taken.booked = o.booked;
                    if (o.answeredAt.isValid()) taken.answeredAt = o.answeredAt;
                    if (o.serverAt.isValid()) taken.serverAt = o.serverAt;
                }
            taken.rowAt = rowAt;
            self.keepOwned(taken);
            if (done) done(Outcome{Outcome::Kind::Saved, id, {}, true, 0, {}});
        };
        if (self.m_rowIsTheDocument) {
            take();
            return;
        }
        DialogPresenter::Request q;
        q.kind = DialogPresenter::Kind::Confirm;
        q.id = QStringLiteral("sale_retry_match");
        q.title = guardText(w->titleAr, w->titleEn);
        q.message = questionText(*w, mark, *found, foundWhy, owned);
        q.confirmText = guardText(w->sameAr, w->sameEn).arg(found->id);
        q.cancelText = guardText(w->newAr, w->newEn);
        // Either answer changes the books: neither is the default.
        q.answerRequired = true;
        q.noDefault = true;
        DialogPresenter* presenter = DialogPresenter::get();
        if (!presenter) {
            if (done) done(Outcome{Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
            return;
        }
        presenter->show(q, [self, markNow, poster, receiver, alive, done, take](bool same) {
            if (!alive) return;
            if (!same) {
                self.post(markNow, poster, receiver, done);
                return;
            }
            take();
        });
    });
}
