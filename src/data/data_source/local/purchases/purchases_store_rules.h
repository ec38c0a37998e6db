#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <stdexcept>

class MyServices;

// The small rules that the purchase invoice store's save, void and line
// corrections share (the statements themselves go through SalesStoreSql's
// per-connection cache).
namespace PurchasesStoreRules {

// A cash purchase the default cash box cannot pay.
class BoxShort : public std::runtime_error {
public:
    explicit BoxShort(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The preference "allow_negative_balance" (missing: off).
bool allowNegativeBalance(MyServices* services);

// The text as the NOT NULL columns take it: "" for an absent one.
QString storedText(const QVariant& value);

// The unit a stock move is booked under: "default" for a line without one.
QString stockUnit(const QString& unit);

// The first unit row of the item with that Arabic or English name gains the
// quantity (purchases keep fractions: 2 + 1.5 = 3.5); none: nothing.
void raiseFirstUnitRow(const QSqlDatabase& db, const QString& itemId, const QString& unit, double quantity);
// The same row loses the quantity, never below 0.
void lowerFirstUnitRow(const QSqlDatabase& db, const QString& itemId, const QString& unit, double quantity);

// Calls the test seam with the point's name, when one is set.
void passPoint(const char* point);

}  // namespace PurchasesStoreRules
