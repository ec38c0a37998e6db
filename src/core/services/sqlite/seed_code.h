#pragma once

#include <QString>

// The seeded accounts the program posts to or reads by their code, named:
// the only place outside the chart's rows (LocalSeeds::accounts) that writes
// a code out, so a code is changed here and nowhere else. Both systems read
// them (the company's chart keeps the same codes).
namespace SeedCode {
inline QString mainCash() { return QStringLiteral("1111"); }
inline QString banks() { return QStringLiteral("1112"); }
inline QString receivables() { return QStringLiteral("1120"); }
inline QString inventory() { return QStringLiteral("1131"); }
inline QString land() { return QStringLiteral("1210"); }
inline QString buildings() { return QStringLiteral("1220"); }
inline QString buildingsDepreciation() { return QStringLiteral("1221"); }
inline QString vehicles() { return QStringLiteral("1230"); }
inline QString vehiclesDepreciation() { return QStringLiteral("1231"); }
inline QString furniture() { return QStringLiteral("1240"); }
inline QString furnitureDepreciation() { return QStringLiteral("1241"); }
inline QString currentLiabilities() { return QStringLiteral("2100"); }
inline QString payables() { return QStringLiteral("2110"); }
inline QString vat() { return QStringLiteral("2120"); }
inline QString salariesPayable() { return QStringLiteral("2130"); }
inline QString capital() { return QStringLiteral("3100"); }
inline QString retainedEarnings() { return QStringLiteral("3200"); }
inline QString drawings() { return QStringLiteral("3300"); }
inline QString salesRevenue() { return QStringLiteral("4100"); }
inline QString salesReturns() { return QStringLiteral("4110"); }
inline QString salesDiscounts() { return QStringLiteral("4150"); }
inline QString purchaseDiscounts() { return QStringLiteral("4160"); }
inline QString rounding() { return QStringLiteral("4170"); }
inline QString otherRevenue() { return QStringLiteral("4200"); }
inline QString expenses() { return QStringLiteral("5000"); }
inline QString costOfGoods() { return QStringLiteral("5100"); }
inline QString purchaseReturns() { return QStringLiteral("5110"); }
inline QString salaries() { return QStringLiteral("5200"); }
inline QString generalExpenses() { return QStringLiteral("5600"); }
inline QString depreciationExpense() { return QStringLiteral("5700"); }
inline QString lossOnAssetSale() { return QStringLiteral("5800"); }
inline QString badDebts() { return QStringLiteral("5900"); }
inline QString gainOnAssetSale() { return QStringLiteral("7100"); }
}  // namespace SeedCode
