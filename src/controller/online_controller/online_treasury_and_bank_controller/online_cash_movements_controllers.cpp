#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_movements_controllers.h"

#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "helper/treasury/cash_statement_print.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

namespace {

// A JSON value as the row keeps it: numbers as numbers, text as text.
QVariant movementValue(const QJsonValue& v) {
    if (v.isNull() || v.isUndefined()) return {};
    if (v.isDouble()) return v.toDouble();
    return v.toVariant().toString();
}

bool isNumber(const QVariant& v) {
    if (v.isNull()) return true;  // an absent amount prints as 0
    bool ok = false;
    v.toString().toDouble(&ok);
    return ok;
}

}  // namespace

OnlineCashMovementsController::OnlineCashMovementsController(CashKind kind, QObject* parent)
    : CashMovementsController(kind, parent), m_treasuryData(Crud::get()), m_bankData(Crud::get()) {}

void OnlineCashMovementsController::onInit() {
    Navigator* nav = Navigator::get();
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    m_record = args.value(kind() == CashKind::Treasury ? QStringLiteral("treasuryModel") : QStringLiteral("bankModel")).toMap();
    loadCompanyInfo();
    getData();
}

Crud::FormFields OnlineCashMovementsController::requestFields() const {
    Crud::FormFields f{{kind() == CashKind::Treasury ? QStringLiteral("treasury_id") : QStringLiteral("bank_id"),
                        m_record.value(QStringLiteral("id")).toString()}};
    if (m_from) f.append({QStringLiteral("start_date"), m_from->toString(QStringLiteral("yyyy-MM-dd"))});
    if (m_to) f.append({QStringLiteral("end_date"), m_to->toString(QStringLiteral("yyyy-MM-dd"))});
    return f;
}

void OnlineCashMovementsController::getData() {
    const quint64 load = ++m_load;
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    auto done = [this, load](const CrudResult& r) {
        if (load != m_load) return;  // a newer load has started
        if (!r.isSuccess()) {
            // The table keeps what it showed; the failure layer covers it.
            m_status = r.status;
            Q_EMIT changed();
            return;
        }
        const QString status = r.data.value(QStringLiteral("status")).toString();
        if (status == QLatin1String("success")) {
            CashMovementRows rows;
            for (const QJsonValue& value : r.data.value(QStringLiteral("data")).toArray()) {
                const QJsonObject o = value.toObject();
                const auto text = [&o](const char* key) {
                    const QJsonValue v = o.value(QLatin1String(key));
                    return v.isNull() || v.isUndefined() ? QString() : v.toVariant().toString();
                };
                rows.append(movementValue(o.value(QStringLiteral("id"))), text("transaction_type"),
                            movementValue(o.value(QStringLiteral("amount"))), text("reference_type"),
                            movementValue(o.value(QStringLiteral("reference_number"))),
                            movementValue(o.value(QStringLiteral("balance_before"))),
                            movementValue(o.value(QStringLiteral("balance_after"))), text("description"), text("created_at"));
            }
            m_rows = std::make_shared<const CashMovementRows>(std::move(rows));
            if (r.data.contains(QStringLiteral("statistics")))
                m_statistics = CashMovementStatistics::fromJson(r.data.value(QStringLiteral("statistics")).toObject().toVariantMap());
            m_status = StatusRequest::success;
        } else if (status == QLatin1String("empty")) {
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
    CashStatementData d = CashStatementPrint::collect(kind(), record(), rows()->toVector(),
                                                      statistics().value_or(CashMovementStatistics{}), fromDate(), toDate(),
                                                      false);
    d.referenceNumbers = true;
    if (m_company) {
        d.companyName = translateDatabase(m_company->nameAr.value_or(QString()), m_company->nameEn.value_or(QString()));
        d.companyPhone = m_company->phone.value_or(QString());
    }
    return d;
}

void OnlineCashMovementsController::prepareStatement(CashStatementData data,
                                                     std::function<void(CashStatementData)> next) {
    const QString logo = m_company ? m_company->logo.value_or(QString()) : QString();
    if (logo.isEmpty()) return next(std::move(data));
    // A logo that cannot be fetched leaves the statement without one.
    CompanyInfoRemote::loadLogo(logo, this, [data, next](const QByteArray& bytes, const QString& error) mutable {
        if (!bytes.isEmpty())
            data.logo = QImage::fromData(bytes);
        else
            qDebug().noquote() << QStringLiteral("logo: ") + error;
        next(std::move(data));
    });
}

QString OnlineCashMovementsController::statementError(const CashStatementData& data) const {
    for (const CashMovementRow& m : data.rows) {
        if (!isNumber(m.amount)) return CashMovementRow::text(m.amount);
        if (!data.thermal && (!isNumber(m.balanceBefore) || !isNumber(m.balanceAfter)))
            return CashMovementRow::text(isNumber(m.balanceBefore) ? m.balanceAfter : m.balanceBefore);
    }
    return {};
}
