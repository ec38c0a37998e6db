/*
 * Keeps a list of closure records with totals and filters, and handles its loading state, date
 * texts and print requests. applyFilters hands over to getData, and takeReply turns a reply into
 * keyed rows; setLoaded does the same for a ready list and computes the totals itself. Each new
 * list passes through showClosures, so the list version moves with it. The print methods set a
 * flag, and the callback given to printWithCompany or printHistory clears it.
 */
#include "controller/cashier_closure/closures_history_controller_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/cashier_closure/local_closures_history_data.h"
#include "documents/closure_print/closures_history_report.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QPointer>

#include <cmath>

void ClosuresHistoryControllerBase::onInit() {
    cashierFilterController = new TextEditingController(this);
    closuresIdFilterController = new TextEditingController(this);
    fromDateController = new TextEditingController(this);
    toDateController = new TextEditingController(this);
}

void ClosuresHistoryControllerBase::onClose() {
    // Done before the fields go, so a late answer is already outdated when it arrives.
    m_loads.supersede();  // answers still on their way are dropped
    for (TextEditingController** f :
         {&cashierFilterController, &closuresIdFilterController, &fromDateController, &toDateController}) {
        // Deleting a field early is fine although it has a parent, since Qt takes a deleted child
        // off its parent's list. The null pointer then makes clearFilters skip it.
        delete *f;
        *f = nullptr;
    }
}

bool ClosuresHistoryControllerBase::anyFilterSet() const {
    return fromDate.has_value() || toDate.has_value() || !cashierFilterText().isEmpty() ||
           !closureIdFilterText().isEmpty();
}

void ClosuresHistoryControllerBase::applyFilters() {
    // Worked out before the load starts, so it describes the filters this load is asked for.
    filtersApplied = anyFilterSet();
    getData();
}

void ClosuresHistoryControllerBase::clearFilters() {
    // Comes first, so that an answer to the old filters cannot refill the list emptied below.
    m_loads.supersede();  // a load still running no longer counts
    if (cashierFilterController) cashierFilterController->clear();
    if (closuresIdFilterController) closuresIdFilterController->clear();
    fromDate.reset();
    toDate.reset();
    filtersApplied = false;
    listLoaded = false;
    showClosures({});
    totals.clear();
    // A superseded load will not end its own "loading" state, so it is ended here; other statuses
    // stay.
    if (status == StatusRequest::loading) status = StatusRequest::none;
    Q_EMIT changed();
}

// Takes the rows from "data" and the totals from "totals"; a missing key gives an empty list or
// map. It does not emit changed(), so the caller has to do that after it.
void ClosuresHistoryControllerBase::takeReply(const QVariantMap& reply) {
    QList<QVariantMap> rows;
    const QVariantList data = reply.value(QStringLiteral("data")).toList();
    rows.reserve(data.size());
    // An entry that is not a map becomes an empty record, so the row count still equals the number
    // of entries.
    for (const QVariant& v : data) rows.append(v.toMap());
    SqlPagedRows<QVariantMap> held;
    held.setRows(std::move(rows), &closureKey);
    showClosures(std::move(held));
    totals = reply.value(QStringLiteral("totals")).toMap();
    listLoaded = true;
    status = StatusRequest::success;
}

void ClosuresHistoryControllerBase::showClosures(SqlPagedRows<QVariantMap> rows) {
    closures = std::move(rows);
    // Counts replacements, not contents: showing the same rows again also gives a new version.
    ++m_listVersion;
}

QString ClosuresHistoryControllerBase::_formatMoney(const QVariant& value, bool grouped) {
    return ClosuresHistoryReport::_formatMoney(value, grouped);
}

ClosuresHistoryReportInput ClosuresHistoryControllerBase::reportInput() const {
    ClosuresHistoryReportInput in;
    const QList<QVariantMap> rows = closures.all();
    in.closures.reserve(rows.size());
    // Each record is converted to the report's own row type, in the order of the list.
    for (const QVariantMap& row : rows) in.closures.append(ClosureHistoryRow::of(row));
    in.totals = ClosureHistoryTotals::of(totals);
    in.filtersApplied = filtersApplied;
    in.cashierFilter = cashierFilterText();
    in.closureIdFilter = closureIdFilterText();
    in.fromDate = fromDate;
    in.toDate = toDate;
    in.online = isOnline();
    return in;
}

qint64 ClosuresHistoryControllerBase::closureKey(const QVariantMap& record) {
    // A number with a fraction is no closure's.
    const double id = JsonRead::finiteDouble(record.value(QStringLiteral("id")));
    // 12.0 gives 12, while 12.5 gives -1 and is not cut to 12, which would point to another
    // closure.
    return id == std::trunc(id) ? qint64(id) : -1;
}

QString ClosuresHistoryControllerBase::_formatDateTime(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("-");
    const QString text = value.toString();
    // The stored form "yyyy-MM-ddTHH:mm[:ss[.zzz]]" is cut, not parsed: lists
    // of tens of thousands of rows format it on every load.
    if (text.size() >= 16 && (text.at(10) == u'T' || text.at(10) == u' ') && text.at(4) == u'-' &&
        text.at(7) == u'-' && text.at(13) == u':') {
        // Built from the cut pieces so that an impossible day, such as month 13, is caught by
        // isValid below.
        const QDate d(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
        const int h = text.mid(11, 2).toInt(), m = text.mid(14, 2).toInt();
        bool digits = true;
        // The positions are those of the digits in "yyyy-MM-dd HH:mm"; the separators between them
        // were compared above.
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15}) digits = digits && text.at(i).isDigit();
        if (digits && d.isValid() && h < 24 && m < 60 && (text.size() == 16 || text.at(16) == u':'))
            return text.left(10) + u' ' + text.mid(11, 5);
    }
    // Reached by texts the quick check refused, such as one with a zone letter straight after the
    // minutes. Milliseconds are tried first, then plain ISO, then the form with a space.
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : text;
}

void ClosuresHistoryControllerBase::setLoaded(const QList<QVariantMap>& list, bool applied) {
    SqlPagedRows<QVariantMap> held;
    // The key function decides which id find answers to, so it must agree with the ids the row
    // actions pass.
    held.setRows(list, &closureKey);
    showClosures(std::move(held));
    totals = LocalClosuresHistoryData::_calculateTotals(list);
    filtersApplied = applied;
    status = StatusRequest::success;
    Q_EMIT changed();
}

void ClosuresHistoryControllerBase::printClosure(qint64 closureId) {
    // A copy of the record is held in r, so the print goes on with it even if the list is
    // replaced.
    const std::optional<QVariantMap> r = closures.find(closureId);
    if (!r) {
        CustomDefaultDialogs::error(txt("105"), txt("698"));
        return;
    }
    m_printing = true;
    Q_EMIT changed();
    QPointer<ClosuresHistoryControllerBase> self(this);
    // The callback may run after the page is gone; self is then null and nothing is touched.
    printWithCompany(*r, QString::number(closureId), [self] {
        if (!self) return;
        self->m_printing = false;
        Q_EMIT self->changed();
    });
}

void ClosuresHistoryControllerBase::printClosuresHistory() {
    // Tested before the printing flag, so an empty list is reported even while a print is running.
    if (closures.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1473"));
        return;
    }
    // Keeps two history prints from overlapping, where the first to end would clear the flag for
    // both.
    if (m_printing) return;
    m_printing = true;
    Q_EMIT changed();
    QPointer<ClosuresHistoryControllerBase> self(this);
    printHistory([self] {
        if (!self) return;
        self->m_printing = false;
        Q_EMIT self->changed();
    });
}
