/*
 * Builds the salary mails of one payroll run as HTML and sends them one after another.
 * messagesOf() turns the run's map into a flat list: an Arabic and an English notice for each
 * employee, then the two company reports when there is a company address. sendRun() walks that
 * list and counts the employees reached by position alone, so the order and the pairing made in
 * messagesOf() are a contract between the two. Both mail builders hand their content to page(),
 * which adds the styles and the outer frame.
 */
#include "data/domain/salary_emails/salary_emails.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "data/services/email/local_email_service.h"
#include "core/functions/json_read.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>

#include <memory>
#include "core/constant/kit_palette.h"

namespace SalaryEmails {

namespace {

// Stored text goes into HTML, so it is escaped here; a "<" in a name would otherwise be read as
// markup. Null becomes empty text.
QString esc(const QVariant& v) { return JsonRead::isNull(v) ? QString() : JsonRead::textOf(v).toHtmlEscaped(); }
QString money(const QVariant& v) { return Money::text(JsonRead::safeDouble(v)); }

// The English text falls back to the Arabic one when it is null, but Arabic has no fallback to
// English. The result is already escaped and must not be escaped again.
QString pick(const QVariantMap& m, bool ar, const char* arKey, const char* enKey) {
    const QVariant a = m.value(QString::fromLatin1(arKey));
    const QVariant e = m.value(QString::fromLatin1(enKey));
    if (ar || JsonRead::isNull(e)) return esc(a);
    return esc(e);
}

// Wraps the body in the document and opens and closes the card around it, so the body must close
// each div it opens. The direction and alignment follow the language.
QString page(bool ar, const QString& body) {
    const QString dir = ar ? QStringLiteral("rtl") : QStringLiteral("ltr");
    const QString align = ar ? QStringLiteral("right") : QStringLiteral("left");
    // The body is joined on after arg() has run, so a "%1" inside a name or a reason stays as
    // written. The fourth placeholder names the side of the coloured bar on a deduction box: right
    // in Arabic, left in English.
    return (QStringLiteral("<!DOCTYPE html><html dir=\"%1\" lang=\"%2\"><head><meta charset=\"UTF-8\">"
                          "<style>body{font-family:Arial,sans-serif;background:") + KitPalette::css(KitPalette::pageWash) + QStringLiteral(";margin:0;padding:20px;text-align:%3}"
                          ".card{max-width:680px;margin:0 auto;background:") + KitPalette::css(KitPalette::white) + QStringLiteral(";border-radius:10px;overflow:hidden}"
                          ".head{background:") + KitPalette::css(KitPalette::navy) + QStringLiteral(";color:") + KitPalette::css(KitPalette::white) + QStringLiteral(";padding:18px}.body{padding:18px}"
                          ".foot{background:") + KitPalette::css(KitPalette::readOnlyFill) + QStringLiteral(";color:") + KitPalette::css(KitPalette::grey) + QStringLiteral(";font-size:12px;padding:12px;text-align:center}"
                          ".plus{color:") + KitPalette::css(KitPalette::green) + QStringLiteral("}.minus{color:") + KitPalette::css(KitPalette::red) + QStringLiteral("}.box{border-%4:4px solid ") + KitPalette::css(KitPalette::red) + QStringLiteral(";background:") + KitPalette::css(KitPalette::redWash) + QStringLiteral(";"
                          "padding:8px;margin:6px 0}.total{font-size:24px;font-weight:bold}"
                          "table{width:100%;border-collapse:collapse}td,th{border:1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral(";padding:6px}</style>"
                          "</head><body><div class=\"card\">"))
               .arg(dir, ar ? QStringLiteral("ar") : QStringLiteral("en"), align, align) +
           body + QStringLiteral("</div></body></html>");
}

}  // namespace

