/*
 * Turns stored status codes and month numbers into words of the interface language, and adds up
 * allowances. The words are looked up by key through txt() at each call and nothing is kept here.
 */
#include "data/domain/employees/employee_texts.h"

#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"

namespace EmployeeTexts {

QString statusText(const std::optional<QString>& status) {
    // A missing status becomes an empty string, which matches no code below and so ends at the
    // last text, like an unrecognised one.
    const QString s = status.value_or(QString());
    if (s == QLatin1String("active")) return txt("723");
    if (s == QLatin1String("inactive")) return txt("724");
    if (s == QLatin1String("terminated")) return txt("725");
    return txt("726");
}

double fixedAllowances(const EmployeeModel& employee) {
    double total = 0;
    for (const EmployeeAllowanceModel& a : employee.allowances)
        if (a.isFixed()) total += a.amount();
    return total;
}

QString paymentStatusText(const std::optional<QString>& status) {
    // An optional that holds nothing compares unequal to every text, so a missing status reaches
    // the final return without being unwrapped.
    if (status == QLatin1String("pending")) return txt("781");
    if (status == QLatin1String("paid")) return txt("288");
    if (status == QLatin1String("partially_paid")) return txt("289");
    return txt("726");
}

QString monthName(int month) {
    // The text tables hold the month names, January to December, under 3000 to 3011.
    if (month < 1 || month > 12) return QString::number(month);
    // Month 1 gives key 3000; the check above keeps other numbers from picking an unrelated text.
    return txt(QString::number(2999 + month));
}

}  // namespace EmployeeTexts
