#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QPushButton;
class QWidget;

// The pieces both e-invoice lists (local and online) are drawn from: the
// pill chips of the status and date filters, the status vocabulary and the
// range picker of the custom period.
namespace ZatcaListKit {

QPushButton* chip(const QString& text, const QString& objectName);
// Filled in its colour while selected, outlined otherwise.
void paintChip(QAbstractButton* chip, bool selected, const QColor& colour);

// "sent", "pending", "failed": their texts and colours; any other value is
// shown as itself, in grey.
QString statusText(const QString& status);
QColor statusColor(const QString& status);
inline const QColor kAmber{0xC9, 0xA8, 0x4C};

// The custom period's picker (dialog "zatcaRangeDialog", fields
// "zatcaRangeFrom" and "zatcaRangeTo"): days from firstDay to today, the
// current range preselected. A confirmed range goes to picked (earlier day
// first); cancelling calls cancelled.
void pickRange(QWidget* host, QDate firstDay, std::optional<QDate> from, std::optional<QDate> to,
               std::function<void(QDate, QDate)> picked, std::function<void()> cancelled);

}  // namespace ZatcaListKit
