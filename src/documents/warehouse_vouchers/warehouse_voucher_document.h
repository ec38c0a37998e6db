#pragma once

#include "data/model/warehouse_transaction_model.h"
#include "documents/print/print_document.h"

#include <QString>

#include <optional>

// The printed store voucher: a coloured header box, the lines table (row
// number at the start edge) and, when there are notes, a notes box. The table runs onto further pages rather than dropping lines.
class WarehouseVoucherDocument {
public:
    struct Options {
        bool arabic = true;
        // Online: the voucher's branch name; std::nullopt leaves the line out.
        std::optional<QString> branchName{};
        QString formattedDate{};
    };

    static Print::PrintDocument build(const WarehouseTransactionModel& voucher, const Options& options);
    // One table cell: centred, 5 points around; heading cells 10 points bold.
    static Print::BlockPtr _pdfCell(const QString& text, bool bold = false, bool header = false);
    // What the share sheet names the file.
    static QString shareFileName(const WarehouseTransactionModel& voucher);
    static QColor fillOf(const QString& type);
    static QColor borderOf(const QString& type);
};
