#include "controller/online_controller/online_sales_cart_controller/online_sale_guard.h"

#include "core/shared/invoice_register_rules.h"

#include "core/class/dialog_presenter.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {

QString guardText(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

bool sameMoney(double a, double b) { return std::fabs(a - b) < 0.005; }

OnlineSaleGuard::Outcome outcomeOf(const OnlineSalesInvoiceData::SaleReply& r) {
    using K = OnlineSalesInvoiceData::SaleReply::Kind;
    OnlineSaleGuard::Outcome o;
    o.kind = r.kind == K::Saved         ? OnlineSaleGuard::Outcome::Kind::Saved
             : r.kind == K::CreditLimit ? OnlineSaleGuard::Outcome::Kind::CreditLimit
             : r.kind == K::Refused     ? OnlineSaleGuard::Outcome::Kind::Refused
                                        : OnlineSaleGuard::Outcome::Kind::NoAnswer;
    o.invoiceId = r.invoiceId;
    o.message = r.message;
    o.httpStatus = r.httpStatus;
    o.body = r.body;
    return o;
}

}  // namespace

std::optional<OnlineSaleGuard::Mark> OnlineSaleGuard::pending() const {
    const QString text = prefs().getString(m_key);
    if (text.isEmpty()) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    if (o.isEmpty()) return std::nullopt;
    Mark m;
    m.at = QDateTime::fromString(o.value(QStringLiteral("at")).toString(), Qt::ISODateWithMs);
    m.branchId = o.value(QStringLiteral("branch_id")).toString();
    m.totalAmount = o.value(QStringLiteral("total_amount")).toDouble();
    m.taxAmount = o.value(QStringLiteral("tax_amount")).toDouble();
    m.finalAmount = o.value(QStringLiteral("final_amount")).toDouble();
    m.paymentMethod = o.value(QStringLiteral("payment_method")).toString();
    m.customerName = o.value(QStringLiteral("customer_name")).toString();
    return m;
}

