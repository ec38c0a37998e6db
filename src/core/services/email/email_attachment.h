#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One file sent with an e-mail. Without bytes it is an error to send it.
struct EmailAttachment {
    QString name;
    std::optional<QByteArray> bytes;
    QString type;  // MIME type; the online sender does not use it
};

// The per-file size limit that both senders apply before anything goes out.
class EmailAttachmentLimit {
public:
    static constexpr qint64 kMaxBytes = 10 * 1024 * 1024;
    // The first attachment over the limit, or nullopt when all pass.
    static std::optional<qsizetype> firstTooLarge(const QList<EmailAttachment>& attachments);
    // "File Too Large" / "حجم كبير" with the name and its size in MB.
    static void showTooLarge(const EmailAttachment& attachment);
    // The Arabic text when the interface language is "ar", else the English.
    static QString pick(const QString& ar, const QString& en);
};
