#pragma once

#include <QString>

// Where the expense forms go after a save: the list replaces every page.
namespace ExpenseNavigation {
// The list of the system whose store is online or local.
inline QString listRoute(bool online) {
    return online ? QStringLiteral("/onlineExpensesView") : QStringLiteral("/localExpensesView");
}

// The entry forms: the list replaces every page and the success dialog "24"
// with "25" shows, closed by itself one second later if still open. With a
// warning (the expense stands but its voucher or entry does not), the
// warning "483" with that text shows instead and stays until closed.
void afterSave(const QString& listRoute, const QString& warning = {});
// The edit forms: the list replaces every page, then "24" with "25".
void afterEdit(const QString& listRoute);
// Nothing changed: back to the list with the warning "24" / "35".
void unchanged(const QString& listRoute);

}  // namespace ExpenseNavigation
