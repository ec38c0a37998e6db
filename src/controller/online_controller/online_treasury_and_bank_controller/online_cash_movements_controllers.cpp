/*
 * Loads the movements of one cash box or bank from the company server and turns them into a
 * printable statement. onInit takes the record from the navigator's arguments, then starts the
 * company info and the movements as two independent requests. getData numbers its load, parses the
 * reply with readReply and replaces rows and totals when the number is still the newest. The
 * statement methods work later on those loaded rows and on m_company, which stays unset until the
 * company's record has arrived.
 */
#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_movements_controllers.h"

#include "core/class/crud_outcome.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "core/functions/json_read.h"
#include "documents/treasury/cash_statement_print.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QPointer>

namespace {

// A field as the row keeps it: numbers as numbers, text as text, null as none.
QVariant movementValue(const CrudListReader::Row& row, QLatin1StringView key, int* hint) {
    const CrudListReader::Row::Field* f = row.find(key, hint);
    // A missing field ends like a null one, as an invalid QVariant, which isNumber accepts.
    if (!f || f->kind == 'z') return {};
    if (f->kind == 'n') return row.value(key);
    // Text is kept even where a number is expected, so statementError can later show the value
    // that could not be read.
    return row.textOrNull(key, nullptr, false).value_or(QString());
}

bool isNumber(const QVariant& v) {
    if (v.isNull()) return true;  // an absent amount prints as 0
    return JsonRead::safeDoubleOrNull(v).has_value();
}

// "yyyy-MM-dd HH:mm:ss", the ISO form, or a bare day.
bool isDateTime(const QString& t) {
    // One matching form is enough. A day that does not exist, such as 2024-02-30, fails all three.
    if (QDateTime::fromString(t, Qt::ISODateWithMs).isValid()) return true;
    if (QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid()) return true;
    return QDate::fromString(t, Qt::ISODate).isValid();
}

}  // namespace

OnlineCashMovementsController::OnlineCashMovementsController(CashKind kind, QObject* parent)
    : CashMovementsController(kind, parent), m_treasuryData(Crud::get()), m_bankData(Crud::get()) {}

void OnlineCashMovementsController::onInit() {
    Navigator* nav = Navigator::get();
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    // The record comes first because the request of getData takes its id from it. Without a
    // navigator the map is empty, and so is the record passed on.
    setRecord(args.value(kind() == CashKind::Treasury ? QStringLiteral("treasuryModel") : QStringLiteral("bankModel")).toMap());
    loadCompanyInfo();
    getData();
}