// Any language other than "ar" gives the English notice. The figures are printed as the salary map
// holds them; nothing is added up or checked against the detail lists.
QString employeeNotice(const QVariantList& allowances, const QVariantList& deductions, const QVariantMap& employee,
                       const QString& language, const QVariantMap& salary) {
    const bool ar = language == QLatin1String("ar");
    auto t = [ar](const char* a, const char* e) { return ar ? QString::fromUtf8(a) : QString::fromUtf8(e); };
    const QString cur = ar ? QStringLiteral(" ") : QStringLiteral(" SAR");
    // Month 3 of 2025 reads "3/2025"; a missing month or year would read as 0.
    const QString period = QString::number(salary.value("salary_month").toInt()) + QLatin1Char('/') +
                           QString::number(salary.value("salary_year").toInt());
    QString b;
    b += QStringLiteral("<div class=\"head\"><h2>") + t("🔔 إشعار صرف الراتب", "🔔 Salary Payment Notification") +
         QStringLiteral("</h2><div>") + t("الشهر", "Month") + QStringLiteral(": ") + period + QStringLiteral("</div></div>");
    b += QStringLiteral("<div class=\"body\"><p>") + t("مرحباً", "Hello") + QStringLiteral(" <b>") +
         pick(employee, ar, "name_ar", "name_en") + QStringLiteral("</b>,</p><p>") +
         t("نود إبلاغك بأنه تم تنزيل راتبك لشهر", "We are pleased to inform you that your salary for the month of") +
         QStringLiteral(" <b>") + period + QStringLiteral("</b>.</p>");
    b += QStringLiteral("<h3>") + t("📊 تفاصيل الراتب", "📊 Salary Details") + QStringLiteral("</h3>");
    // Puts the label and value in as they are, so callers pass values already escaped or
    // formatted. A class name adds the colour.
    auto line = [&](const QString& label, const QString& value, const QString& cls = QString()) {
        b += QStringLiteral("<div>") + label + QStringLiteral(": ") +
             (cls.isEmpty() ? value : QStringLiteral("<span class=\"%1\">%2</span>").arg(cls, value)) + QStringLiteral("</div>");
    };
    line(t("الرمز الوظيفي", "Employee Code"), esc(employee.value("employee_code")));
    line(t("القسم", "Department"), pick(employee, ar, "department_name", "department_name_en"));
    line(t("الوظيفة", "Position"), pick(employee, ar, "position_name", "position_name_en"));
    line(t("الراتب الأساسي", "Basic Salary"), money(salary.value("basic_salary")) + cur);
    // The sign is written here, in front of the amount, so allowances and deductions are both
    // expected as positive numbers.
    line(t("البدلات", "Allowances"), QStringLiteral("+") + money(salary.value("allowances")) + cur, QStringLiteral("plus"));
    line(t("الخصومات", "Deductions"), QStringLiteral("-") + money(salary.value("deductions")) + cur, QStringLiteral("minus"));
    // Just the fixed allowances are listed one by one, so the details can add up to less than the
    // allowances total above them.
    QVariantList fixed;
    for (const QVariant& a : allowances)
        if (a.toMap().value("allowance_type").toString() == QLatin1String("fixed")) fixed.append(a);
    if (!fixed.isEmpty()) {
        b += QStringLiteral("<h4>") + t("📈 تفاصيل البدلات الثابتة", "📈 Fixed Allowance Details") + QStringLiteral("</h4>");
        for (const QVariant& v : fixed) {
            const QVariantMap a = v.toMap();
            // Unlike pick(), a missing name does not fall back to the other language but to a
            // general word for an allowance.
            const QVariant name = a.value(ar ? "allowance_name_ar" : "allowance_name_en");
            line(JsonRead::isNull(name) ? t("بدل", "Allowance") : esc(name),
                 QStringLiteral("+") + money(a.value("allowance_amount")) + cur, QStringLiteral("plus"));
        }
    }
    if (!deductions.isEmpty()) {
        b += QStringLiteral("<h4>") + t("📉 تفاصيل الخصومات", "📉 Deduction Details") + QStringLiteral("</h4>");
        for (const QVariant& v : deductions) {
            const QVariantMap d = v.toMap();
            const QVariant name = d.value(ar ? "deduction_name_ar" : "deduction_name_en");
            // The box div opened here is closed after the optional reason, so both stand within
            // the same coloured bar.
            b += QStringLiteral("<div class=\"box\"><div>") + (JsonRead::isNull(name) ? t("خصم", "Deduction") : esc(name)) +
                 QStringLiteral(" <span class=\"minus\">-") + money(d.value("deduction_amount")) + cur +
                 QStringLiteral("</span></div>");
            const QVariant reason = d.value("deduction_reason");
            if (!JsonRead::isNull(reason))
                b += (QStringLiteral("<div style=\"color:") + KitPalette::css(KitPalette::grey) + QStringLiteral(";font-size:12px\">")) + t("السبب", "Reason") +
                     QStringLiteral(": ") + esc(reason) + QStringLiteral("</div>");
            b += QStringLiteral("</div>");
        }
    }
    // The stored net salary is shown, not basic plus allowances less deductions worked out again.
    b += QStringLiteral("<div><div>") + t("صافي الراتب", "Net Salary") + QStringLiteral("</div><div class=\"total\">") +
         money(salary.value("net_salary")) + cur + QStringLiteral("</div></div>");
    b += QStringLiteral("<p>") + t("✅ سيتم صرف الراتب خلال الأيام القادمة", "✅ Your salary will be paid in the coming days") +
         QStringLiteral("<br>") + t("📧 للاستفسار، يرجى التواصل مع قسم الموارد البشرية", "📧 For inquiries, please contact the HR department") +
         QStringLiteral("</p></div>");
    b += QStringLiteral("<div class=\"foot\">") + t("هذه رسالة تلقائية، يرجى عدم الرد عليها", "This is an automated message, please do not reply") +
         QStringLiteral("<br>\u00A9 ") + QString::number(AppClock::today().year()) + QLatin1Char(' ') +
         t("جميع الحقوق محفوظة", "All rights reserved") + QStringLiteral("</div>");
    return page(ar, b);
}

