/*
 * Turns one job into finished header lines and passes them, with the job, to the mail module that
 * does the transfer. send() is the way in: it rejects bad addresses, then loads the module, then
 * builds the headers and one disposition line per attachment. The builders keep nothing between
 * calls and rely on those address checks having passed. The module writes its outcome into the
 * Result that send() returns, and failureText() turns the kind of failure into a sentence for the
 * user.
 */
#include "core/services/email/smtp_transfer.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "core/services/on_demand_module.h"

#include <algorithm>

#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

// \A and \z tie the match to the whole text; a plain "$" would let a final line break through.
// With white space, control characters and angle brackets excluded, an accepted address can stand
// between "<" and ">" in a header without ending the line. "a@b" passes, as no dot is required;
// "a@b@c" and an empty text fail.
bool SmtpTransfer::isSingleAddress(const QString& address) {
    static const QRegularExpression re(QStringLiteral(R"(\A[^\s@<>(),;:"\[\]\\\x00-\x1f\x7f]+@[^\s@<>(),;:"\[\]\\\x00-\x1f\x7f]+\z)"));
    return re.match(address).hasMatch();
}

QByteArray SmtpTransfer::encodedWords(const QString& text) {
    // 45 bytes of text give 60 of base64: with the "=?UTF-8?B?" frame each
    // word stays under the 75 characters a word may have.
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    while (start < utf8.size()) {
        // With 44 ASCII letters and one two-byte letter (46 bytes), end starts at 45, inside the
        // last letter, and backs off to 44: the first word carries 44 bytes, the second 2.
        qsizetype end = qMin(start + 45, utf8.size());
        // Never split a character: back off to the start of a UTF-8 sequence.
        while (end < utf8.size() && end > start && (uchar(utf8.at(end)) & 0xC0) == 0x80) --end;
        // A mail reader drops the space between two neighbouring encoded words, so the pieces join
        // up again without a gap.
        if (!out.isEmpty()) out += ' ';
        out += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return out;
}

// `at` must be valid: an invalid date has day and month 0, which the tables below cannot be
// indexed with.
QByteArray SmtpTransfer::dateHeader(const QDateTime& at) {
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = at.date();
    // Minutes east of UTC. The sign is split off before dividing, so that it is written once:
    // -12600 seconds give -210, then 210, then "-0330".
    const int offset = at.offsetFromUtc() / 60;
    const int minutes = offset < 0 ? -offset : offset;
    const QByteArray zone = QByteArray(offset < 0 ? "-" : "+") + QByteArray::number(minutes / 60).rightJustified(2, '0') +
                            QByteArray::number(minutes % 60).rightJustified(2, '0');
    return "Date: " + QByteArray(days[d.dayOfWeek() - 1]) + ", " + QByteArray::number(d.day()) + ' ' + months[d.month() - 1] +
           ' ' + QByteArray::number(d.year()) + ' ' + at.time().toString(QStringLiteral("HH:mm:ss")).toLatin1() + ' ' + zone;
}

// Takes what follows the last "@". When no ASCII form can be made of it the result is empty, and
// "localhost" keeps the header well formed. The random UUID makes each call's mark a new one.
QByteArray SmtpTransfer::messageIdHeader(const QString& fromAddress) {
    // The sender's own domain keeps the mark unique to this sender; an
    // international one goes in its ASCII form.
    QByteArray domain = QUrl::toAce(fromAddress.section(QLatin1Char('@'), -1));
    if (domain.isEmpty()) domain = "localhost";
    return "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + domain + '>';
}

QByteArray SmtpTransfer::attachmentDisposition(const QString& name) {
    const QString shown = name.isEmpty() ? QStringLiteral("attachment") : name;
    // Control characters fail this test too, so a name with a line break takes the percent-encoded
    // path and cannot end the header line.
    const bool printable = std::all_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (printable) {
        QByteArray quoted = shown.toLatin1();
        // Backslashes go first; the other way round, those added before the quotes would be
        // doubled themselves.
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return "Content-Disposition: attachment; filename=\"" + quoted + '"';
    }
    // Header values are ASCII: the name's UTF-8 bytes percent-encoded, cut
    // into numbered sections (never inside a "%XX") so that no line runs long.
    const QByteArray encoded = shown.toUtf8().toPercentEncoding();
    QList<QByteArray> sections;
    for (qsizetype at = 0; at < encoded.size();) {
        // Ten two-byte letters encode to 60 characters and are cut at 54, between two letters. One
        // ASCII letter in front moves a "%" to position 52, so the cut backs off from 54 to 52 and
        // the next section starts with that "%".
        qsizetype end = qMin(at + 54, encoded.size());
        if (end < encoded.size() && encoded.at(end - 1) == '%') end -= 1;
        else if (end < encoded.size() && end >= 2 && encoded.at(end - 2) == '%') end -= 2;
        sections.append(encoded.mid(at, end - at));
        at = end;
    }
    // A name that fits one section needs no number. With several, only section 0 names the
    // character set, and the numbers from 0 up give the order in which a reader joins them.
    if (sections.size() == 1) return "Content-Disposition: attachment;\r\n filename*=UTF-8''" + sections.first();
    QByteArray out = "Content-Disposition: attachment";
    for (qsizetype i = 0; i < sections.size(); ++i)
        out += ";\r\n filename*" + QByteArray::number(i) + "*=" + (i == 0 ? "UTF-8''" : "") + sections.at(i);
    return out;
}

// Other, and any value without a case of its own, ends at the general sentence below the switch.
QString SmtpTransfer::failureText(Failure failure) {
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::Connection:
        return translateDatabase("تعذّر الاتصال بخادم البريد؛ تحقق من الاتصال بالإنترنت",
                                 "Could not connect to the mail server; check the internet connection");
    case Failure::SecureConnection:
        return translateDatabase("رفض خادم البريد الاتصال الآمن", "The mail server refused the secure connection");
    case Failure::SignIn:
        return translateDatabase("رفض خادم البريد تسجيل الدخول؛ راجع البريد وكلمة المرور في معلومات الشركة",
                                 "The mail server refused the sign-in; check the e-mail and password in Company Info");
    case Failure::Address:
        return translateDatabase("عنوان البريد الإلكتروني غير صحيح", "The e-mail address is not valid");
    case Failure::Other:
        break;
    }
    return translateDatabase("تعذّر إرسال الرسالة", "The message could not be sent");
}

