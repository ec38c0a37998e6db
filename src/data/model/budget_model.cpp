/*
 * Reads and writes budget headers and lines, and builds the comparison of budgeted with actual
 * amounts. Headers are read strictly, while analysis lines accept any value and count a bad amount
 * as 0. Stored rows and server replies meet in BudgetAnalysisLine::of, so both are read by the
 * same rules. Totals come either from the server, through BudgetAnalysisReply::fromJson, or from
 * the lines, through totalsOf. BudgetVocabulary supplies the labels and the conversion of amounts.
 */
#include "data/model/budget_model.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "data/model/report_figures.h"

#include <QDate>


// A QVariantMap sorts its keys, so the map from toJson cannot carry this order; code that needs it
// must take it from here. A new field belongs in this list, in fromJson and in toJson.
const QStringList& BudgetModel::keys() {
    static const QStringList k{"id",          "branch_id", "budget_name",   "budget_year", "start_date",
                               "end_date",    "budget_type", "status",      "approved_by", "approved_date",
                               "notes",       "created_by", "created_at",   "updated_at"};
    return k;
}

// One value of the wrong kind ends the whole read with an exception, so a partly filled header is
// never returned.
BudgetModel BudgetModel::fromJson(const QVariantMap& m) {
    BudgetModel b;
    b.id = JsonRead::integer(m, "id");
    b.branch_id = JsonRead::textOrNull(m, "branch_id");
    b.budget_name = JsonRead::string(m, "budget_name");
    b.budget_year = JsonRead::integer(m, "budget_year");
    b.start_date = JsonRead::string(m, "start_date");
    b.end_date = JsonRead::string(m, "end_date");
    b.budget_type = JsonRead::string(m, "budget_type");
    b.status = JsonRead::string(m, "status");
    b.approved_by = JsonRead::integer(m, "approved_by");
    b.approved_date = JsonRead::string(m, "approved_date");
    b.notes = JsonRead::string(m, "notes");
    b.created_by = JsonRead::integer(m, "created_by");
    b.created_at = JsonRead::string(m, "created_at");
    b.updated_at = JsonRead::string(m, "updated_at");
    return b;
}

QVariantMap BudgetModel::toJson() const {
    return {{"id", JsonRead::value(id)},
            {"branch_id", JsonRead::value(branch_id)},
            {"budget_name", JsonRead::value(budget_name)},
            {"budget_year", JsonRead::value(budget_year)},
            {"start_date", JsonRead::value(start_date)},
            {"end_date", JsonRead::value(end_date)},
            {"budget_type", JsonRead::value(budget_type)},
            {"status", JsonRead::value(status)},
            {"approved_by", JsonRead::value(approved_by)},
            {"approved_date", JsonRead::value(approved_date)},
            {"notes", JsonRead::value(notes)},
            {"created_by", JsonRead::value(created_by)},
            {"created_at", JsonRead::value(created_at)},
            {"updated_at", JsonRead::value(updated_at)}};
}

// Must name the same keys as BudgetLineModel::toJson; nothing here checks one against the other.
const QStringList& BudgetLineModel::keys() {
    static const QStringList k{"id",       "budget_id",     "account_id", "cost_center_id",      "period",     "budgeted_amount",
                               "actual_amount", "variance", "variance_percentage", "notes", "created_at", "updated_at"};
    return k;
}

BudgetLineModel BudgetLineModel::fresh() {
    BudgetLineModel l;
    // The year comes from AppClock, and the month is fixed: on any day of 2025 this gives
    // "2025-01". The ids stay unset until the caller fills them.
    l.period = QString::number(AppClock::today().year()) + QStringLiteral("-01");
    return l;
}

// Period and budgeted amount are plain members and so are never null here, while an actual amount
// or variance not yet known is written as null, which keeps it distinct from 0.
QVariantMap BudgetLineModel::toJson() const {
    return {{"id", JsonRead::value(id)},
            {"budget_id", JsonRead::value(budget_id)},
            {"account_id", JsonRead::value(account_id)},
            {"cost_center_id", JsonRead::value(cost_center_id)},
            {"period", period},
            {"budgeted_amount", budgeted_amount},
            {"actual_amount", JsonRead::value(actual_amount)},
            {"variance", JsonRead::value(variance)},
            {"variance_percentage", JsonRead::value(variance_percentage)},
            {"notes", JsonRead::value(notes)},
            {"created_at", JsonRead::value(created_at)},
            {"updated_at", JsonRead::value(updated_at)}};
}

BudgetAnalysisLine BudgetAnalysisLine::fromJson(const QVariantMap& row) {
    return of(row.value(QStringLiteral("account_code")), row.value(QStringLiteral("account_name")),
              row.value(QStringLiteral("cost_center_name")), row.value(QStringLiteral("budgeted_amount")),
              row.value(QStringLiteral("actual_amount")));
}