OnlineCashMovementsController::Reply OnlineCashMovementsController::readReply(QByteArrayView body) {
    Reply out;
    // One position hint per column, kept from row to row. Each slot has to stay with its own key
    // when a column is added or moved.
    int hints[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    const auto text = [](const CrudListReader::Row& row, QLatin1StringView key, int* hint) {
        return row.textOrNull(key, hint).value_or(QString());
    };
    const CrudListReader::Outcome o = CrudListReader::read(body, [&](const CrudListReader::Row& row) {
        out.rows.append(movementValue(row, QLatin1StringView("id"), &hints[0]),
                        text(row, QLatin1StringView("transaction_type"), &hints[1]),
                        movementValue(row, QLatin1StringView("amount"), &hints[2]),
                        text(row, QLatin1StringView("reference_type"), &hints[3]),
                        movementValue(row, QLatin1StringView("reference_number"), &hints[4]),
                        movementValue(row, QLatin1StringView("balance_before"), &hints[5]),
                        movementValue(row, QLatin1StringView("balance_after"), &hints[6]),
                        row.textOrNull(QLatin1StringView("description"), &hints[7], false).value_or(QString()),
                        row.textOrNull(QLatin1StringView("created_at"), &hints[8], false).value_or(QString()));
    });
    out.ok = o.ok;
    out.error = o.error;
    out.status = CrudOutcome::word(o.envelope);
    // Without this key the totals stay unset, which getData takes as a reason to keep the earlier
    // ones.
    if (o.envelope.contains(QStringLiteral("statistics")))
        out.statistics = CashMovementStatistics::fromJson(o.envelope.value(QStringLiteral("statistics")).toObject().toVariantMap());
    return out;
}

Crud::FormFields OnlineCashMovementsController::requestFields() const {
    Crud::FormFields f{{kind() == CashKind::Treasury ? QStringLiteral("treasury_id") : QStringLiteral("bank_id"),
                        m_record.value(QStringLiteral("id")).toString()}};
    // Each day is added on its own, so the range may be open at either end: from 5 March 2024 with
    // no last day sends just start_date=2024-03-05.
    if (m_from) f.append({QStringLiteral("start_date"), m_from->toString(QStringLiteral("yyyy-MM-dd"))});
    if (m_to) f.append({QStringLiteral("end_date"), m_to->toString(QStringLiteral("yyyy-MM-dd"))});
    return f;
}

void OnlineCashMovementsController::getData() {
    // The number is taken before the request leaves. When two loads overlap, the reply of the
    // first is dropped, whichever of them arrives first.
    const quint64 load = m_loads.start();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    auto done = [this, load](const CrudResult& r) {
        if (!m_loads.isNewest(load)) return;  // a newer load has started
        if (!r.isSuccess()) {
            // The table keeps what it showed; the failure layer covers it.
            m_status = r.status;
            Q_EMIT changed();
            return;
        }
        Reply reply = readReply(r.body);
        const StatusRequest status = CrudOutcome::ofListWord(reply.status);
        // Tested before the status word, so a body that could not be read ends as a server
        // exception whatever the word says.
        if (!reply.ok) {
            m_status = StatusRequest::serverException;
        } else if (status == StatusRequest::success) {
            // The table is replaced by a new shared object, never edited in place, so a holder of
            // the former pointer keeps a consistent set of rows.
            m_rows = std::make_shared<const CashMovementRows>(std::move(reply.rows));
            if (reply.statistics) m_statistics = reply.statistics;
            m_status = StatusRequest::success;
        } else if (status == StatusRequest::empty) {
            // An empty answer is a real answer: it clears rows and totals, while the failure
            // branches leave both as they were.
            m_rows = std::make_shared<const CashMovementRows>();
            m_statistics = CashMovementStatistics{};
            m_status = StatusRequest::empty;
        } else {
            m_status = StatusRequest::failure;
        }
        Q_EMIT changed();
    };
    if (kind() == CashKind::Treasury)
        m_treasuryData.getTreasuryTransactions(requestFields(), this, done);
    else
        m_bankData.getBankTransactions(requestFields(), this, done);
}

void OnlineCashMovementsController::loadCompanyInfo() {
    QPointer<OnlineCashMovementsController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!self) return;
        if (info)
            self->m_company = info;
        else
            qDebug().noquote() << QStringLiteral("company info: ") + error;
    });
}

CashStatementData OnlineCashMovementsController::collectStatement() const {
    // Built from the rows already loaded, with no new request. Totals that never came are replaced
    // by default ones.
    CashStatementData d = CashStatementPrint::collect(kind(), holder(), rows()->toVector(),
                                                      statistics().value_or(CashMovementStatistics{}), fromDate(), toDate(),
                                                      false);
    d.referenceNumbers = true;
    d.online = true;
    // The company's record is optional here; without it the name and phone stay as collect left
    // them.
    if (m_company) {
        d.companyName = m_company->paperName();
        d.companyPhone = m_company->phone.value_or(QString());
    }
    return d;
}

void OnlineCashMovementsController::prepareStatement(CashStatementData data,
                                                     std::function<void(CashStatementData)> next) {
    const QString logo = m_company ? m_company->logo.value_or(QString()) : QString();
    // With no logo the next step runs at once, inside this call; with one it runs later, from the
    // reply. A caller has to cope with both.
    if (logo.isEmpty()) return next(std::move(data));
    // A logo that cannot be fetched leaves the statement without one.
    CompanyInfoRemote::loadLogo(logo, this, [data, next](const QByteArray& bytes, const QString& error) mutable {
        // Bytes that are not a readable picture give a null QImage, and the statement still goes
        // on.
        if (!bytes.isEmpty())
            data.logo = QImage::fromData(bytes);
        else
            qDebug().noquote() << QStringLiteral("logo: ") + error;
        next(std::move(data));
    });
}

QString OnlineCashMovementsController::statementError(const CashStatementData& data) const {
    // The first unreadable value found is returned as the error text, and an empty string means
    // that the statement can be printed.
    for (const CashMovementRow& m : data.rows) {
        if (!isNumber(m.amount)) return CashMovementRow::text(m.amount);
        // For a thermal statement the amount is the one value checked; balances and dates are
        // skipped.
        if (data.thermal) continue;
        // When both balances are unreadable, the one before the movement is reported.
        if (!isNumber(m.balanceBefore) || !isNumber(m.balanceAfter))
            return CashMovementRow::text(isNumber(m.balanceBefore) ? m.balanceAfter : m.balanceBefore);
        if (!m.createdAt.isEmpty() && !isDateTime(m.createdAt)) return m.createdAt;
    }
    return {};
}
