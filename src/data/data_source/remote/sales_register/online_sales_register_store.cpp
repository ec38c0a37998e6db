/*
 * Answers a sales register from the server: its invoice list, one invoice's details, line changes,
 * and what its printed copies need. A successful load keeps its rows in m_rows, and byNumber and
 * filtered search those rows without a new request. prepare fills m_company, which paperHead and
 * reprint need before they can answer with anything but a refusal. The callbacks of prepare and
 * load capture this and write to those members, so the store must still exist when they run.
 */
#include "data/data_source/remote/sales_register/online_sales_register_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/sales_invoice_data/register_list_answer.h"

#include <QDebug>

#include <exception>

// Replies done even when the company record could not be loaded, so a failure here does not block
// the register. A record from an earlier call then stays in m_company.
void OnlineSalesRegisterStore::prepare(StoreReply<> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [this, reply](const std::optional<CompanyInfoModel>& info,
                                                                       const QString& error) {
        if (info) m_company = info;
        else qDebug().noquote() << QStringLiteral("Company information not loaded: ") + error;
        reply(StoreAnswer<>::done());
    });
}

Crud::FormFields OnlineSalesRegisterStore::listFields(const std::optional<QString>& branch) {
    return RegisterListAnswer::requestFields(branch);
}

void OnlineSalesRegisterStore::load(const std::optional<QString>& branch, StoreReply<SalesRegisterList> reply) {
    const auto take = [this, reply](const CrudResult& r) { reply(takeListReply(r)); };
    // When m_listSource is set it takes the request in place of m_data, with the same fields and
    // callback.
    if (m_listSource) m_listSource(listFields(branch), reply.receiver(), take);
    else m_data.getAllInvoices(listFields(branch), reply.receiver(), take);
}

SalesRegisterList OnlineSalesRegisterStore::held(QList<OnlineInvoiceRow> rows) const {
    QList<SalesRegisterRow> out;
    out.reserve(rows.size());
    // rows may still share its data with m_rows, as Qt lists copy on write; looping over it as
    // const avoids a needless deep copy.
    for (const OnlineInvoiceRow& row : std::as_const(rows)) out.append(row.registerRow());
    SalesRegisterList list;
    list.setRows(std::move(out), [](const SalesRegisterRow& r) { return r.id; });
    return list;
}

// Decides what happens to the held rows. An empty answer clears them, so later searches find
// nothing of the old list. An unreachable one leaves them alone: after a dropped connection,
// byNumber and filtered still search the last list that loaded.
StoreAnswer<SalesRegisterList> OnlineSalesRegisterStore::takeListReply(const CrudResult& r) {
    const auto rows = [](QByteArrayView body, CrudListReader::Outcome* outcome, qsizetype* unreadable) {
        return OnlineSalesInvoiceData::invoiceRows(body, outcome, QLatin1StringView("customer_name"), unreadable);
    };
    StoreAnswer<QList<OnlineInvoiceRow>> read = RegisterListAnswer::read(r, rows, kReplyReading);
    if (read.outcome == StoreOutcome::empty) m_rows.clear();
    if (!read.ok()) return read.as(SalesRegisterList());
    m_rows = std::move(read.value);
    return StoreAnswer<SalesRegisterList>::done(held(m_rows));
}

SalesRegisterList OnlineSalesRegisterStore::byNumber(const QString& text) const {
    // Matches on the numeric id, which is 0 for a row whose id is no number.
    return held(InvoiceRegisterRules::byNumber(m_rows, text, [](const OnlineInvoiceRow& r) { return r.number; }));
}

SalesRegisterList OnlineSalesRegisterStore::filtered(const InvoiceRegisterRules::Filters& f) const {
    // passing sorts by highest number first, whereas load shows the rows in the server's order.
    return held(OnlineSalesInvoiceData::passing(m_rows, f));
}

// The order of the checks matters. hasData() is also true for a record the invoice's rules refuse,
// so a reply past the second check holds either an invoice or a refusal text. The third check
// takes the refusals, which leaves the last branch free to dereference r.invoice.
void OnlineSalesRegisterStore::invoice(qint64 invoiceId, StoreReply<SalesInvoiceRead> reply) {
    using Answer = StoreAnswer<SalesInvoiceRead>;
    OnlineSalesInvoiceData::DetailDone done = [reply, invoiceId](const OnlineSalesInvoiceData::DetailReply& r) {
        if (r.httpStatus != 200) {
            qDebug().noquote() << QStringLiteral("HTTP Error: ") + QString::number(r.httpStatus) + QLatin1Char(' ') + r.error;
            reply(Answer::unreachable());
        } else if (!CrudOutcome::meansSuccess(r.status) || !r.hasData()) {
            qDebug().noquote() << QStringLiteral("API Error: ") + (r.error.isEmpty() ? r.message : r.error);
            reply(Answer::unreachable());
        } else if (!r.invoice) {
            qDebug().noquote() << QStringLiteral("Exception in loadInvoiceDetails: ") + r.refusal;
            // The register keeps the invoice it showed: the user is told why it did not move.
            reply(Answer::refused(translateDatabase("تعذّرت قراءة الفاتورة رقم %1 كما أرسلها الخادم، فلا يمكن عرضها.",
                                                    "Invoice %1 could not be read as the server sent it, so it "
                                                    "cannot be shown.")
                                      .arg(invoiceId)));
        } else {
            reply(Answer::done({*r.invoice, {}}));
        }
    };
    if (m_detailLoader) m_detailLoader(invoiceId, reply.receiver(), std::move(done));
    else m_data.getInvoiceDetails(invoiceId, reply.receiver(), std::move(done));
}

