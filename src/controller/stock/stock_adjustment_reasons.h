#pragma once

#include <QColor>
#include <QString>

// How a logged stock change's reason reads and which colour marks it. Both
// systems' histories share the table; only the online one knows transfers.
namespace StockAdjustmentReasons {

// The text of the reason in the interface language; a key the table does
// not know (or, without transfers, a transfer) reads as itself.
QString format(const QString& reason, bool withTransfers = false);
// #8E8E8E for a key the table does not know.
QColor color(const QString& reason, bool withTransfers = false);

}  // namespace StockAdjustmentReasons
