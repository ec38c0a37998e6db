#include "core/services/email/smtp_transfer.h"

#include "core/localization/my_translation.h"
#include "core/services/on_demand_module.h"

#include <QRegularExpression>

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
        qsizetype end = qMin(start + 45, utf8.size());
        // Never split a character: back off to the start of a UTF-8 sequence.
        while (end < utf8.size() && end > start && (uchar(utf8.at(end)) & 0xC0) == 0x80) --end;
        if (!out.isEmpty()) out += ' ';
        out += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return out;
}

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
    if (!isSingleAddress(job.to))
        return Result{false, QStringLiteral("invalid recipient address: ") + job.to.simplified(), Failure::Address};
    if (!isSingleAddress(job.fromAddress))
        return Result{false, QStringLiteral("invalid sender address: ") + job.fromAddress.simplified(), Failure::Address};
    QString missing;
    const auto sendThroughModule = OnDemandModule::resolve<SmtpModuleSend>("smtp", kSmtpModuleSend, &missing);
    if (!sendThroughModule) return Result{false, missing, Failure::Other};
    const QByteArray from = '<' + job.fromAddress.toUtf8() + '>';
    QByteArray fromHeader = "From: ";
    if (!job.fromName.isEmpty()) fromHeader += encodedWords(job.fromName) + ' ';
    fromHeader += from;
    const QList<QByteArray> headerLines{fromHeader, "To: <" + job.to.toUtf8() + '>',
                                        "Subject: " + encodedWords(job.subject)};
    Result result;
    sendThroughModule(job, headerLines, result);
    return result;
}