void OnlineSalesRegisterStore::removeLine(qint64 lineId, StoreReply<std::optional<qint64>> reply) {
    using Answer = StoreAnswer<std::optional<qint64>>;
    // Nobody signed in: nothing is sent.
    if (prefs().getString(QStringLiteral("id")).isEmpty()) return reply(Answer::empty());
    m_data.deleteInvoiceDetail(lineId, reply.receiver(), [reply](const CrudResult& r) {
        const QString status = CrudOutcome::word(r);
        if (!CrudOutcome::meansSuccess(status)) {
            // The server's own message is passed on only with the status "error"; any other
            // failure, or an error without a message, falls back to the translated text.
            const QString message = status == QLatin1String("error") ? r.data.value(QStringLiteral("message")).toString()
                                                                      : QString();
            return reply(Answer::refused(message.isEmpty() ? txt("266") : message));
        }
        // The invoice the server names, read again; none: the shown one.
        const QJsonValue id = r.data.value(QStringLiteral("invoice_id"));
        // The id may come as a JSON number or as text: 57 and "57" both give 57. Text such as
        // "abc", a missing id, and 0 or less all end as nullopt.
        bool ok = false;
        const qint64 invoiceId =
            id.isDouble() ? qint64(JsonRead::safeDouble(id.toVariant())) : id.toString().toLongLong(&ok);
        // Only toLongLong sets ok, so a numeric id has to set it here or it would be dropped
        // below.
        if (id.isDouble()) ok = true;
        reply(Answer::done(ok && invoiceId > 0 ? std::optional<qint64>(invoiceId) : std::nullopt));
    });
}

void OnlineSalesRegisterStore::updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) {
    m_data.updateInvoiceDetail(lineId, quantity, unitPrice, reply.receiver(), [reply](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
        // The line keeps what the server holds: its message says why.
        reply(StoreAnswer<>::refused(r.isSuccess() ? r.data.value(QStringLiteral("message")).toString() : QString()));
    });
}

void OnlineSalesRegisterStore::addLine(const SalesRegisterNewLine& l, StoreReply<> reply) {
    // Filled by position, so the order must follow NewLine's fields. Quantity, unit price, add-ons
    // total and line total are all doubles: swapping two of them would still compile and send
    // wrong amounts.
    const OnlineSalesInvoiceData::NewLine line{l.invoiceId,   l.itemId,    l.itemName, l.quantity, l.unitPrice,
                                               l.addonsTotal, l.lineTotal, l.unit,     l.addons};
    m_data.addInvoiceItem(line, reply.receiver(), [reply](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
        // Sent, but no readable answer: the line may be there already.
        if (r.status == StatusRequest::serverException) return reply(StoreAnswer<>::unsure({}));
        // Any other failure counts as refused, with no text from the server.
        reply(StoreAnswer<>::refused({}));
    });
}

// Calls next at once with a null image when there is no company or logo name, otherwise after the
// download. Bytes that do not decode also give a null image, so a missing logo does not stop a
// printout.
void OnlineSalesRegisterStore::withLogo(QObject* receiver, std::function<void(const QImage&)> next) const {
    const QString name = m_company ? m_company->logo.value_or(QString()) : QString();
    if (name.isEmpty()) return next(QImage());
    CompanyInfoRemote::loadLogo(name, receiver, [next](const QByteArray& bytes, const QString& error) {
        if (!error.isEmpty()) qDebug().noquote() << QStringLiteral("Error loading logo: ") + error;
        next(QImage::fromData(bytes));
    });
}

void OnlineSalesRegisterStore::paperHead(StoreReply<SalesRegisterPaperHead> reply) {
    if (!m_company) return reply(StoreAnswer<SalesRegisterPaperHead>::refused(QStringLiteral("no company record loaded")));
    // Copied because the logo may arrive later, when prepare could already have replaced
    // m_company.
    const CompanyInfoModel company = *m_company;
    withLogo(reply.receiver(), [reply, company](const QImage& logo) {
        reply(StoreAnswer<SalesRegisterPaperHead>::done({company.paperName(), company.address.value_or(QString()),
                                                         company.phone.value_or(QString()),
                                                         company.returnDate.value_or(QString()), logo}));
    });
}

void OnlineSalesRegisterStore::reprint(const SalesInvoiceModel& shown, const QDateTime& now,
                                       StoreReply<SalesInvoiceReprint> reply) {
    using Answer = StoreAnswer<SalesInvoiceReprint>;
    if (!m_company) return reply(Answer::refused(QStringLiteral("no company record loaded")));
    // A copy without some of its lines would be a wrong invoice on paper.
    if (shown.unreadableDetails > 0) return reply(Answer::refused(txt("7502").arg(shown.unreadableDetails)));
    const CompanyInfoModel company = *m_company;
    withLogo(reply.receiver(), [reply, shown, company, now](const QImage& logo) {
        // Rebuilding the sale from the stored invoice may throw; the exception becomes a refusal
        // with its text instead of escaping into the download's callback.
        try {
            // The sale the server keeps; the invoice's own time, so every
            // reprint carries the same code.
            SavedSale sale = SavedSale::fromStoredInvoice(shown.toJson());
            const QDateTime created = InvoiceRegisterRules::readCreatedAt(sale.createdAt);
            // now is used only when the stored time cannot be read; in that case two reprints can
            // carry different times.
            sale.createdAt = (created.isValid() ? created : now).toString(Qt::ISODateWithMs);
            reply(Answer::done({std::move(sale), company, logo}));
        } catch (const std::exception& e) {
            reply(Answer::refused(QString::fromUtf8(e.what())));
        }
    });
}
