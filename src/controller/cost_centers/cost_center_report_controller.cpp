#include "controller/cost_centers/cost_center_report_controller.h"

#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/services/cost_center_report_service.h"
#include "core/services/report_read/report_read.h"
#include "core/functions/json_read.h"
#include "documents/cost_and_budget_print/local_cost_and_budget_print_helper.h"

#include <QPointer>

void CostCenterReportController::onInit() {
    costCenter.reset();
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    const QVariant arg = args.value(QStringLiteral("costCenter"));
    if (arg.canConvert<QVariantMap>() && !JsonRead::isNull(arg)) {
        try {
            costCenter = CostCenterModel::fromJson(arg.toMap());
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("⚠️ مركز التكلفة غير مقروء: ") + QString::fromUtf8(e.what()));
        }
    }
    openOnThisMonth();
}

void CostCenterReportController::onClose() {
    // A load still on its way finds no current token.
    m_loads.supersede();
}

QList<QVariantMap> CostCenterReportController::_safeList(const QVariant& value) {
    QList<QVariantMap> out;
    if (!JsonRead::isList(value)) return out;
    const QVariantList list = value.toList();
    out.reserve(list.size());
    for (const QVariant& v : list) {
        if (v.typeId() != QMetaType::QVariantMap)
            throw JsonRead::RecordReadError(QStringLiteral("a report row is not a map"));
        out.append(v.toMap());
    }
    return out;
}

void CostCenterReportController::fetchReport() {
    const quint64 token = m_loads.start();
    if (!costCenter || !costCenter->id) {
        setStatus(StatusRequest::failure);
        return;
    }
    setStatus(StatusRequest::loading);
    load(token, *costCenter->id, startDate(), endDate());
}

void CostCenterReportController::finishLoad(quint64 token, const QVariantMap& report, const QString& start,
                                            const QString& end) {
    if (!m_loads.isNewest(token)) return;
    QList<QVariantMap> revenues = _safeList(report.value(QStringLiteral("revenues")));
    QList<QVariantMap> expenses = _safeList(report.value(QStringLiteral("expenses")));
    QList<QVariantMap> transactions = _safeList(report.value(QStringLiteral("transactions")));
    CostCenterReportFigures f;
    f.revenues = CostCenterRows::accountLines(revenues);
    f.expenses = CostCenterRows::accountLines(expenses);
    f.transactions = CostCenterRows::journalLines(transactions);
    f.totalRevenue = JsonRead::safeDouble(report.value(QStringLiteral("total_revenue")));
    f.totalExpenses = JsonRead::safeDouble(report.value(QStringLiteral("total_expenses")));
    f.netIncome = JsonRead::safeDouble(report.value(QStringLiteral("net_income")));
    const bool any = !revenues.isEmpty() || !expenses.isEmpty() || !transactions.isEmpty();
    m_revenues = std::move(revenues);
    m_expenses = std::move(expenses);
    m_transactions = std::move(transactions);
    m_figures = std::move(f);
    setLoadedPeriod(start, end);
    setStatus(any ? StatusRequest::success : StatusRequest::empty);
}

void CostCenterReportController::keepFiguresAsEmpty(quint64 token) {
    if (!m_loads.isNewest(token)) return;
    setStatus(StatusRequest::empty);
}

void CostCenterReportController::changeTab(int index) {
    m_tab = index;
    Q_EMIT changed();
}

QString CostCenterReportController::centerName() const {
    if (!costCenter) return {};
    return translateDatabase(costCenter->name_ar, costCenter->name_en.value_or(QString()));
}

QString CostCenterReportController::pageTitle() const {
    const QString name = centerName();
    if (!name.isEmpty()) return name;
    return translateDatabase(QStringLiteral("تقرير مركز التكلفة"), QStringLiteral("Cost Center Report"));
}

void LocalCostCenterReportControllerImp::load(quint64 token, qint64 centerId, const QString& start, const QString& end) {
    QPointer<LocalCostCenterReportControllerImp> self(this);
    ReportRead::run(
        this,
        [centerId, start, end](QSqlDatabase& db) {
            return QVariant(CostCenterReportService::getLocalReport(db, centerId, start, end));
        },
        [self, token, start, end](const ReportRead::Result& r) {
            if (!self) return;
            if (!r.ok()) {
                self->failLoad(token, QStringLiteral("❌ خطأ في تقرير المركز المحلي: ") + r.error);
                return;
            }
            try {
                self->finishLoad(token, r.value.toMap(), start, end);
            } catch (const std::exception& e) {
                self->failLoad(token, QStringLiteral("❌ خطأ في تقرير المركز المحلي: ") + QString::fromUtf8(e.what()));
            }
        });
}

void LocalCostCenterReportControllerImp::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<LocalCostCenterReportControllerImp> self(this);
    LocalCostAndBudgetPrintHelper::printCostCenterReport(centerName(), loadedStart(), loadedEnd(), figures(), [self] {
        if (self) self->setPrinting(false);
    });
}
