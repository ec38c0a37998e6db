/*
 * Decides which closure the report shows and prints. A non-empty "closure_data" map in the route's
 * arguments wins and is also remembered; otherwise onInit falls back to the pair last stored by
 * seed or by an earlier opening. That pair lives in function statics shared by all instances.
 */
#include "controller/local_controller/cashier_closure/local_cashier_closure_report_controller.h"

#include "core/class/navigator.h"
#include "documents/closure_print/closure_report_print.h"

namespace {

QVariantMap& cachedData() {
    static QVariantMap data;
    return data;
}

std::optional<qint64>& cachedId() {
    static std::optional<qint64> id;
    return id;
}

// Goes through text, so the number 12 and the string "12" both give 12; empty or non-numeric text
// gives no id.
std::optional<qint64> idOf(const QVariant& v) {
    bool ok = false;
    const qint64 id = v.toString().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return id;
}

}  // namespace

LocalCashierClosureReportController::LocalCashierClosureReportController(QObject* parent)
    : ClosureReportControllerBase(parent) {
    setObjectName(QStringLiteral("LocalCashierClosureReportController"));
}

void LocalCashierClosureReportController::seed(const QVariant& closureId, const QVariant& record) {
    cachedId() = idOf(closureId);
    // A record that is not a map clears the remembered data, so the old record is not left beside
    // the new id.
    cachedData() = record.typeId() == QMetaType::QVariantMap ? record.toMap() : QVariantMap{};
}

void LocalCashierClosureReportController::resetForTesting() {
    cachedId().reset();
    cachedData().clear();
}

void LocalCashierClosureReportController::onInit() {
    const QVariant args = Navigator::get() ? Navigator::get()->arguments() : QVariant();
    if (args.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = args.toMap();
        const QVariant data = map.value(QStringLiteral("closure_data"));
        if (data.typeId() == QMetaType::QVariantMap && !data.toMap().isEmpty()) {
            reportClosureId = idOf(map.value(QStringLiteral("closure_id")));
            reportData = data.toMap();
            // Both halves are replaced together, even when the id did not parse, so data and id
            // stay a pair.
            cachedData() = reportData;
            cachedId() = reportClosureId;
            return;
        }
    }
    reportData = cachedData();
    reportClosureId = cachedId();
}

QString LocalCashierClosureReportController::shownClosureId() const {
    return reportClosureId ? QString::number(*reportClosureId) : QString();
}

void LocalCashierClosureReportController::runPrint(std::function<void()> done) {
    ClosureReportPrint::print(ClosureRecord::of(reportData), shownClosureId(), ClosureReportPrint::localCompany(),
                              [done](bool) { done(); });
}
