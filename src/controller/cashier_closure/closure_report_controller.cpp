/*
 * Takes the closure to show from the route's arguments or from a copy kept in static storage, and
 * prints it with the company's details. The store decides the way: one that keeps its last closure
 * falls back on the static copy, another shows just what the arguments hold. Replies and print
 * callbacks may come after the page is gone, so they reach the controller through a QPointer.
 */
#include "controller/cashier_closure/closure_report_controller.h"

#include "core/class/navigator.h"
#include "documents/closure_print/closure_report_print.h"

#include <QPointer>

namespace {

// Made at the first call and shared by all instances until the program ends, so a report opened
// later without arguments still finds the closure.
QVariantMap& cachedData() {
    static QVariantMap data;
    return data;
}

QVariant& cachedId() {
    static QVariant id;
    return id;
}

// The closure number the local report keeps: a whole number, or none.
QVariant idOf(const QVariant& v) {
    // Reads through the text form: "12" gives 12, while "12.5" or an empty text gives an invalid
    // QVariant.
    bool ok = false;
    const qint64 id = v.toString().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant();
}

}  // namespace

ClosureReportController::ClosureReportController(std::unique_ptr<CashierClosureStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    setObjectName(QStringLiteral("ClosureReportController"));
}

ClosureReportController::~ClosureReportController() = default;

void ClosureReportController::seed(const QVariant& id, const QVariant& record) {
    cachedId() = idOf(id);
    cachedData() = record.typeId() == QMetaType::QVariantMap ? record.toMap() : QVariantMap{};
}

void ClosureReportController::resetForTesting() {
    cachedId() = QVariant();
    cachedData().clear();
}

void ClosureReportController::onInit() {
    loadCompanyInfo();
    // Without a navigator an invalid QVariant is passed, which reads as an empty map.
    readArguments(Navigator::get() ? Navigator::get()->arguments() : QVariant());
}

void ClosureReportController::readArguments(const QVariant& args) {
    const QVariantMap map = args.toMap();
    const QVariant data = map.value(QStringLiteral("closure_data"));
    if (!m_store->keepsLastClosure()) {
        // Cleared first, so that arguments without closure_data leave an empty report and not the
        // previous closure.
        closureData.clear();
        if (data.typeId() == QMetaType::QVariantMap) closureData = data.toMap();
        closureId = map.value(QStringLiteral("closure_id"));
        branchName = map.value(QStringLiteral("branch_name")).toString();
        return;
    }
    // An empty closure_data map counts as none: it must not overwrite the kept closure.
    if (args.typeId() == QMetaType::QVariantMap && data.typeId() == QMetaType::QVariantMap && !data.toMap().isEmpty()) {
        closureId = idOf(map.value(QStringLiteral("closure_id")));
        closureData = data.toMap();
        cachedData() = closureData;
        cachedId() = closureId;
        return;
    }
    closureData = cachedData();
    closureId = cachedId();
}

void ClosureReportController::loadCompanyInfo() {
    QPointer<ClosureReportController> self(this);
    m_store->company(StoreReply<CompanyInfoModel>(this, [self](StoreAnswer<CompanyInfoModel> a) {
        // A failed read leaves companyInfo as it was and shows no message.
        if (self && a.ok()) self->companyInfo = a.value;
    }));
}

QString ClosureReportController::shownClosureId() const {
    if (!closureId.isValid() || closureId.isNull()) return QString();
    return closureId.toString();
}

void ClosureReportController::setPrinting(bool on) {
    // Emits just on a real change, so repeated calls cause no extra redraw.
    if (m_printing == on) return;
    m_printing = on;
    Q_EMIT changed();
}

void ClosureReportController::printReport() {
    if (m_printing) return;
    setPrinting(true);
    QPointer<ClosureReportController> self(this);
    // The flag goes off whatever result the print reports.
    const auto done = [self](bool) {
        if (self) self->setPrinting(false);
    };
    // Record and number are taken before the company is fetched, so a readArguments call in the
    // meantime cannot change what is printed.
    const ClosureRecord record = ClosureRecord::of(closureData);
    const QString id = shownClosureId();
    // The paper's company is where the system keeps it: the local file's,
    // or the server's record with its logo fetched.
    if (!m_store->online()) {
        ClosureReportPrint::print(record, id, ClosureReportPrint::localCompany(), done);
        return;
    }
    ClosureReportPrint::onlineCompany(companyInfo, this, [record, id, done](const ClosureReportPrint::Company& c) {
        ClosureReportPrint::print(record, id, c, done);
    });
}