void OnlineSaleGuard::setPending(const OnlineSaleInput& sale, const QDateTime& at) const {
    const QJsonObject o{{QStringLiteral("at"), at.toString(Qt::ISODateWithMs)},
                        {QStringLiteral("branch_id"), sale.branchId},
                        {QStringLiteral("total_amount"), sale.totalAmount},
                        {QStringLiteral("tax_amount"), sale.taxAmount},
                        {QStringLiteral("final_amount"), sale.finalAmount},
                        {QStringLiteral("payment_method"), sale.paymentMethod},
                        {QStringLiteral("customer_name"), sale.customerName}};
    prefs().setString(m_key, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

void OnlineSaleGuard::clearPending() const { prefs().remove(m_key); }

bool OnlineSaleGuard::matches(const Mark& mark, const OnlineInvoiceRow& row) {
    if (!row.createdAt.isValid() || !mark.at.isValid()) return false;
    if (row.createdAt < mark.at.addSecs(-kClockSlackSeconds)) return false;
    return sameMoney(row.finalAmount, mark.finalAmount) && sameMoney(row.totalAmount, mark.totalAmount) &&
           sameMoney(row.taxAmount, mark.taxAmount) && row.paymentMethod == mark.paymentMethod &&
           row.customerName.trimmed() == mark.customerName.trimmed();
}

void OnlineSaleGuard::submit(const OnlineSaleInput& sale, QObject* receiver, Done done) const {
    if (const std::optional<Mark> mark = pending()) {
        lookUp(*mark, sale, receiver, std::move(done));
        return;
    }
    post(sale, receiver, std::move(done));
}

void OnlineSaleGuard::post(const OnlineSaleInput& sale, QObject* receiver, Done done) const {
    setPending(sale);
    const QString key = m_key;
    m_data->addSalesInvoice(sale, receiver, [key, done](const OnlineSalesInvoiceData::SaleReply& reply) {
        // A refusal means no invoice: the mark goes. An accepted sale keeps
        // it until its caller has emptied the cart (clearPending), so a
        // program stopped in between still finds the sale; silence keeps it.
        using K = OnlineSalesInvoiceData::SaleReply::Kind;
        if (reply.kind == K::Refused || reply.kind == K::CreditLimit) prefs().remove(key);
        if (done) done(outcomeOf(reply));
    });
}

void OnlineSaleGuard::lookUp(const Mark& mark, const OnlineSaleInput& sale, QObject* receiver, Done done) const {
    const QString userType = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
    if (!mark.branchId.isEmpty()) fields.append({QStringLiteral("branch_id"), mark.branchId});
    const OnlineSaleGuard self = *this;
    QPointer<QObject> alive(receiver);
    m_data->getAllInvoices(fields, receiver, [self, mark, sale, receiver, alive, done](const CrudResult& r) {
        CrudListReader::Outcome outcome;
        const QList<OnlineInvoiceRow> rows =
            r.isSuccess() ? OnlineSalesInvoiceData::invoiceRows(r.body, &outcome) : QList<OnlineInvoiceRow>();
        const bool read = r.isSuccess() && outcome.ok &&
                          outcome.envelope.value(QStringLiteral("status")).toString() == QLatin1String("success");
        if (!read) {
            DialogPresenter::Request q;
            q.kind = DialogPresenter::Kind::Confirm;
            q.id = QStringLiteral("sale_retry_unchecked");
            q.title = guardText("قد تكون الفاتورة محفوظة", "The invoice may already be saved");
            q.message = guardText("لم يصل رد الخادم على المحاولة السابقة، وتعذّرت قراءة قائمة الفواتير للتحقق منها. "
                                  "هل تحفظها كبيعة جديدة؟",
                                  "The server did not answer the last attempt, and the invoice list could not be read "
                                  "to check it. Save it as a new sale?");
            q.confirmText = guardText("حفظ كبيعة جديدة", "Save as a new sale");
            q.cancelText = guardText("إلغاء", "Cancel");
            q.answerRequired = true;
            DialogPresenter* presenter = DialogPresenter::get();
            if (!presenter) {
                if (done) done(Outcome{Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
                return;
            }
            presenter->show(q, [self, sale, receiver, alive, done](bool go) {
                if (!alive) return;
                if (go) self.post(sale, receiver, done);
                else if (done) done(Outcome{Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
            });
            return;
        }
        std::optional<OnlineInvoiceRow> found;
        for (OnlineInvoiceRow row : rows)
            if (row.createdAt = InvoiceRegisterRules::readCreatedAt(row.createdAtText); matches(mark, row) && (!found || row.createdAt > found->createdAt)) found = row;
        if (!found) {
            self.post(sale, receiver, done);
            return;
        }
        Console::print(QStringLiteral("🔁 Earlier sale found on the server: ") + found->id);
        DialogPresenter::Request q;
        q.kind = DialogPresenter::Kind::Confirm;
        q.id = QStringLiteral("sale_retry_match");
        q.title = guardText("قد تكون الفاتورة محفوظة", "The invoice may already be saved");
        q.message = guardText("لم يصل رد الخادم على المحاولة السابقة. على الخادم فاتورة بالمبلغ نفسه وطريقة الدفع "
                              "والعميل نفسيهما منذ تلك المحاولة.",
                              "The server did not answer the last attempt. It holds an invoice with the same amounts, "
                              "payment method and customer made since then.");
        q.confirmText = guardText("الفاتورة رقم %1 هي هذه البيعة", "Invoice %1 is this sale").arg(found->id);
        q.cancelText = guardText("حفظ كبيعة جديدة", "Save as a new sale");
        q.answerRequired = true;
        DialogPresenter* presenter = DialogPresenter::get();
        if (!presenter) {
            if (done) done(Outcome{Outcome::Kind::Cancelled, {}, {}, false, 0, {}});
            return;
        }
        const QString id = found->id;
        presenter->show(q, [self, sale, receiver, alive, done, id](bool same) {
            if (!alive) return;
            if (!same) {
                self.post(sale, receiver, done);
                return;
            }
            if (done) done(Outcome{Outcome::Kind::Saved, id, {}, true, 0, {}});
        });
    });
}
