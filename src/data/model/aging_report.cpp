/*
 * Turns the aging data map into the rows, bands and totals of the report. AgingReport::fromJson is
 * the way in and hands each part to its own reader, after agingMapOf or agingListOf has replaced a
 * part of the wrong kind with an empty one. Summary rows and totals are rounded as they are read
 * and then made to add up, while invoices and risk figures keep their values as read.
 * Recommendations stay in the report as they came; agingAdviceText puts them into the interface
 * language when it is called.
 */
#include "data/model/aging_report.h"

#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <QHash>

#include <cmath>

namespace {

// A missing key, a null or a value that is no list gives an empty list, so the callers' loops
// simply run zero times.
QVariantList agingListOf(const QVariant& value) {
    if (JsonRead::isNull(value) || !JsonRead::isList(value)) return {};
    return value.toList();
}

// A list element that is no record becomes an empty map, so it still yields a row built from
// missing values instead of being dropped.
QVariantMap agingMapOf(const QVariant& value) { return ReportFigures::asRecord(value).value_or(QVariantMap{}); }

AgingRisk agingRiskOf(const QVariantMap& risk) {
    AgingRisk r;
    for (const QString& key : ReportFigures::keysInPrintOrder(risk)) {
        const QVariant value = risk.value(key);
        if (key == QLatin1String("recommendations")) {
            // A recommendation that did not come in a list is treated as a list of one, so both
            // forms pass through the same loop and the same test for empty text.
            const QVariantList list = JsonRead::isList(value) ? value.toList() : QVariantList{value};
            for (const QVariant& line : list) {
                const QString t = ReportFigures::plainText(line);
                if (!t.isEmpty()) r.recommendations.append(t);
            }
            continue;
        }
        // The value is kept as text and as number. An amount of 0 may therefore stand for a word,
        // and the text has to be looked at to tell the two apart.
        r.figures.append({key, ReportFigures::plainText(value), JsonRead::safeDouble(value)});
    }
    return r;
}

// Amounts and days are not rounded here, unlike those of AgingParty::of. The key member is not set
// from the map and stays 0.
AgingInvoice agingInvoiceOf(const QVariantMap& inv) {
    const QVariant customer = inv.value(QStringLiteral("customer_name"));
    // The supplier's name is used only when the customer's is null or missing, so a row that
    // carries both goes under the customer.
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

AgingParty AgingParty::of(const QVariantMap& party, const QString& nameKey) {
    const auto amount = [&party](const char* key) { return Money::round(JsonRead::safeDouble(party.value(QLatin1String(key)))); };
    AgingParty p;
    p.name = ReportFigures::plainText(party.value(nameKey));
    p.invoiceCount = JsonRead::safeDouble(party.value(QStringLiteral("invoice_count")));
    p.totalInvoiced = amount("total_invoiced");
    p.previousBalance = amount("previous_balance");
    p.returns = amount("returns");
    p.balance = amount("balance");
    // Worked out from the figures already rounded above, so the printed columns agree with each
    // other; a paid amount in the row itself is not read. With 1000 invoiced, 200 previous
    // balance, 50 returns and a balance of 400, paid is 750. The outer rounding removes what
    // binary subtraction leaves behind.
    p.totalPaid = Money::round(p.totalInvoiced + p.previousBalance - p.returns - p.balance);
    p.maxDaysOutstanding = JsonRead::safeDouble(party.value(QStringLiteral("max_days_outstanding")));
    return p;
}

AgingTotals AgingTotals::of(const QVariantMap& totals) {
    const auto amount = [&totals](const char* key) { return Money::round(JsonRead::safeDouble(totals.value(QLatin1String(key)))); };
    AgingTotals t;
    // The order fixes which age each index of bands means. The loop runs to bands.size(), so this
    // list must have an entry for every band.
    const char* bandKeys[] = {"current", "31_60", "61_90", "91_120", "over_120"};
    double sum = 0;
    qsizetype largest = 0;
    for (size_t i = 0; i < t.bands.size(); ++i) {
        t.bands[i] = amount(bandKeys[i]);
        sum += t.bands[i];
        // Sizes are compared without sign, so a large negative band can be the one adjusted. Of
        // equal bands the first is kept, and with all bands zero it is index 0.
        if (std::fabs(t.bands[i]) > std::fabs(t.bands[size_t(largest)])) largest = qsizetype(i);
    }
    t.previousBalance = amount("previous_balance");
    t.onAccount = amount("under_account");
    t.total = amount("grand_total");
    // What the lines' own roundings leave between them and the total.
    const double left = Money::round(t.total - (sum + t.previousBalance - t.onAccount));
    // Only a leftover under 0.05 counts as rounding; a larger one stays visible, and the lines
    // then do not add to the total. For example, bands of 100.33, 50.33 and 25.33 sum to 175.99;
    // against a total of 176.00 the 0.01 left over makes the first band 100.34.
    if (left != 0 && std::fabs(left) < 0.05) t.bands[size_t(largest)] = Money::round(t.bands[size_t(largest)] + left);
    return t;
}

QString agingAdviceText(const QString& advice) {
    // The Arabic sentence is both the lookup key and the Arabic label, and it must match to the
    // character. If the wording changes where the advice is produced, it must change here too, or
    // the advice is shown untranslated. The language is chosen at each call, so the table can be
    // built once.
    static const QHash<QString, QString> english{
        {QStringLiteral("نسبة الديون المتأخرة عالية جداً — اتخاذ إجراءات فورية"),
         QStringLiteral("Overdue debts are very high — act at once")},
        {QStringLiteral("مراجعة سياسات الائتمان والتحصيل"), QStringLiteral("Review the credit and collection policies")},
        {QStringLiteral("نسبة الديون المتأخرة متوسطة — تحتاج متابعة"),
         QStringLiteral("Overdue debts are moderate — keep following them up")},
        {QStringLiteral("التواصل مع العملاء المتأخرين"), QStringLiteral("Contact the customers who are late")},
        {QStringLiteral("وضع التحصيل جيد — استمر في المتابعة"),
         QStringLiteral("Collection is in good shape — keep following up")},
        {QStringLiteral("ديون قديمة تتجاوز 10% — قد تكون غير قابلة للتحصيل"),
         QStringLiteral("Old debts exceed 10% — they may not be collectable")},
        {QStringLiteral("النظر في إجراءات قانونية أو شطب الديون المعدومة"),
         QStringLiteral("Consider legal action or writing off bad debts")},
        {QStringLiteral("نسبة المستحقات المتأخرة للموردين عالية جداً — جدولة السداد فوراً"),
         QStringLiteral("Overdue payables are very high — schedule the payments at once")},
        {QStringLiteral("مراجعة شروط الدفع مع الموردين"), QStringLiteral("Review the payment terms with the suppliers")},
        {QStringLiteral("نسبة المستحقات المتأخرة للموردين متوسطة — تحتاج متابعة"),
         QStringLiteral("Overdue payables are moderate — keep following them up")},
        {QStringLiteral("التواصل مع الموردين بشأن المبالغ المتأخرة"),
         QStringLiteral("Contact the suppliers about the late amounts")},
        {QStringLiteral("وضع السداد جيد — استمر في المتابعة"), QStringLiteral("Payments are in good shape — keep following up")},
        {QStringLiteral("مستحقات قديمة للموردين تتجاوز 10% — راجعها معهم وسددها"),
         QStringLiteral("Old payables exceed 10% — review and settle them with the suppliers")},
    };
    const auto it = english.constFind(advice);
    return it == english.constEnd() ? advice : translateDatabase(advice, it.value());
}

AgingReport AgingReport::fromJson(const QVariantMap& data, bool customers) {
    AgingReport r;
    r.totals = AgingTotals::of(agingMapOf(data.value(QStringLiteral("totals"))));

    const QVariantMap risk = agingMapOf(data.value(QStringLiteral("risk_analysis")));
    // A missing, malformed or empty analysis has become an empty map by now, so this one test
    // leaves risk unset in all three cases.
    if (!risk.isEmpty()) r.risk = agingRiskOf(risk);

    // This key serves the summary rows only; agingInvoiceOf finds the party's name by itself.
    const QString nameKey = customers ? QStringLiteral("customer_name") : QStringLiteral("supplier_name");
    // Suppliers' rows are read from this same key as well; only the name key inside each row
    // differs.
    for (const QVariant& item : agingListOf(data.value(QStringLiteral("summary_by_customer")))) {
        r.summary.append(AgingParty::of(agingMapOf(item), nameKey));
    }

    const QVariantMap aged = agingMapOf(data.value(QStringLiteral("aged_invoices")));
    for (const QString& key : ReportFigures::keysInPrintOrder(aged)) {
        // A band whose value is no list is still added, with no invoices and a count of 0, so its
        // heading is not lost.
        AgingBand band{key, {}, 0};
        for (const QVariant& item : agingListOf(aged.value(key))) band.invoices.append(agingInvoiceOf(agingMapOf(item)));
        band.count = band.invoices.size();
        r.bands.append(std::move(band));
    }
    return r;
}
