/*
 * Keeps the draft of an email to a party, its subject, message and attached files, and hands it to
 * the online or the local email service. Files pass a size check when they are added, and their
 * type is worked out from the name when the email is sent. The service answers later through a
 * callback, which reports success, empties the file list and tells the caller.
 */
#include "controller/parties/party_email_composer.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/services/email/local_email_service.h"
#include "core/services/email/online_email_service.h"

#include <QPointer>

void PartyEmailComposer::reset() {
    subject.clear();
    message.clear();
    m_files.clear();
    Q_EMIT filesChanged();
}

void PartyEmailComposer::addFiles(const QList<PickedFile>& picked) {
    for (const PickedFile& f : picked) {
        // Checked file by file: one that is too large is named in a warning and skipped, and the
        // others are still added. A file of exactly kMaxBytes is accepted.
        if (f.bytes.size() > EmailAttachmentLimit::kMaxBytes) {
            CustomDefaultDialogs::warning(translateDatabase(QStringLiteral("تنبيه"), QStringLiteral("Warning")),
                                          translateDatabase(QStringLiteral("الملف "), QStringLiteral("File ")) +
                                              QLatin1Char('"') + f.name + QLatin1Char('"') +
                                              translateDatabase(QStringLiteral(" حجمه أكبر من 10 MB ولا يمكن إرفاقه"),
                                                                QStringLiteral(" exceeds 10 MB limit")));
            continue;
        }
        m_files.append(f);
        Q_EMIT filesChanged();
    }
}

void PartyEmailComposer::removeByName(const QString& name) {
    // Names are not unique in the list, since addFiles() accepts the same name twice. Removing by
    // name then takes out both entries.
    m_files.erase(std::remove_if(m_files.begin(), m_files.end(), [&name](const PickedFile& f) { return f.name == name; }),
                  m_files.end());
    Q_EMIT filesChanged();
}

QString PartyEmailComposer::getMimeType(const QString& extension) {
    // Expects the extension without its dot, in any letter case. Types not listed fall back to the
    // general binary type.
    const QString e = extension.toLower();
    if (e == QLatin1String("pdf")) return QStringLiteral("application/pdf");
    if (e == QLatin1String("jpg") || e == QLatin1String("jpeg")) return QStringLiteral("image/jpeg");
    if (e == QLatin1String("png")) return QStringLiteral("image/png");
    if (e == QLatin1String("xlsx")) return QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    if (e == QLatin1String("docx"))
        return QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    return QStringLiteral("application/octet-stream");
}

QString PartyEmailComposer::extensionOf(const QString& fileName) {
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // "scan.final.PDF" gives "PDF". A name without a dot comes back whole, so "README" ends up as
    // the general binary type in getMimeType().
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

QString PartyEmailComposer::htmlBody(const QString& message) {
    // Escaping must come before the line breaks are replaced, or the inserted tags would be
    // escaped too. The text a<b, a new line and c becomes a&lt;b<br>c, shown right to left.
    return QStringLiteral("<p style=\"direction:rtl\">") + message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

QList<EmailAttachment> PartyEmailComposer::attachments() const {
    QList<EmailAttachment> out;
    out.reserve(m_files.size());
    for (const PickedFile& f : m_files) out.append({f.name, f.bytes, getMimeType(extensionOf(f.name))});
    return out;
}

bool PartyEmailComposer::send(bool online, const QString& to, const QString& partyName, std::function<void(bool)> done) {
    const QString s = subject.trimmed();
    const QString m = message.trimmed();
    // Tested after trimming, so a subject of spaces counts as empty. On this path the method
    // returns false and done is not called.
    if (s.isEmpty() || m.isEmpty()) {
        CustomDefaultDialogs::warning(translateDatabase(QStringLiteral("تنبيه"), QStringLiteral("Warning")),
                                      translateDatabase(QStringLiteral("الموضوع والرسالة مطلوبان"),
                                                        QStringLiteral("Subject and message required")));
        return false;
    }
    // The reply may come after the composer is gone. The guarded pointer is then null and the file
    // list is skipped, while the message and done still run.
    QPointer<PartyEmailComposer> self(this);
    auto finished = [self, partyName, done](bool sent) {
        if (sent) {
            CustomDefaultDialogs::success(translateDatabase(QStringLiteral("تم الإرسال"), QStringLiteral("Sent")),
                                          translateDatabase(QStringLiteral("تم إرسال البريد بنجاح إلى "),
                                                            QStringLiteral("Email sent successfully to ")) +
                                              partyName);
            if (self) {
                // Only the files are emptied; subject and message stay until reset(). After a
                // failure the files stay as well, so the same draft can be sent again.
                self->m_files.clear();
                Q_EMIT self->filesChanged();
            }
        }
        if (done) done(sent);
    };
    const QString html = htmlBody(m);
    if (online)
        OnlineEmailService::instance()->sendEmail(to, s, html, attachments(), this, finished);
    else
        LocalEmailService::instance()->sendEmail(to, s, html, attachments(), this, finished);
    // True means the email was handed to a service. Whether it was sent is what done receives.
    return true;
}
