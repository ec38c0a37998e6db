#pragma once

#include <QString>

#include <optional>

// Who acts on a budget: the signed-in user's id from the session, and
// whether that user may approve and delete budgets.
namespace BudgetActingUser {
// The session's "id" as a whole number; absent when nobody is signed in.
std::optional<qint64> id();
// The id as decimal text for the company server; "1" when absent.
QString idText();
// Administrators and accountants approve and delete budgets; anyone else
// gets the permission refusal and false.
bool guardManage();
}  // namespace BudgetActingUser
