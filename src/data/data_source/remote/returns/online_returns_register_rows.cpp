/*
 * Turns the bytes of a returns list reply into register rows, then takes status, message and
 * statistics from the envelope around them. The rows are collected first because the statistics
 * may fall back on their count. Both sides share the same columns except for the party name, whose
 * key depends on the side.
 */
#include "data/data_source/remote/returns/online_returns_register_rows.h"

#include "core/class/crud_outcome.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "core/functions/json_read.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {

// A null or missing text becomes an empty string, so the row's text fields need no null check.
QString rowText(const CrudListReader::Row& row, QLatin1StringView key, int* hint, bool shared) {
    const std::optional<QString> t = row.textOrNull(key, hint, shared);
    return t ? *t : QString();
}

// A whole number's text ("7"); "7.0" or anything else is none.
std::optional<qint64> wholeText(const QJsonValue& v) {
    if (v.isDouble()) {
        const double d = v.toDouble();
        // A JSON number has to survive the trip through qint64: 7 and 7.0 both give 7, while 7.5
        // gives none. Text is trimmed and parsed as an integer, so " 7 " gives 7.
        if (d == double(qint64(d))) return qint64(d);
        return std::nullopt;
    }
    if (!v.isString()) return std::nullopt;
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

}  // namespace

namespace OnlineReturnsRegisterRows {

Reply read(ReturnSide side, QByteArrayView body) {
    Reply out;
    const QLatin1StringView party(side == ReturnSide::Sales ? "customer_name" : "supplier_name");
    // Each column has its own hint, declared outside the row callback so that it lasts from row to
    // row within one read.
    int hId = -1, hInv = -1, hAt = -1, hFinal = -1, hTotal = -1, hRate = -1, hMethod = -1, hReason = -1, hNotes = -1,
        hCount = -1, hParty = -1;
    const CrudListReader::Outcome o = CrudListReader::read(body, [&](const CrudListReader::Row& row) {
        ReturnRegisterRow r;
        r.id = row.wholeNumber(QLatin1StringView("id"), &hId).value_or(0);
        // Kept optional, unlike the id above: a return without a readable original number shows
        // none instead of 0.
        r.originalInvoiceNumber = row.wholeNumber(QLatin1StringView("original_invoice_number"), &hInv);
        r.createdAt = rowText(row, QLatin1StringView("created_at"), &hAt, false);
        r.finalReturnAmount = row.number(QLatin1StringView("final_return_amount"), &hFinal).value_or(0);
        r.totalReturnAmount = row.number(QLatin1StringView("total_return_amount"), &hTotal).value_or(0);
        r.taxReturnPercent = row.number(QLatin1StringView("tax_return_percent"), &hRate).value_or(0);
        r.refundMethod = rowText(row, QLatin1StringView("refund_method"), &hMethod, true);
        r.returnReason = rowText(row, QLatin1StringView("return_reason"), &hReason, true);
        r.notes = rowText(row, QLatin1StringView("notes"), &hNotes, false);
        r.itemsCount = row.wholeNumber(QLatin1StringView("items_count"), &hCount).value_or(0);
        r.partyName = rowText(row, party, &hParty, true);
        out.rows.append(std::move(r));
    });
    // The reply goes back with readable still false. Callers must test that before using rows,
    // since rows appended before the reading failed would still be in the list.
    if (!o.ok) return out;
    out.readable = true;
    out.status = CrudOutcome::word(o.envelope);
    out.message = o.envelope.value(QStringLiteral("message")).toString();
    const QJsonValue stats = o.envelope.value(QStringLiteral("statistics"));
    if (stats.isObject()) {
        const QJsonObject s = stats.toObject();
        ReturnRegisterStatistics st;
        // An absent total keeps the struct's default, while one that is present but not whole is
        // replaced by the row count: "7.0" with five rows read gives 5.
        if (s.contains(QStringLiteral("total_returns")))
            st.totalReturns = wholeText(s.value(QStringLiteral("total_returns"))).value_or(out.rows.size());
        st.totalAmount = JsonRead::safeDouble(s.value(QStringLiteral("total_amount")).toVariant());
        // No such fallback here: a missing or unreadable figure for today is 0.
        st.todayReturns = wholeText(s.value(QStringLiteral("today_returns"))).value_or(0);
        out.statistics = st;
    }
    return out;
}

}  // namespace OnlineReturnsRegisterRows