// A table with one row for each employee, between headline figures and a totals row. Both of these
// come from summary and are not summed from rows, so the two arguments must describe the same run.
QString companyReport(const QString& language, int month, int year, const QVariantList& rows, const QVariantMap& summary) {
    const bool ar = language == QLatin1String("ar");
    auto t = [ar](const char* a, const char* e) { return ar ? QString::fromUtf8(a) : QString::fromUtf8(e); };
    const QString align = ar ? QStringLiteral("right") : QStringLiteral("left");
    QString b;
    b += QStringLiteral("<div class=\"head\"><h1>") + t("📊 تقرير رواتب الموظفين", "📊 Employee Salary Report") +
         QStringLiteral("</h1><h2>") + t("الشهر", "Month") + QStringLiteral(": ") + QString::number(month) +
         QStringLiteral(" / ") + t("السنة", "Year") + QStringLiteral(": ") + QString::number(year) +
         QStringLiteral("</h2></div><div class=\"body\">");
    auto figure = [&](const QString& value, const QString& label) {
        b += QStringLiteral("<td style=\"text-align:center\"><div class=\"total\">") + value + QStringLiteral("</div><div>") +
             label + QStringLiteral("</div></td>");
    };
    b += QStringLiteral("<table><tr>");
    figure(QString::number(summary.value("employee_count").toInt()), t("عدد الموظفين", "Number of Employees"));
    figure(money(summary.value("total_salaries")), t("إجمالي الرواتب", "Total Salaries"));
    figure(money(summary.value("average_salary")), t("متوسط الراتب", "Average Salary"));
    b += QStringLiteral("</tr></table><h3>") + t("📋 تفاصيل الرواتب", "📋 Salary Details") + QStringLiteral("</h3><table><tr>");
    // Seven headings, in the order of the cells below; a column added here needs its cell in the
    // rows and in the totals row too.
    for (const QString& h : {t("الرمز", "Code"), t("الاسم", "Name"), t("القسم", "Department"), t("الأساسي", "Basic"),
                             t("البدلات", "Allowances"), t("الخصومات", "Deductions"), t("الصافي", "Net")})
        b += QStringLiteral("<th style=\"text-align:%1\">%2</th>").arg(align, h);
    b += QStringLiteral("</tr>");
    for (const QVariant& v : rows) {
        const QVariantMap r = v.toMap();
        // The values go in through one arg() call, which replaces all placeholders in a single
        // pass, so a "%5" inside a name is not filled with the next value.
        b += QStringLiteral("<tr><td style=\"text-align:%1\">%2</td><td style=\"text-align:%1\">%3</td>"
                            "<td style=\"text-align:%1\">%4</td><td style=\"text-align:center\">%5</td>"
                            "<td style=\"text-align:center\" class=\"plus\">+%6</td>"
                            "<td style=\"text-align:center\" class=\"minus\">-%7</td>"
                            "<td style=\"text-align:center\"><b>%8</b></td></tr>")
                 .arg(align, esc(r.value("employee_code")), pick(r, ar, "employee_name", "employee_name_en"),
                      pick(r, ar, "department_name", "department_name_en"), money(r.value("basic_salary")),
                      money(r.value("allowances")), money(r.value("deductions")), money(r.value("net_salary")));
    }
    // The label spans the code, name and department columns, which leaves the four amounts under
    // their own headings.
    b += QStringLiteral("<tr style=\"font-weight:bold\"><td colspan=\"3\">%1</td><td style=\"text-align:center\">%2</td>"
                        "<td style=\"text-align:center\" class=\"plus\">+%3</td>"
                        "<td style=\"text-align:center\" class=\"minus\">-%4</td><td style=\"text-align:center\">%5</td></tr></table>")
             .arg(t("الإجمالي", "Total"), money(summary.value("total_basic")), money(summary.value("total_allowances")),
                  money(summary.value("total_deductions")), money(summary.value("total_salaries")));
    // The clock is read on each call, so the Arabic and the English report of one run can differ
    // by a second.
    b += QStringLiteral("</div><div class=\"foot\">") + t("تم إنشاء هذا التقرير تلقائياً في", "This report was automatically created on") +
         QLatin1Char(' ') + AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("</div>");
    return page(ar, b);
}

