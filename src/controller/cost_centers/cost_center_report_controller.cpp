/*
 * Reads the cost center from the route, loads its report for the dates in the period fields and
 * prints the figures held. The center has to be set before the period opens, because opening it
 * leads to the first load, and a load without a center id fails at once. Each load carries a
 * token, and only the newest one's answer may change the figures, their period and the status.
 */
#include "controller/cost_centers/cost_center_report_controller.h"

#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "controller/branches/report_branch.h"
#include "core/functions/json_read.h"
#include "documents/cost_and_budget_print/local_cost_and_budget_print_helper.h"
#include "documents/cost_and_budget_print/online_cost_and_budget_print_helper.h"

#include <QPointer>

void CostCenterReportControllerImp::onInit() {
    costCenter.reset();
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    const QVariant arg = args.value(QStringLiteral("costCenter"));
    if (arg.canConvert<QVariantMap>() && !JsonRead::isNull(arg)) {
        try {
            // A center that cannot be read leaves costCenter unset, so the first load ends in the
            // failure state.
            costCenter = CostCenterModel::fromJson(arg.toMap());
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("⚠️ مركز التكلفة غير مقروء: ") + QString::fromUtf8(e.what()));
        }
    }
    openOnThisMonth();
}

void CostCenterReportControllerImp::onClose() {
    // A load still on its way finds no current token.
    m_loads.supersede();
}

void CostCenterReportControllerImp::fetchReport() {
    // Taken before the center is checked, so an earlier load still on its way is outdated even
    // when this one fails at once.
    const quint64 token = m_loads.start();
    if (!costCenter || !costCenter->id) {
        setStatus(StatusRequest::failure);
        return;
    }
    setStatus(StatusRequest::loading);
    // Copied now because the fields can change before the answer comes: figures asked for up to 15
    // March keep that date even if the To field says 20 March by then.
    const QString start = startDate();
    const QString end = endDate();
    m_store->report(*costCenter->id, start, end, {this, [this, token, start, end](StoreAnswer<CostCenterReport> a) {
                        if (!m_loads.isNewest(token)) return;
                        // Nothing from the server: the figures held stay.
                        if (a.outcome == StoreOutcome::empty) return setStatus(StatusRequest::empty);
                        if (!a.ok()) return failLoad(token, a.message);
                        // Asked before the move on the next line, after which a.value no longer
                        // holds the report.
                        const bool any = a.value.hasRows();
                        m_report = std::move(a.value);
                        setLoadedPeriod(start, end);
                        // A report without rows has still replaced the figures and the period,
                        // unlike the empty outcome above.
                        setStatus(any ? StatusRequest::success : StatusRequest::empty);
                    }});
}

void CostCenterReportControllerImp::changeTab(int index) {
    m_tab = index;
    Q_EMIT changed();
}

QString CostCenterReportControllerImp::centerName() const {
    if (!costCenter) return {};
    return translateDatabase(costCenter->name_ar, costCenter->name_en.value_or(QString()));
}

QString CostCenterReportControllerImp::pageTitle() const {
    // The online page takes the Arabic name directly, while the local one goes through
    // centerName(); both fall back to the general title when the name is empty.
    if (isOnline()) {
        if (costCenter && !costCenter->name_ar.isEmpty()) return costCenter->name_ar;
        return translateDatabase(QStringLiteral("تقرير مركز التكلفة"), QStringLiteral("Cost Center Report"));
    }
    const QString name = centerName();
    if (!name.isEmpty()) return name;
    return translateDatabase(QStringLiteral("تقرير مركز التكلفة"), QStringLiteral("Cost Center Report"));
}


void CostCenterReportControllerImp::printReport() {
    // One print at a time: further calls are ignored until done clears the flag.
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<CostCenterReportControllerImp> self(this);
    // The print may finish after the screen has closed, and self is null then.
    const auto done = [self] {
        if (self) self->setPrinting(false);
    };
    if (!m_branches) {
        LocalCostAndBudgetPrintHelper::printCostCenterReport(centerName(), loadedStart(), loadedEnd(), m_report.figures, done);
        return;
    }
    // Without a selected branch the paper is made out for kAll.
    const QString branch = m_branches->selectedBranchId().value_or(BranchesMixin::kAll);
    OnlineCostAndBudgetPrintHelper::printCostCenterReport(OnlineReportBranch::printedName(*m_branches, branch), centerName(),
                                                          loadedStart(), loadedEnd(), m_report.figures, done);
}
