/*
 * Finds the first attachment above the size limit and tells the user about it in Arabic or
 * English. The check and the message are separate steps, so a sender looks first, shows the
 * message and then stops.
 */
#include "core/services/email/email_attachment.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

std::optional<qsizetype> EmailAttachmentLimit::firstTooLarge(const QList<EmailAttachment>& attachments) {
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        const auto& bytes = attachments.at(i).bytes;
        // An attachment without bytes passes here, and so does one of exactly kMaxBytes; the
        // online sender refuses missing bytes itself.
        if (bytes && bytes->size() > kMaxBytes) return i;
    }
    return std::nullopt;
}

QString EmailAttachmentLimit::pick(const QString& ar, const QString& en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? ar : en;
}

void EmailAttachmentLimit::showTooLarge(const EmailAttachment& attachment) {
    const double mb = double(attachment.bytes ? attachment.bytes->size() : 0) / 1024.0 / 1024.0;
    const QString size = QString::number(mb, 'f', 1);
    const QString quoted = QLatin1Char('"') + attachment.name + QLatin1Char('"');
    // Both texts spell out the 10 MB limit, so they must change together with kMaxBytes.
    const QString message =
        pick(QStringLiteral("الملف ") + quoted + QStringLiteral(" حجمه ") + size + QStringLiteral(" MB\n")
                 + QStringLiteral("الحد الأقصى المسموح 10 MB"),
             QStringLiteral("File ") + quoted + QStringLiteral(" is ") + size + QStringLiteral(" MB\n")
                 + QStringLiteral("Maximum allowed is 10 MB"));
    CustomDefaultDialogs::error(pick(QStringLiteral("حجم كبير"), QStringLiteral("File Too Large")), message);
}
