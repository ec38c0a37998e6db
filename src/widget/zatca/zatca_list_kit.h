#pragma once

#include "core/constant/app_icon.h"
#include "core/table/table_cell.h"
#include "zatca_settings/services/zatca_invoices_query.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include "core/constant/kit_palette.h"

class QAbstractButton;
class QFormLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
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
inline const QColor kAmber = KitPalette::gold;
// Sent: a check in a circle; pending: a clock; failed: an error mark; any
// other value: the info mark.
AppIcon statusIcon(const QString& status);
// The status pill of a list row: its icon and text in the status colour.
TableCell statusPill(const QString& status);

// The custom period's picker (dialog "zatcaRangeDialog", the kit's date fields
// "zatcaRangeFrom" and "zatcaRangeTo"): days from firstDay to today, the
// current range preselected. A confirmed range goes to picked (earlier day
// first); cancelling calls cancelled.
void pickRange(QWidget* host, QDate firstDay, std::optional<QDate> from, std::optional<QDate> to,
               std::function<void(QDate, QDate)> picked, std::function<void()> cancelled);

// The register's refresh button ("zatcaInvoicesRefresh").
QToolButton* refreshButton();
// The search in invoice id and UUID ("zatcaInvoicesSearch"); each change of
// its text goes to changed.
QLineEdit* searchField(const std::function<void(const QString&)>& changed);

using Chips = QHash<QString, QAbstractButton*>;

// The status chips ("zatcaStatus_<value>": all, sent, pending, failed) added
// to row, then a stretch; a click hands its value to picked. With icons,
// each chip shows its status's icon (all: a list).
void addStatusChips(QHBoxLayout* row, Chips& chips, const std::function<void(const QString&)>& picked,
                    bool withIcons = false);
// The preset date chips ("zatcaDate_<value>": all, today, week, month,
// quarter) added to row; a click hands its value to picked.
void addDatePresetChips(QHBoxLayout* row, Chips& chips, const std::function<void(const QString&)>& picked);
// The selected date chip filled in navy.
void paintDateChips(const Chips& chips, const QString& selected);
// Each status chip's text and count, the selected one filled; sentText is
// the list's own word for the sent chip.
void paintStatusChips(const Chips& chips, const ZatcaStatusCounts& counts, const QString& selected, const QString& sentText);

// The four totals cards (labels "zatcaTotal_<key>": count, total, vat, net)
// laid two by two into grid; their value labels go to labels by key.
void addTotalsCards(QGridLayout* grid, QHash<QString, QLabel*>& labels);
void showTotals(const QHash<QString, QLabel*>& labels, const ZatcaInvoiceTotals& totals);

// A custom range on the filter, earlier day first; false (filter untouched)
// when either day is invalid.
bool setCustomRange(ZatcaInvoiceFilter& filter, QDate from, QDate to);

// The scrolling pane under the list that holds the selected invoice's
// details ("zatcaInvoiceDetails"); its column goes to column.
QScrollArea* detailsPane(QWidget*& details, QVBoxLayout*& column);
// Empties the details column.
void clearDetails(QVBoxLayout* column);
// The details card ("zatcaInvoiceCard") framed in the status colour with its
// title line; the card's column goes to column.
QFrame* detailsCard(const QString& invoiceId, const QString& status, QVBoxLayout*& column);
// One selectable "label: value" line of the details.
void addDetailRow(QFormLayout* rows, const QString& label, const QString& value, const QString& objectName);
// The failure reason box ("zatcaFailureBox") with the given copy button.
QFrame* failureBox(const QString& message, QAbstractButton* copy);

}  // namespace ZatcaListKit