// Both the map reader and a query's columns end here, so a change to how a value is read applies
// to both. The arguments share one type, so a swapped order would compile unnoticed.
BudgetAnalysisLine BudgetAnalysisLine::of(const QVariant& accountCode, const QVariant& accountName,
                                          const QVariant& costCenterName, const QVariant& budgetedAmount,
                                          const QVariant& actualAmount) {
    BudgetAnalysisLine l;
    l.accountCode = ReportFigures::plainText(accountCode);
    l.accountName = ReportFigures::plainText(accountName);
    // Without this test a null center would still set the optional, and the line would look as if
    // it had a center.
    if (!JsonRead::isNull(costCenterName)) l.costCenterName = ReportFigures::plainText(costCenterName);
    l.budgetedAmount = BudgetVocabulary::amountOf(budgetedAmount);
    l.actualAmount = BudgetVocabulary::amountOf(actualAmount);
    return l;
}

// Gives one line for each row, in the same order, so positions in the two lists match.
QList<BudgetAnalysisLine> BudgetAnalysisLine::listFromJson(const QList<QVariantMap>& rows) {
    QList<BudgetAnalysisLine> out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(fromJson(r));
    return out;
}

// The totals are taken as the server sent them and are not checked against the lines. Without
// "lines" or "totals" the result has an empty list or zero totals.
BudgetAnalysisReply BudgetAnalysisReply::fromJson(const QVariantMap& data) {
    BudgetAnalysisReply r;
    // The type is tested first because toMap on anything else gives an empty map, which would add
    // a blank line with zero amounts.
    for (const QVariant& v : data.value(QStringLiteral("lines")).toList())
        if (v.typeId() == QMetaType::QVariantMap) r.lines.append(BudgetAnalysisLine::fromJson(v.toMap()));
    const QVariantMap t = data.value(QStringLiteral("totals")).toMap();
    r.totals.budgeted = BudgetVocabulary::amountOf(t.value(QStringLiteral("total_budgeted")));
    r.totals.actual = BudgetVocabulary::amountOf(t.value(QStringLiteral("total_actual")));
    r.totals.variance = BudgetVocabulary::amountOf(t.value(QStringLiteral("total_variance")));
    r.totals.variancePercentage = BudgetVocabulary::amountOf(t.value(QStringLiteral("total_variance_percentage")));
    return r;
}

namespace BudgetVocabulary {

// The labels are looked up at each call, so a list kept by the caller stays in the language it was
// made in. The values are what gets stored and do not change with the language.
QList<Choice> budgetTypes() {
    return {{QStringLiteral("monthly"), translateDatabase("شهرية", "Monthly")},
            {QStringLiteral("quarterly"), translateDatabase("ربع سنوية", "Quarterly")},
            {QStringLiteral("annual"), translateDatabase("سنوية", "Annual")}};
}

// A missing status and an unknown one both give empty text, so the caller cannot tell them apart
// from the result.
QString statusName(const std::optional<QString>& status) {
    if (!status) return QString();
    if (*status == QLatin1String("draft")) return translateDatabase("مسودة", "Draft");
    if (*status == QLatin1String("approved")) return translateDatabase("معتمدة", "Approved");
    if (*status == QLatin1String("active")) return translateDatabase("نشطة", "Active");
    if (*status == QLatin1String("closed")) return translateDatabase("مقفلة", "Closed");
    return QString();
}

double amountOf(const QString& text) { return JsonRead::finiteDouble(text); }

// The argument's type picks the overload: a QString for text typed in a form, a QVariant for a
// stored or received value.
double amountOf(const QVariant& value) { return JsonRead::finiteDouble(value); }

QString amountText(double value) { return JsonRead::realText(value); }

}  // namespace BudgetVocabulary

// Lines of 1000 budgeted with 1200 actual and 500 budgeted with 450 actual give 1500, 1650, a
// variance of 150 and 10 percent. An empty list gives four zeros.
BudgetTotals BudgetAnalysisReply::totalsOf(const QList<BudgetAnalysisLine>& lines) {
    BudgetTotals t;
    for (const BudgetAnalysisLine& l : lines) {
        t.budgeted += l.budgetedAmount;
        t.actual += l.actualAmount;
    }
    t.variance = t.actual - t.budgeted;
    // Taken from the sums, not from the lines' own ratios: in that example those are 20 and -10,
    // whose average of 5 would be wrong. With nothing budgeted the division is skipped, so 300
    // spent shows a variance of 300 but 0 percent.
    t.variancePercentage = t.budgeted != 0 ? t.variance / t.budgeted * 100.0 : 0.0;
    return t;
}
