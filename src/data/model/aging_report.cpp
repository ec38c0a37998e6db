#include "data/model/aging_report.h"

#include "core/functions/json_read.h"

namespace {

QVariantList agingListOf(const QVariant& value) {
    if (JsonRead::isNull(value) || !JsonRead::isList(value)) return {};
    return value.toList();
}

QVariantMap agingMapOf(const QVariant& value) { return ReportFigures::asRecord(value).value_or(QVariantMap{}); }

AgingRisk agingRiskOf(const QVariantMap& risk) {
    AgingRisk r;
    for (const QString& key : ReportFigures::keysInPrintOrder(risk)) {
        const QVariant value = risk.value(key);
        if (key == QLatin1String("recommendations")) {
            const QVariantList list = JsonRead::isList(value) ? value.toList() : QVariantList{value};
            for (const QVariant& line : list) {
                const QString t = ReportFigures::plainText(line);
                if (!t.isEmpty()) r.recommendations.append(t);
            }
            continue;
        }
        r.figures.append({key, ReportFigures::plainText(value), JsonRead::safeDouble(value)});
    }
    return r;
}

AgingInvoice agingInvoiceOf(const QVariantMap& inv) {
    const QVariant customer = inv.value(QStringLiteral("customer_name"));
    const QVariant party = JsonRead::isNull(customer) ? inv.value(QStringLiteral("supplier_name")) : customer;
    AgingInvoice r;
    r.invoiceNumber = ReportFigures::plainText(inv.value(QStringLiteral("invoice_number")));
    r.partyName = ReportFigures::plainText(party);
    r.invoiceDate = ReportFigures::plainText(inv.value(QStringLiteral("invoice_date")));
    r.balance = JsonRead::safeDouble(inv.value(QStringLiteral("balance")));
    r.daysOutstanding = JsonRead::safeDouble(inv.value(QStringLiteral("days_outstanding")));
    r.invoiceAmount = JsonRead::safeDouble(inv.value(QStringLiteral("invoice_amount")));
    r.paid = JsonRead::safeDouble(inv.value(QStringLiteral("paid_amount")));
    return r;
}

}  // namespace

AgingReport AgingReport::fromJson(const QVariantMap& data, bool customers) {
    AgingReport r;
    const QVariantMap totals = agingMapOf(data.value(QStringLiteral("totals")));
    const char* totalKeys[] = {"current", "31_60", "61_90", "91_120", "over_120", "grand_total"};
    for (size_t i = 0; i < r.totals.size(); ++i) r.totals[i] = JsonRead::safeDouble(totals.value(QLatin1String(totalKeys[i])));

    const QVariantMap risk = agingMapOf(data.value(QStringLiteral("risk_analysis")));
    if (!risk.isEmpty()) r.risk = agingRiskOf(risk);

    const QString nameKey = customers ? QStringLiteral("customer_name") : QStringLiteral("supplier_name");
    for (const QVariant& item : agingListOf(data.value(QStringLiteral("summary_by_customer")))) {
        const QVariantMap party = agingMapOf(item);
        r.summary.append({ReportFigures::plainText(party.value(nameKey)),
                          JsonRead::safeDouble(party.value(QStringLiteral("invoice_count"))),
                          JsonRead::safeDouble(party.value(QStringLiteral("total_invoiced"))),
                          JsonRead::safeDouble(party.value(QStringLiteral("total_paid"))),
                          JsonRead::safeDouble(party.value(QStringLiteral("max_days_outstanding"))),
                          JsonRead::safeDouble(party.value(QStringLiteral("balance")))});
    }

    const QVariantMap aged = agingMapOf(data.value(QStringLiteral("aged_invoices")));
    for (const QString& key : ReportFigures::keysInPrintOrder(aged)) {
        AgingBand band{key, {}, 0};
        for (const QVariant& item : agingListOf(aged.value(key))) band.invoices.append(agingInvoiceOf(agingMapOf(item)));
        band.count = band.invoices.size();
        r.bands.append(std::move(band));
    }
    return r;
}
