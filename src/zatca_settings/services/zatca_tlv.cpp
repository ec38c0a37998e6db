#include "zatca_settings/services/zatca_tlv.h"

#include "core/functions/money.h"

namespace ZatcaTlv {

namespace {

constexpr int kTlvMaxValueBytes = 255;

bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

QByteArray record(int tag, const QString& value) {
    QByteArray bytes = value.toUtf8();
    if (bytes.size() > kTlvMaxValueBytes) {
        qsizetype cut = kTlvMaxValueBytes;
        // bytes[cut] is the first byte left out; while it continues a
        // character, that character started inside the kept part.
        while (cut > 0 && isUtf8Continuation(bytes.at(cut))) --cut;
        bytes.truncate(cut);
    }
    QByteArray out;
    out.reserve(bytes.size() + 2);
    out.append(static_cast<char>(tag & 0xFF));
    out.append(static_cast<char>(bytes.size()));
    out.append(bytes);
    return out;
}

QByteArray encode(const QList<QPair<int, QString>>& tags) {
    QByteArray out;
    for (const auto& [tag, value] : tags) out.append(record(tag, value));
    return out;
}

QString sellerName(const QString& nameAr, const QString& nameEn) {
    const QString arabic = nameAr.trimmed();
    return arabic.isEmpty() ? nameEn.trimmed() : arabic;
}

QString qrText(const QString& seller, const QString& taxNumber, const QDateTime& createdAtUtc, double total,
               double tax) {
    const QString time = createdAtUtc.toUTC().toString(Qt::ISODateWithMs);
    const QByteArray bytes =
        encode({{1, seller}, {2, taxNumber}, {3, time}, {4, Money::text(total)}, {5, Money::text(tax)}});
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace ZatcaTlv