// The employees' messages come first, two for each job, and the company's last: three jobs fill
// places 0 to 5, and the reports take 6 and 7. sendRun() relies on this order.
QList<Message> messagesOf(const QVariantMap& run, int month, int year) {
    QList<Message> out;
    const QString period = QString::number(month) + QLatin1Char('/') + QString::number(year);
    for (const QVariant& v : run.value(QStringLiteral("email_jobs")).toList()) {
        const QVariantMap job = v.toMap();
        const QVariantMap employee = job.value("employee").toMap();
        // A job without an address still gets its two messages; skipping it would shift the pairs
        // that follow.
        const QString to = employee.value("email").toString();
        const QVariantList allowances = job.value("allowancesDetails").toList();
        const QVariantList deductions = job.value("deductionsDetails").toList();
        const QVariantMap salary = job.value("salary").toMap();
        out.append({to, QStringLiteral("إشعار صرف الراتب - ") + period,
                    employeeNotice(allowances, deductions, employee, QStringLiteral("ar"), salary)});
        out.append({to, QStringLiteral("Salary Payment Notification - ") + period,
                    employeeNotice(allowances, deductions, employee, QStringLiteral("en"), salary)});
    }
    const QString company = run.value(QStringLiteral("company_email")).toString();
    // No company address means no reports, and the employees' notices go out all the same.
    if (!company.isEmpty()) {
        const QVariantList rows = run.value(QStringLiteral("report_rows")).toList();
        const QVariantMap summary = run.value(QStringLiteral("summary")).toMap();
        out.append({company, QStringLiteral("تقرير رواتب الموظفين - ") + period,
                    companyReport(QStringLiteral("ar"), month, year, rows, summary)});
        out.append({company, QStringLiteral("Employee Salary Report - ") + period,
                    companyReport(QStringLiteral("en"), month, year, rows, summary)});
    }
    return out;
}

// Sends the messages strictly one at a time and calls done once at the end with the number of
// employees reached, not of messages sent. done is called without a test, so it must not be empty.
// A caller can pass its own sender in place of the mail service.
void sendRun(const QVariantMap& run, int month, int year, QObject* receiver, std::function<void(int)> done,
             Sender sender) {
    const QList<Message> messages = messagesOf(run, month, year);
    // The places below this number belong to employees: three jobs give 6, so places 6 and 7 are
    // not counted.
    const int employeeMessages = int(run.value(QStringLiteral("email_jobs")).toList().size()) * 2;
    if (!sender) {
        // The receiver can be destroyed while the run is still going; the guarded pointer then
        // turns null instead of dangling in later sends.
        QPointer<QObject> r(receiver);
        sender = [r](const Message& m, std::function<void(bool)> sent) {
            LocalEmailService::instance()->sendEmail(m.to, m.subject, m.html, {}, r, std::move(sent));
        };
    }
    // done runs here before sendRun returns. The early exit also guarantees that first() below has
    // a message to take.
    if (messages.isEmpty()) {
        done(0);
        return;
    }
    // With no mailbox every send would fail with the same message: one send
    // shows it, and the rest are not tried.
    const bool mailbox = LocalEmailService::instance()->_getSmtpCredentials().has_value();
    // Held by a shared pointer, because the callbacks go on using it after sendRun has returned.
    struct State {
        QList<Message> messages;
        int at = 0;
        int notified = 0;
        bool pairSent = false;
    };
    auto state = std::make_shared<State>();
    // With one message left, place 1 is never reached, so a run without a mailbox reports 0
    // employees.
    state->messages = mailbox ? messages : QList<Message>{messages.first()};
    // The function holds a pointer to itself so that each reply can start the next send. Clearing
    // it after the last message breaks that cycle, which would otherwise keep it and the state
    // alive.
    auto step = std::make_shared<std::function<void()>>();
    *step = [state, step, done, sender, employeeMessages]() {
        if (state->at >= state->messages.size()) {
            done(state->notified);
            *step = nullptr;
            return;
        }
        // The place moves on before the send: a sender that answers at once starts the next step
        // inside this call, and would otherwise send the same message again.
        const int index = state->at++;
        sender(state->messages[index], [state, step, index, employeeMessages](bool ok) {
            if (index < employeeMessages) {
                // An even place starts a new employee, so the result of the one before is
                // forgotten.
                if (index % 2 == 0) state->pairSent = false;
                if (ok) state->pairSent = true;
                // Counted after the second message of a pair, and once if either got through:
                // Arabic failed and English sent adds 1, both sent adds 1, both failed adds 0.
                if (index % 2 == 1 && state->pairSent) ++state->notified;
            }
            // A failed send does not stop the run. The test covers a reply that comes after the
            // function was cleared.
            if (*step) (*step)();
        });
    };
    (*step)();
}

}  // namespace SalaryEmails
