#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Figures of the online dashboard from the server's lists. Fields are read
// as text, whether the server sent a number or a string; an amount that is
// missing or no number counts 0. A reply whose list is not a list of
// objects cannot be read: the readers throw JsonRead::RecordReadError.
namespace OnlineHomeKpiReader {

// "data", else the named member, else an empty list.
QJsonArray listOf(const QJsonObject& reply, const QString& member);

struct SalesFigures {
    double todaySales = 0;
    qint64 deferredInvoicesCount = 0;
};
// Today's total by the "created_at" text's date; deferred ones of any date.
SalesFigures sales(const QJsonArray& list, const QDate& today);
// From the first of today's month on, by plain text order of "created_at".
double monthPurchases(const QJsonArray& list, const QDate& today);
// Every listed row at or below threshold, zero and negatives included.
qint64 lowStockCount(const QJsonArray& list, int threshold);
// Rows whose "is_active" reads "1".
double treasuryBalance(const QJsonArray& list);

}  // namespace OnlineHomeKpiReader
