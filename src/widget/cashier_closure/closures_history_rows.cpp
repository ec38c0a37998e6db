#include "widget/cashier_closure/closures_history_rows.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "core/localization/my_translation.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "widget/cashier_closure/closure_parts.h"
#include "widget/general/kit_palette.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

using namespace ClosureParts;

void ClosuresHistoryRows::setClosures(const SqlPagedRows<QVariantMap>* closures, quint64 version) {
    // The page refreshes on every change of the controller (printing, a
    // status); the same list keeps its rows and the view its place.
    if (closures == m_closures && version == m_version && rowCount() == (closures ? int(closures->size()) : 0)) return;
    m_closures = closures;
    m_version = version;
    setRows(closures ? int(closures->size()) : 0, [this](int row) { return build(row); });
}

TableRow ClosuresHistoryRows::build(int i) const {
    const QVariantMap& r = m_closures->at(i);
    const qint64 id = qint64(JsonRead::finiteDouble(r.value(QStringLiteral("id"))));
    const double diff = JsonRead::finiteDouble(r.value(QStringLiteral("cash_difference")));
    TableCell number(QString::number(i + 1));
    number.foreground = KitPalette::grey;
    const QVariant name = r.value(QStringLiteral("cashier_name"));
    TableCell difference(Money::text(diff));
    difference.badge = KitPalette::alpha(diff < 0 ? kDiffRed : kDiffGreen, 0.18);
    difference.foreground = diff < 0 ? kDiffRed : kDiffGreen;
    QList<TableCell> cells{number,
                           TableCell(name.isNull() || name.toString().isEmpty() ? QStringLiteral("-") : name.toString()),
                           TableCell(ClosuresHistoryController::_formatDateTime(r.value(QStringLiteral("shift_end_date")))),
                           TableCell(QString::number(id)),
                           difference,
                           TableCell::withActions(m_actions)};
    if (m_online) {
        // Online: the branch in place of the shift's end.
        cells[2] = TableCell(translateDatabase(r.value(QStringLiteral("branch_name_ar")).toString(),
                                               r.value(QStringLiteral("branch_name_en")).toString()));
        std::swap(cells[1], cells[2]);
    }
    return TableRow{id, cells};
}