SmtpTransfer::Result SmtpTransfer::send(const Job& job) {
    // Checked before the module is loaded, so a mistyped address is reported even where the module
    // is missing. simplified() folds line breaks into spaces, which keeps the error on one line.
    if (!isSingleAddress(job.to))
        return Result{false, QStringLiteral("invalid recipient address: ") + job.to.simplified(), Failure::Address};
    if (!isSingleAddress(job.fromAddress))
        return Result{false, QStringLiteral("invalid sender address: ") + job.fromAddress.simplified(), Failure::Address};
    QString missing;
    const auto sendThroughModule = OnDemandModule::resolve<SmtpModuleSend>("smtp", kSmtpModuleSend, &missing);
    if (!sendThroughModule) return Result{false, missing, Failure::Other};
    const QByteArray from = '<' + job.fromAddress.toUtf8() + '>';
    QByteArray fromHeader = "From: ";
    // The display name is not checked as the addresses are; encoding it keeps quotes or line
    // breaks in it from reaching the header raw.
    if (!job.fromName.isEmpty()) fromHeader += encodedWords(job.fromName) + ' ';
    fromHeader += from;
    const QList<QByteArray> headerLines{fromHeader, "To: <" + job.to.toUtf8() + '>',
                                        "Subject: " + encodedWords(job.subject),
                                        dateHeader(AppClock::now()), messageIdHeader(job.fromAddress)};
    // Same count and order as job.attachments, so an index means the same attachment in both
    // lists.
    QList<QByteArray> dispositions;
    dispositions.reserve(job.attachments.size());
    for (const EmailAttachment& a : job.attachments) dispositions.append(attachmentDisposition(a.name));
    // Starts as not ok, so success has to be set by the module.
    Result result;
    sendThroughModule(job, headerLines, dispositions, result);
    return result;
}
