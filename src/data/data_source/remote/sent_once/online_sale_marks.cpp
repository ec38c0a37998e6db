#include "data/data_source/remote/sent_once/online_sale_guard.h"

#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/services/durable_file.h"
#include "core/services/file_stamp.h"
#include "core/services/my_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

// The guard's small files: as read back (at the next post, after any stop):
// whatever their bytes, a mark or nothing, and the numbers that are still
// readable; and the numbers this till was given, as they are kept.

namespace {

// An amount the guard wrote; 0 when the bytes hold none.
double amountAt(const QJsonObject& o, const char* key) {
    return JsonRead::finiteDouble(o.value(QLatin1String(key)).toVariant());
}

}  // namespace

std::optional<OnlineSaleGuard::Mark> OnlineSaleGuard::readMark(const QByteArray& text) {
    if (text.isEmpty()) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    if (o.isEmpty()) return std::nullopt;
    Mark m;
    m.at = QDateTime::fromString(o.value(QStringLiteral("at")).toString(), Qt::ISODateWithMs);
    m.branchId = o.value(QStringLiteral("branch_id")).toString();
    m.totalAmount = amountAt(o, "total_amount");
    m.taxAmount = amountAt(o, "tax_amount");
    m.finalAmount = amountAt(o, "final_amount");
    m.paymentMethod = o.value(QStringLiteral("payment_method")).toString();
    m.customerName = o.value(QStringLiteral("customer_name")).toString();
    m.userId = o.value(QStringLiteral("user_id")).toString();
    m.deviceId = o.value(QStringLiteral("device_id")).toString();
    m.httpStatus = o.value(QStringLiteral("http_status")).toInt();
    // Marks of earlier versions carry no number held: the kept numbers tell it.
    m.heldBefore = o.value(QStringLiteral("held")).toString().trimmed();
    m.attempt = o.value(QStringLiteral("attempt")).toString().trimmed();
    return m;
}

QList<OnlineSaleGuard::Owned> OnlineSaleGuard::readOwned(const QByteArray& text) {
    QList<Owned> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(text).array()) {
        const QJsonObject o = v.toObject();
        const QString id = o.value(QStringLiteral("id")).toString().trimmed();
        if (id.isEmpty()) continue;
        Owned owned{id, QDateTime::fromString(o.value(QStringLiteral("mark")).toString(), Qt::ISODateWithMs)};
        // Numbers kept by earlier versions carry no amounts.
        if (o.contains(QStringLiteral("final_amount"))) {
            owned.faceKnown = true;
            owned.totalAmount = amountAt(o, "total_amount");
            owned.taxAmount = amountAt(o, "tax_amount");
            owned.finalAmount = amountAt(o, "final_amount");
            owned.paymentMethod = o.value(QStringLiteral("payment_method")).toString();
            owned.partyName = o.value(QStringLiteral("party")).toString();
        }
        owned.booked = o.value(QStringLiteral("booked")).toBool();
        owned.attempt = o.value(QStringLiteral("attempt")).toString().trimmed();
        // Earlier versions kept the answer's and the row's times too; nothing reads them.
        out.append(owned);
    }
    return out;
}

QString OnlineSaleGuard::ownedPath() const {
    return QFileInfo(prefs().filePath()).absoluteDir().filePath(m_key + QStringLiteral(".owned.json"));
}

namespace {

// The till's invoice numbers as last read or written, by file: every sale
// asks for them twice (the newest before its mark, the list again to add its
// own), and a shop's list holds a couple of hundred, each with a time to
// read. A file whose size and time are still the ones seen is not read
// again; one changed by anyone else is.
struct OwnedSeen {
    FileStamp stamp;
    QList<OnlineSaleGuard::Owned> owned;
};

QHash<QString, OwnedSeen>& ownedSeen() {
    static QHash<QString, OwnedSeen> seen;
    return seen;
}

}  // namespace

QList<OnlineSaleGuard::Owned> OnlineSaleGuard::owned() const {
    const QString path = ownedPath();
    const FileStamp stamp = fileStamp(path);
    if (!stamp.exists()) {
        ownedSeen().remove(path);
        return {};
    }
    if (const auto it = ownedSeen().constFind(path); it != ownedSeen().cend() && it->stamp == stamp) return it->owned;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Owned> read = readOwned(file.readAll());
    // Seen as it was before the read: a change made meanwhile is read next time.
    ownedSeen().insert(path, OwnedSeen{stamp, read});
    return read;
}

