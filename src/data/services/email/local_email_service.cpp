#include "data/services/email/local_email_service.h"

#include "core/functions/app_clock.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/company_info/local_company_info_data.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/services/email/smtp_transfer.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/secret_store.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QSqlQuery>
#include <QThread>

#include <memory>

namespace {

// Delivers a result to a receiver on its thread, unless it is gone.
void answerOn(QObject* receiver, const LocalEmailService::Done& done, bool ok) {
    if (!done) return;
    QPointer<QObject> guard(receiver);
    const bool hadReceiver = receiver != nullptr;
    QMetaObject::invokeMethod(LocalEmailService::instance(), [guard, hadReceiver, done, ok] {
        if (hadReceiver && !guard) return;
        done(ok);
    }, Qt::QueuedConnection);
}

}  // namespace

LocalEmailService::LocalEmailService(QObject* parent) : QObject(parent) {}

LocalEmailService* LocalEmailService::instance() {
    static LocalEmailService* service = new LocalEmailService;
    return service;
}

void LocalEmailService::setServerForTesting(int port, const QByteArray& caPem, int timeoutSeconds) {
    Server s = server();
    s.port = port;
    s.caPem = caPem;
    s.timeoutSeconds = timeoutSeconds;
    m_testServer = s;
}

LocalEmailService::Server LocalEmailService::server() const {
    Server s;
    if (m_testServer) s = *m_testServer;
    s.host = prefs().getString(QString::fromLatin1(kHostPreference), QString::fromLatin1(kDefaultHost));
    if (!m_testServer) {
        QFile bundle(QStringLiteral(":/assets/cert/cacert.pem"));
        if (bundle.open(QIODevice::ReadOnly)) s.caPem = bundle.readAll();
    }
    return s;
}

QString LocalEmailService::sentAtNow() {
    const qint64 micros = AppClock::nowMicros();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(micros / 1000);
    QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int extra = int(micros % 1000);
    if (extra != 0) text += QStringLiteral("%1").arg(extra, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<LocalEmailService::SmtpCredentials> LocalEmailService::_getSmtpCredentials() const {
    std::optional<CompanyInfoModel> company;
    try {
        company = LocalCompanyInfoData().companyRecord();
    } catch (const SqlRunner::Error&) {
        return std::nullopt;
    }
    if (!company) return std::nullopt;
    SmtpCredentials c;
    c.email = company->gmailEmail.value_or(QString());
    // The store holds what the company form typed; an older installation
    // left the password in the column, which still serves until retyped.
    SecretStore& store = SecretStore::instance();
    const QString secretName = QString::fromLatin1(kPasswordSecret);
    c.password = store.contains(secretName) ? store.read(secretName) : company->emailPassword.value_or(QString());
    c.displayName = company->nameAr.value_or(QString());
    if (c.email.isEmpty() || c.password.isEmpty()) return std::nullopt;
    return c;
}

void LocalEmailService::_logEmail(int attachmentsCount, const QString& subject, const QString& to) {
    try {
        SqlRunner::exec(SqliteService::db(),
                        QStringLiteral("INSERT INTO email_log (to_email, subject, status, attachments_count, user_id, "
                                       "sent_at) VALUES (?, ?, 'sent', ?, ?, ?)"),
                        {to, subject, attachmentsCount, prefs().getString(QStringLiteral("id")), sentAtNow()});
    } catch (const SqlRunner::Error& e) {
        Console::print(QStringLiteral("⚠️ فشل تسجيل الإيميل: ") + e.message());
    }
}

QList<QVariantMap> LocalEmailService::getEmailLog(QString* error) const {
    QSqlQuery q(SqliteService::db());
    if (!q.exec(QStringLiteral("SELECT * FROM email_log ORDER BY sent_at DESC LIMIT 100"))) {
        if (error) *error = q.lastError().text();
        return {};
    }
    return SqlRunner::rows(q);
}

QList<QVariantMap> LocalEmailService::getEmailLogByEmail(const QString& email) const {
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        SqliteService::db(), QStringLiteral("SELECT * FROM email_log WHERE to_email = ? ORDER BY sent_at DESC LIMIT 50"),
        {email});
    if (!q) return {};
    return SqlRunner::rows(*q);
}

void LocalEmailService::sendEmail(const QString& to, const QString& subject, const QString& html,
                                  const QList<EmailAttachment>& attachments, QObject* receiver, Done done) {
    const std::optional<SmtpCredentials> credentials = _getSmtpCredentials();
    if (!credentials) {
        CustomDefaultDialogs::error(
            EmailAttachmentLimit::pick(QStringLiteral("خطأ"), QStringLiteral("Error")),
            EmailAttachmentLimit::pick(QStringLiteral("يرجى ضبط بريد Gmail الشركة وكلمة المرور في معلومات الشركة"),
                                       QStringLiteral("Please configure company Gmail email and password in Company Info")));
        answerOn(receiver, done, false);
        return;
    }
    if (const auto tooLarge = EmailAttachmentLimit::firstTooLarge(attachments)) {
        EmailAttachmentLimit::showTooLarge(attachments.at(*tooLarge));
        answerOn(receiver, done, false);
        return;
    }
    const Server s = server();
    SmtpTransfer::Job job;
    job.host = s.host;
    job.port = s.port;
    job.caPem = s.caPem;
    job.timeoutSeconds = s.timeoutSeconds;
    job.user = credentials->email;
    job.password = credentials->password;
    job.fromAddress = credentials->email;
    job.fromName = credentials->displayName;
    job.to = to;
    job.subject = subject;
    job.html = html;
    job.attachments = attachments;

    const int count = int(attachments.size());
    QPointer<QObject> guard(receiver);
    const bool hadReceiver = receiver != nullptr;
    // Through the worker threads: the program's end waits for a message on
    // its way, and the answer comes only while this service still stands.
    auto result = std::make_shared<SmtpTransfer::Result>();
    WorkerThreads::start([job, result] { *result = SmtpTransfer::send(job); }, this,
                         [=, this] {
                             if (hadReceiver && !guard) {
                                 // The screen is gone; what went out is still logged.
                                 if (result->ok) _logEmail(count, subject, to);
                                 return;
                             }
                             finish(*result, count, subject, to, guard.data(), done);
                         });
}

void LocalEmailService::finish(const SmtpTransfer::Result& result, int attachmentsCount, const QString& subject,
                               const QString& to, QObject* receiver, const Done& done) {
    const bool ok = result.ok;
    if (ok) {
        _logEmail(attachmentsCount, subject, to);
    } else {
        // The library's sentence is English and technical: it goes to the
        // log, the user reads what failed in the interface's language.
        Console::print(QStringLiteral("❌ خطأ في إرسال الإيميل: ") + result.error);
        Console::print(QStringLiteral("Stack: LocalEmailService::sendEmail"));
        ErrorLogService::logError(QStringLiteral("LocalEmailService::sendEmail"), result.error, QString());
        CustomDefaultDialogs::error(EmailAttachmentLimit::pick(QStringLiteral("خطأ في الإرسال"), QStringLiteral("Send Error")),
                                    SmtpTransfer::failureText(result.failure));
    }
    Q_UNUSED(receiver)
    if (done) done(ok);
}
