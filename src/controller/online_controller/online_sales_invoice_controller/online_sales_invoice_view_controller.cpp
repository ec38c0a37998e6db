/*
 * Loads one stored sale from the company server into the register and sends changes to its lines
 * back there. A detail reply ends in takeDetailReply, which shows the invoice or reports why it
 * could not, and then signals changed and detailsLoaded. An accepted delete reads the invoice
 * again through that same path, while updates and additions pass their answers to the inherited
 * takeLineChange and takeAddAnswer. Answers to line changes can outlive the register, so their
 * callbacks hold a QPointer and do nothing once it is null.
 */
#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "controller/invoice_register/invoice_register_actions.h"
#include "core/shared/invoice_register_rules.h"

#include <QDebug>
#include <QPointer>

#include <exception>

// The list request is handed over as a member pointer, so the shared register can ask for the list
// without naming this data source's call itself.
OnlineSalesInvoiceViewControllerImp::OnlineSalesInvoiceViewControllerImp(QObject* parent)
    : SalesRegisterOf(QStringLiteral("/onlineSalesInvoiceAdd"), &OnlineSalesInvoiceData::getAllInvoices, parent) {}

OnlineSalesInvoiceViewControllerImp::~OnlineSalesInvoiceViewControllerImp() = default;

// --- loading -----------------------------------------------------------------

QList<OnlineInvoiceRow> OnlineSalesInvoiceViewControllerImp::readRows(const QByteArray& body,
                                                                      CrudListReader::Outcome* outcome,
                                                                      qsizetype* /*unreadable*/) const {
    // The count of unreadable rows is never written here: whatever the caller put in it stays.
    return OnlineSalesInvoiceData::invoiceRows(body, outcome);
}

void OnlineSalesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    OnlineSalesInvoiceData::DetailDone done = latestDetailLoad<OnlineSalesInvoiceData::DetailReply>(
        [this, invoiceId](const OnlineSalesInvoiceData::DetailReply& reply) { takeDetailReply(invoiceId, reply); });
    // A loader that was set takes the request in place of the data source. Both get the same
    // callback, so the reply is handled alike.
    if (m_detailLoader) m_detailLoader(invoiceId, this, std::move(done));
    else data.getInvoiceDetails(invoiceId, this, std::move(done));
}

void OnlineSalesInvoiceViewControllerImp::takeDetailReply(qint64 invoiceId, const OnlineSalesInvoiceData::DetailReply& reply) {
    try {
        // The checks run from the outside in: the HTTP code, then the server's status and data,
        // then whether the invoice could be read. The first two failures are only logged, the
        // third also opens a dialog, and none of them replaces the invoice shown.
        if (reply.httpStatus != 200) {
            qDebug().noquote() << QStringLiteral("HTTP Error: ") + QString::number(reply.httpStatus) + QLatin1Char(' ') + reply.error;
        } else if (!CrudOutcome::meansSuccess(reply.status) || !reply.hasData()) {
            qDebug().noquote() << QStringLiteral("API Error: ") + (reply.error.isEmpty() ? reply.message : reply.error);
        } else if (!reply.invoice) {
            qDebug().noquote() << QStringLiteral("Exception in loadInvoiceDetails: ") + reply.refusal;
            // The register keeps the invoice it showed: the user is told why it did not move.
            CustomDefaultDialogs::error(txt("105"),
                                        translateDatabase("تعذّرت قراءة الفاتورة رقم %1 كما أرسلها الخادم، فلا يمكن عرضها.",
                                                          "Invoice %1 could not be read as the server sent it, so it "
                                                          "cannot be shown.")
                                            .arg(invoiceId));
        } else {
            showRead(*reply.invoice, invoiceId, currentIndex);
            // The lines that were read show; the user is told that some are missing.
            if (reply.invoice->unreadableDetails > 0)
                CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"), txt("7502").arg(reply.invoice->unreadableDetails));
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Exception in loadInvoiceDetails: ") + QString::fromUtf8(e.what());
    }
    // Reached after success, after each failure above and after a caught exception, so a listener
    // waiting for detailsLoaded also hears of a load that failed.
    Q_EMIT changed();
    Q_EMIT detailsLoaded();
}

void OnlineSalesInvoiceViewControllerImp::takeParty(OnlineInvoiceRow& row, const SalesInvoiceModel& invoice) const {
    // A name or number missing from the invoice clears the row's old text instead of leaving it to
    // stand beside new data.
    row.customerName = invoice.customerName.value_or(QString());
    row.deliveryNumber = invoice.deliveryNumber.value_or(QString());
}

// --- line changes ------------------------------------------------------------

void OnlineSalesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    if (prefs().getString(QStringLiteral("id")).isEmpty()) return;  // nobody signed in: nothing is sent
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    data.deleteInvoiceDetail(lineId, this, [self](const CrudResult& r) {
        if (!self) return;
        const QString status = CrudOutcome::word(r);
        if (CrudOutcome::meansSuccess(status)) {
            // The id may come as a JSON number or as text: 57 and "57" both give 57. Only
            // toLongLong reports through ok, so a number sets it by hand. A missing id, "abc" or 0
            // falls through to reloadCurrent.
            const QJsonValue id = r.data.value(QStringLiteral("invoice_id"));
            bool ok = false;
            qint64 invoiceId = id.isDouble() ? qint64(JsonRead::safeDouble(id.toVariant())) : id.toString().toLongLong(&ok);
            if (id.isDouble()) ok = true;
            if (ok && invoiceId > 0) self->loadInvoiceDetails(invoiceId);
            else self->reloadCurrent();
            CustomDefaultDialogs::warning(txt("127"), txt("265"));
        } else {
            // The server's own message is used only with the status "error"; another failing
            // status, or an empty message, gets the general text 266.
            const QString message = status == QLatin1String("error") ? r.data.value(QStringLiteral("message")).toString()
                                                                      : QString();
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("266") : message);
        }
        // Sent for a success and a failure alike. The two early returns at the top send no request
        // and do not emit it.
        Q_EMIT self->lineAnswered();
    });
}

void OnlineSalesInvoiceViewControllerImp::sendLineUpdate(qint64 lineId, double quantity, double unitPrice) {
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    data.updateInvoiceDetail(lineId, quantity, unitPrice, this, [self](const CrudResult& r) {
        if (self) self->takeLineChange(r);
    });
}

void OnlineSalesInvoiceViewControllerImp::sendNewLine(const QVariantList& addons, qint64 invoiceId, qint64 itemId,
                                                      const QString& itemName, const QString& unit, double addonsTotal,
                                                      double quantity, double lineTotal, double unitPrice) {
    // NewLine is filled by position, in another order than the parameters: quantity and unitPrice
    // come before addonsTotal and lineTotal. All four are doubles, so a swap would compile
    // unnoticed.
    OnlineSalesInvoiceData::NewLine line{invoiceId, itemId, itemName, quantity, unitPrice, addonsTotal, lineTotal, unit, addons};
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    // The id is captured so that the answer is matched to the invoice the line was sent for, even
    // if another one is shown by then.
    data.addInvoiceItem(line, this, [self, invoiceId](const CrudResult& r) {
        if (self) self->takeAddAnswer(invoiceId, r);
    });
}