void OnlineSaleGuard::forgetOwned() const {
    const QString path = ownedPath();
    DurableFile::remove(path);
    ownedSeen().remove(path);
}

void OnlineSaleGuard::addOwned(const QString& invoiceId, const Mark& mark, bool booked) const {
    Owned added{invoiceId.trimmed(),
                mark.at,
                true,
                mark.totalAmount,
                mark.taxAmount,
                mark.finalAmount,
                mark.paymentMethod,
                mark.customerName,
                booked,
                mark.attempt};
    keepOwned(added);
}

namespace {

bool sameKept(const OnlineSaleGuard::Owned& a, const OnlineSaleGuard::Owned& b) {
    const auto same = [](double x, double y) { return std::fabs(x - y) < 0.005; };
    return a.id == b.id && a.markAt == b.markAt && a.faceKnown == b.faceKnown && same(a.totalAmount, b.totalAmount) &&
           same(a.taxAmount, b.taxAmount) && same(a.finalAmount, b.finalAmount) && a.paymentMethod == b.paymentMethod &&
           a.partyName == b.partyName && a.booked == b.booked && a.attempt == b.attempt;
}

}  // namespace

void OnlineSaleGuard::keepOwned(const Owned& added) const {
    const QString id = added.id.trimmed();
    if (id.isEmpty()) return;
    QList<Owned> kept = owned();
    for (const Owned& o : kept)
        if (sameKept(o, added)) return;
    // The number now names this document: an earlier one the server gave it
    // (in an earlier life) is no longer kept under it.
    kept.removeIf([&id](const Owned& o) { return o.id == id; });
    kept.append(added);
    kept.last().id = id;
    writeOwned(std::move(kept));
}

bool OnlineSaleGuard::booked(const QString& invoiceId) const {
    const QString id = invoiceId.trimmed();
    const QList<Owned> kept = owned();
    return std::any_of(kept.cbegin(), kept.cend(), [&id](const Owned& o) { return o.id == id && o.booked; });
}

bool OnlineSaleGuard::bookOnce(const QString& invoiceId) const {
    const QString id = invoiceId.trimmed();
    QList<Owned> kept = owned();
    // The document the till holds under the number: the newest kept.
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        if (kept.at(i).id != id) continue;
        if (kept.at(i).booked) return false;
        kept[i].booked = true;
        writeOwned(std::move(kept));
        return true;
    }
    return true;
}

void OnlineSaleGuard::writeOwned(QList<Owned> kept) const {
    if (kept.size() > kOwnedKept) kept = kept.mid(kept.size() - kOwnedKept);
    QByteArray bytes("[");
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i) bytes += ',';
        bytes += "{\"id\":";
        JsonRead::appendJsonString(bytes, kept.at(i).id);
        bytes += ",\"mark\":";
        JsonRead::appendJsonString(bytes, kept.at(i).markAt.toString(Qt::ISODateWithMs));
        if (kept.at(i).faceKnown) {
            const auto amount = [](double v) { return std::isfinite(v) ? JsonRead::realText(v).toLatin1() : QByteArray("0"); };
            bytes += ",\"total_amount\":" + amount(kept.at(i).totalAmount);
            bytes += ",\"tax_amount\":" + amount(kept.at(i).taxAmount);
            bytes += ",\"final_amount\":" + amount(kept.at(i).finalAmount);
            bytes += ",\"payment_method\":";
            JsonRead::appendJsonString(bytes, kept.at(i).paymentMethod);
            bytes += ",\"party\":";
            JsonRead::appendJsonString(bytes, kept.at(i).partyName);
        }
        if (kept.at(i).booked) bytes += ",\"booked\":true";
        if (!kept.at(i).attempt.isEmpty()) {
            bytes += ",\"attempt\":";
            JsonRead::appendJsonString(bytes, kept.at(i).attempt);
        }
        bytes += '}';
    }
    bytes += ']';
    QString error;
    const QString path = ownedPath();
    if (!DurableFile::write(path, bytes, &error)) {
        Console::print(QStringLiteral("⚠️ the till's invoice numbers were not kept: ") + error);
        return;
    }
    ownedSeen().insert(path, OwnedSeen{fileStamp(path), kept});
}
