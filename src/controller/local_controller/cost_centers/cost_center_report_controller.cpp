/*
 * Runs the cost-center report screen: onInit() takes the center and period, fetchReport() starts a
 * load under a new token, and the subclass's load() answers through finishLoad() or failLoad().
 * The token is the shared guard: m_load grows with each fetch and on close, and an answer whose
 * token is no longer current changes nothing. The local subclass at the end reads through
 * ReportRead and prints the figures held.
 */
#include "controller/local_controller/cost_centers/cost_center_report_controller.h"

#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/cost_center_report_service.h"
#include "core/services/report_read/report_read.h"
#include "data/model/json_read.h"
#include "helper/cost_and_budget_print/local_cost_and_budget_print_helper.h"

#include <QPointer>

QString CostCenterReportController::firstOfMonth(const QDate& today) {
    // Built as ISO text: 2024-03-15 gives "2024-03-01".
    return QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyy-MM-dd"));
}

void CostCenterReportController::onInit() {
    // onRevisit() comes through here too, so a center from an earlier visit must not survive
    // arguments that bring none.
    costCenter.reset();
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    const QVariant arg = args.value(QStringLiteral("costCenter"));
    if (arg.canConvert<QVariantMap>() && !JsonRead::isNull(arg)) {
        try {
            costCenter = CostCenterModel::fromJson(arg.toMap());
        } catch (const std::exception& e) {
            // An unreadable center is only logged; costCenter stays empty and fetchReport() then
            // ends in the failure status.
            Console::print(QStringLiteral("⚠️ مركز التكلفة غير مقروء: ") + QString::fromUtf8(e.what()));
        }
    }
    const QDate today = QDate::currentDate();
    startDateCtrl.setText(firstOfMonth(today));
    endDateCtrl.setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    // Gives the loaded period a value before the first answer arrives; finishLoad() later sets it
    // to the dates the figures were really read for.
    m_loadedStart = startDate();
    m_loadedEnd = endDate();
    startFirstLoad();
}

void CostCenterReportController::onClose() {
    // A load still on its way finds no current token.
    ++m_load;
}

QList<QVariantMap> CostCenterReportController::_safeList(const QVariant& value) {
    QList<QVariantMap> out;
    // A missing or non-list value counts as an empty list, while a list holding something other
    // than a map is an error and throws.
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
    // Taken before the center check, so even a fetch that fails at once outdates a running one.
    // With loads 1 and 2 started, m_load is 2 and the late answer of 1 is dropped.
    const quint64 token = ++m_load;
    if (!costCenter || !costCenter->id) {
        m_status = StatusRequest::failure;
        Q_EMIT changed();
        return;
    }
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    // The dates are passed by value, so editing the fields during the load does not change the
    // period this answer is stored under.
    load(token, *costCenter->id, startDate(), endDate());
}

void CostCenterReportController::finishLoad(quint64 token, const QVariantMap& report, const QString& start,
                                            const QString& end) {
    if (!isCurrent(token)) return;
    // Collected in a local first: if _safeList() throws on a bad row, the figures and period held
    // are still the previous ones, and the caller turns the exception into failLoad().
    CostCenterReportFigures f;
    f.revenues = _safeList(report.value(QStringLiteral("revenues")));
    f.expenses = _safeList(report.value(QStringLiteral("expenses")));
    f.transactions = _safeList(report.value(QStringLiteral("transactions")));
    f.totalRevenue = JsonRead::safeDouble(report.value(QStringLiteral("total_revenue")));
    f.totalExpenses = JsonRead::safeDouble(report.value(QStringLiteral("total_expenses")));
    f.netIncome = JsonRead::safeDouble(report.value(QStringLiteral("net_income")));
    // Only the lists decide between success and empty; totals without any row still count as
    // empty.
    const bool any = !f.revenues.isEmpty() || !f.expenses.isEmpty() || !f.transactions.isEmpty();
    m_figures = std::move(f);
    m_loadedStart = start;
    m_loadedEnd = end;
    m_status = any ? StatusRequest::success : StatusRequest::empty;
    Q_EMIT changed();
}

// Leaves the figures and the loaded period untouched, so both still belong to the last finished
// load.
void CostCenterReportController::keepFiguresAsEmpty(quint64 token) {
    if (!isCurrent(token)) return;
    m_status = StatusRequest::empty;
    Q_EMIT changed();
}

void CostCenterReportController::failLoad(quint64 token, const QString& consoleLine) {
    // Checked before printing, so an outdated load's error does not reach the console either.
    if (!isCurrent(token)) return;
    Console::print(consoleLine);
    m_status = StatusRequest::failure;
    Q_EMIT changed();
}

void CostCenterReportController::changeTab(int index) {
    m_tab = index;
    Q_EMIT changed();
}

void CostCenterReportController::setPickedDate(bool start, const QDate& date) {
    // An invalid date, such as a default-built QDate, leaves the field's text as it is.
    if (!date.isValid()) return;
    (start ? startDateCtrl : endDateCtrl).setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    Q_EMIT changed();
}

QDate CostCenterReportController::pickerDate(bool start) const {
    // The field is free text; anything that does not parse in this format opens the picker on
    // today.
    const QDate d = QDate::fromString(start ? startDate() : endDate(), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : QDate::currentDate();
}

QString CostCenterReportController::centerName() const {
    if (!costCenter) return {};
    // The Arabic name is a plain field of the model, the English one optional, and a missing one
    // is passed as empty text.
    return translateDatabase(costCenter->name_ar, costCenter->name_en.value_or(QString()));
}

QString CostCenterReportController::pageTitle() const {
    const QString name = centerName();
    if (!name.isEmpty()) return name;
    return translateDatabase(QStringLiteral("تقرير مركز التكلفة"), QStringLiteral("Cost Center Report"));
}

void CostCenterReportController::setPrinting(bool on) {
    m_printing = on;
    Q_EMIT changed();
}

void LocalCostCenterReportControllerImp::load(quint64 token, qint64 centerId, const QString& start, const QString& end) {
    QPointer<LocalCostCenterReportControllerImp> self(this);
    ReportRead::run(
        this,
        [centerId, start, end](QSqlDatabase& db) {
            return QVariant(CostCenterReportService::getLocalReport(db, centerId, start, end));
        },
        [self, token, start, end](const ReportRead::Result& r) {
            // The controller may have been deleted before the answer came; the token check needs a
            // live object, so this comes first.
            if (!self) return;
            if (!r.ok()) {
                self->failLoad(token, QStringLiteral("❌ خطأ في تقرير المركز المحلي: ") + r.error);
                return;
            }
            // finishLoad() throws on a malformed row; caught here, it ends in the same failure
            // status as a failed read.
            try {
                self->finishLoad(token, r.value.toMap(), start, end);
            } catch (const std::exception& e) {
                self->failLoad(token, QStringLiteral("❌ خطأ في تقرير المركز المحلي: ") + QString::fromUtf8(e.what()));
            }
        });
}

void LocalCostCenterReportControllerImp::printReport() {
    // One print at a time: the flag stays set until the helper's callback clears it, and further
    // calls return here.
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<LocalCostCenterReportControllerImp> self(this);
    // Prints the loaded period with the figures rather than the dates in the fields, which may
    // have been changed since the load.
    LocalCostAndBudgetPrintHelper::printCostCenterReport(centerName(), loadedStart(), loadedEnd(), figures(), [self] {
        if (self) self->setPrinting(false);
    });
}
