#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One budget header: a named plan for one fiscal year. Keys are the column
// and reply names.
class BudgetModel {
public:
    std::optional<qint64> id;
    std::optional<QString> branch_id;
    std::optional<QString> budget_name;
    std::optional<qint64> budget_year;
    std::optional<QString> start_date;
    std::optional<QString> end_date;
    std::optional<QString> budget_type;
    std::optional<QString> status;
    std::optional<qint64> approved_by;
    std::optional<QString> approved_date;
    std::optional<QString> notes;
    std::optional<qint64> created_by;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    // Integers must be integers and texts texts (anything else is refused
    // with JsonRead::RecordReadError); branch_id takes the text of whatever it is.
    static BudgetModel fromJson(const QVariantMap& map);
    // The fourteen keys, absent values as null.
    QVariantMap toJson() const;
    static const QStringList& keys();
};

// The four totals of one period's budget lines beside the journal: what
// the analysis screen shows and its printed report.
struct BudgetTotals {
    double budgeted = 0;
    double actual = 0;
    double variance = 0;
    double variancePercentage = 0;
};

// One line of a period's analysis as the screen shows it and the report
// prints it, read once from a stored row or the server's reply. Any value is
// taken: a code or name of another kind prints as its text, an amount that is
// no number counts 0.
struct BudgetAnalysisLine {
    QString accountCode;
    QString accountName;
    std::optional<QString> costCenterName;  // absent: the line has no center
    double budgetedAmount = 0;
    double actualAmount = 0;

    double variance() const { return actualAmount - budgetedAmount; }
    // The variance as a percentage of the budgeted amount (0 when that is 0).
    double ratio() const { return budgetedAmount != 0 ? variance() / budgetedAmount * 100.0 : 0.0; }

    // Keys account_code, account_name, cost_center_name, budgeted_amount,
    // actual_amount.
    static BudgetAnalysisLine fromJson(const QVariantMap& row);
    // The same from the five values in that order (a query's columns).
    static BudgetAnalysisLine of(const QVariant& accountCode, const QVariant& accountName, const QVariant& costCenterName,
                                 const QVariant& budgetedAmount, const QVariant& actualAmount);
    static QList<BudgetAnalysisLine> listFromJson(const QList<QVariantMap>& rows);
};

// One period's analysis as the company server answers it: its lines and the
// totals it computed.
struct BudgetAnalysisReply {
    QList<BudgetAnalysisLine> lines;
    BudgetTotals totals;

    // The reply's "data" object: "lines" (elements that are no object are
    // passed over) and "totals" (total_budgeted, total_actual,
    // total_variance, total_variance_percentage; 0 for what is no number).
    static BudgetAnalysisReply fromJson(const QVariantMap& data);
    // The totals of `lines`: sums, actual less budgeted, and that as a
    // percentage of the budgeted (0 with nothing budgeted).
    static BudgetTotals totalsOf(const QList<BudgetAnalysisLine>& lines);
};

// One budget line while a form holds it.
class BudgetLineModel {
public:
    std::optional<qint64> id;
    std::optional<qint64> budget_id;
    std::optional<qint64> account_id;
    std::optional<qint64> cost_center_id;
    QString period;
    double budgeted_amount = 0;
    std::optional<double> actual_amount;
    std::optional<double> variance;
    std::optional<double> variance_percentage;
    std::optional<QString> notes;
    std::optional<QString> created_at;
    std::optional<QString> updated_at;

    // A new line of the entry form: January of this calendar year, amount 0.
    static BudgetLineModel fresh();
    QVariantMap toJson() const;
    static const QStringList& keys();
};

// The budget types and statuses with their labels in the interface language.
namespace BudgetVocabulary {
struct Choice {
    QString value;
    QString label;
};
QList<Choice> budgetTypes();
// "" for a status outside the four.
QString statusName(const std::optional<QString>& status);
// An amount typed in a form: surrounding blanks ignored; anything that is not
// a finite decimal number gives 0.
double amountOf(const QString& text);
// An amount as a line map holds it (number or numeric text); 0 otherwise.
double amountOf(const QVariant& value);
// The shortest decimal text that always shows a fraction (1500.0, 1500.5).
QString amountText(double value);
}  // namespace BudgetVocabulary
