/*
 * Keeps the list, totals and filter state behind a closures history page and starts its prints.
 * Applying the filters calls getData; a load's outcome then lands in closures and totals, through
 * takeReply for a ready reply or setLoaded for a plain list. Superseding m_loads drops an answer
 * still on its way, so clearing or closing must do it before the state goes. Both prints raise
 * m_printing and lower it again in their completion callback.
 */
#include "controller/local_controller/cashier_closure/closures_history_controller_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "helper/closure_print/closure_figures.h"
#include "data/model/json_read.h"

#include <QDateTime>
#include <QPointer>

void ClosuresHistoryControllerBase::onInit() {
    cashierFilterController = new TextEditingController(this);
    closuresIdFilterController = new TextEditingController(this);
    fromDateController = new TextEditingController(this);
    toDateController = new TextEditingController(this);
}

void ClosuresHistoryControllerBase::onClose() {
    m_loads.supersede();  // answers still on their way are dropped
    // The loop goes over the addresses of the members, so each pointer is nulled as well as
    // deleted; clearFilters tests two of them for null.
    for (TextEditingController** f :
         {&cashierFilterController, &closuresIdFilterController, &fromDateController, &toDateController}) {
        delete *f;
        *f = nullptr;
    }
}

bool ClosuresHistoryControllerBase::anyFilterSet() const {
    return fromDate.has_value() || toDate.has_value() || !cashierFilterText().isEmpty() ||
           !closureIdFilterText().isEmpty();
}

void ClosuresHistoryControllerBase::applyFilters() {
    // Records whether a filter was set at the moment of applying; text typed later does not change
    // the flag until the next apply.
    filtersApplied = anyFilterSet();
    getData();
}

void ClosuresHistoryControllerBase::clearFilters() {
    m_loads.supersede();  // a load still running no longer counts
    if (cashierFilterController) cashierFilterController->clear();
    if (closuresIdFilterController) closuresIdFilterController->clear();
    fromDate.reset();
    toDate.reset();
    filtersApplied = false;
    listLoaded = false;
    closures.clear();
    totals.clear();
    // The superseded load will not report back, so a loading status has to be ended here or it
    // would stay.
    if (status == StatusRequest::loading) status = StatusRequest::none;
    Q_EMIT changed();
}

// Takes the totals as the reply carries them instead of summing the rows. It does not emit
// changed, so the caller has to. A reply without "data" gives an empty list that still counts as
// loaded.
void ClosuresHistoryControllerBase::takeReply(const QVariantMap& reply) {
    QList<QVariantMap> rows;
    const QVariantList data = reply.value(QStringLiteral("data")).toList();
    rows.reserve(data.size());
    for (const QVariant& v : data) rows.append(v.toMap());
    closures = std::move(rows);
    totals = reply.value(QStringLiteral("totals")).toMap();
    listLoaded = true;
    status = StatusRequest::success;
}

QVariantMap ClosuresHistoryControllerBase::_calculateTotals(const QList<QVariantMap>& list) {
    // Each pair is the key in the result and the column summed for it. The names differ for the
    // last three: rows with cash_difference -5 and 2 give total_cash_difference -3. An empty list
    // gives 0 for every sum and for "count".
    static const QList<std::pair<const char*, const char*>> sums = {
        {"total_cash_sales", "total_cash_sales"},     {"total_network_sales", "total_network_sales"},
        {"total_deferred_sales", "total_deferred_sales"}, {"total_exchange_sales", "total_exchange_sales"},
        {"total_returns", "total_returns"},           {"total_cash_returns", "total_cash_returns"},
        {"total_exchange_returns", "total_exchange_returns"}, {"total_expected_cash", "expected_cash"},
        {"total_actual_cash", "actual_cash"},         {"total_cash_difference", "cash_difference"},
    };
    QVariantMap out;
    for (const auto& [key, column] : sums) {
        double total = 0;
        for (const QVariantMap& r : list) total += JsonRead::finiteDouble(r.value(QString::fromLatin1(column)));
        out.insert(QString::fromLatin1(key), total);
    }
    out.insert(QStringLiteral("count"), list.size());
    return out;
}

QString ClosuresHistoryControllerBase::_formatDateTime(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("-");
    const QString text = value.toString();
    // The stored form "yyyy-MM-ddTHH:mm[:ss[.zzz]]" is cut, not parsed: lists
    // of tens of thousands of rows format it on every load.
    if (text.size() >= 16 && (text.at(10) == u'T' || text.at(10) == u' ') && text.at(4) == u'-' &&
        text.at(7) == u'-' && text.at(13) == u':') {
        // "2024-03-05T14:07:33" passes and becomes "2024-03-05 14:07"; whatever follows the
        // minutes is dropped unconverted. The size test above keeps every fixed index in range.
        const QDate d(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
        const int h = text.mid(11, 2).toInt(), m = text.mid(14, 2).toInt();
        bool digits = true;
        // toInt alone would accept a sign or a leading space, so each position is checked to be a
        // digit.
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15}) digits = digits && text.at(i).isDigit();
        if (digits && d.isValid() && h < 24 && m < 60 && (text.size() == 16 || text.at(16) == u':'))
            return text.left(10) + u' ' + text.mid(11, 5);
    }
    // Anything the cut refuses, such as hour 24 or a one-digit month, goes through the parsers in
    // turn; text that none of them reads is returned unchanged.
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : text;
}

void ClosuresHistoryControllerBase::setLoaded(const QList<QVariantMap>& list, bool applied) {
    closures = list;
    totals = _calculateTotals(list);
    filtersApplied = applied;
    status = StatusRequest::success;
    Q_EMIT changed();
}

void ClosuresHistoryControllerBase::printClosure(qint64 closureId) {
    for (const QVariantMap& r : closures) {
        // Ids are compared as doubles, which is exact up to 2^53; the first matching row is
        // printed.
        if (JsonRead::finiteDouble(r.value(QStringLiteral("id"))) != double(closureId)) continue;
        m_printing = true;
        Q_EMIT changed();
        // The print may finish after this controller is gone, so the callback checks the guarded
        // pointer before touching the flag.
        QPointer<ClosuresHistoryControllerBase> self(this);
        printWithCompany(r, QString::number(closureId), [self] {
            if (!self) return;
            self->m_printing = false;
            Q_EMIT self->changed();
        });
        return;
    }
    CustomDefaultDialogs::error(txt("105"), txt("698"));
}

void ClosuresHistoryControllerBase::printClosuresHistory() {
    if (closures.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1473"));
        return;
    }
    // A second request during a running print is dropped without a message.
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
