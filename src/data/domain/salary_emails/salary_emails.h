#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The salary run's e-mails: each employee's notice and the company's report,
// in Arabic and in English, as HTML pages; every stored value is escaped.
namespace SalaryEmails {

QString employeeNotice(const QVariantList& allowances, const QVariantList& deductions, const QVariantMap& employee,
                       const QString& language, const QVariantMap& salary);
QString companyReport(const QString& language, int month, int year, const QVariantList& rows, const QVariantMap& summary);

// One message as it goes out.
struct Message {
    QString to;
    QString subject;
    QString html;
};
// Every message of a run's answer ("email_jobs", "report_rows", "summary",
// "company_email"), in sending order: each employee's pair, then the company's.
QList<Message> messagesOf(const QVariantMap& runResult, int month, int year);

// Sends one message; done(true) once it went out.
using Sender = std::function<void(const Message&, std::function<void(bool)>)>;

// Sends a run's messages one after another through LocalEmailService. With
// no mailbox set up the service's message shows once and nothing is sent.
// done(employees notified).
void sendRun(const QVariantMap& runResult, int month, int year, QObject* receiver, std::function<void(int)> done,
             Sender sender = {});

}  // namespace SalaryEmails
