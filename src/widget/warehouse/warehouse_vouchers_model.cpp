/*
 * Turns the voucher list into table rows that are built on first request and cached until the list
 * changes. setVouchers replaces the list and empties the cache, rowAt fills a slot through
 * buildRow, and the buttons in a row find their voucher again through byKey before they call a
 * hook. The column titles, the cells and the fixed positions used for the tooltip and the print
 * button all have to agree on one order.
 */
#include "widget/warehouse/warehouse_vouchers_model.h"

#include "controller/warehouse/warehouse_controller.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/kit_palette.h"

namespace {

const QColor kVoucherViewBlue = KitPalette::blue;

// The order must match the cells buildRow appends. Without the branch column there are six titles
// and the line count sits at index 4; with it there are seven and the count moves to 5, as
// linesColumn() says. The buttons stay last, which setPrinting relies on.
QStringList voucherColumns(bool branchColumn) {
    QStringList c{QStringLiteral("#"), txt("687"), txt("942"), txt("943")};
    if (branchColumn) c.append(txt("1578"));
    c << txt("429") << txt("869");
    return c;
}

}  // namespace

WarehouseVouchersModel::WarehouseVouchersModel(Hooks hooks, QObject* parent)
    : KitTableModel(parent), m_hooks(std::move(hooks)) {
    setColumns(voucherColumns(false));
}

void WarehouseVouchersModel::setVouchers(const QList<WarehouseTransactionModel>& vouchers, bool branchColumn) {
    // Shared lists use one data block. Since m_vouchers holds a reference to it, an edit elsewhere
    // detaches into a new block and fails this test. A changed branch column must get past it even
    // for the same list, because the cached rows would have one cell too many or too few.
    if (branchColumn == m_branchColumn && vouchers.isSharedWith(m_vouchers) && vouchers.size() == m_vouchers.size())
        return;
    if (branchColumn != m_branchColumn) {
        m_branchColumn = branchColumn;
        setColumns(voucherColumns(branchColumn));
    }
    beginResetModel();
    m_vouchers = vouchers;
    m_rows.clear();
    // One null slot per voucher, which rowAt fills later.
    m_rows.resize(size_t(m_vouchers.size()));
    endResetModel();
}

void WarehouseVouchersModel::setPrinting(bool printing) {
    if (printing == m_printing) return;
    m_printing = printing;
    const int actions = columnCount() - 1;
    for (const std::unique_ptr<TableRow>& row : m_rows) {
        // A row not built yet needs no update, as buildRow reads m_printing itself.
        if (!row) continue;
        // Index 1 is print in buildRow's {view, print, remove}; reordering those buttons means
        // changing this index too.
        TableAction& print = row->cells[actions].actions[1];
        print.enabled = !printing;
        print.icon = printing ? AppIcon::Clock : AppIcon::Print;
    }
    if (!m_vouchers.isEmpty()) emit dataChanged(index(0, actions), index(int(m_vouchers.size()) - 1, actions));
}

int WarehouseVouchersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_vouchers.size());
}

const TableRow* WarehouseVouchersModel::rowAt(int row) const {
    if (row < 0 || row >= int(m_rows.size())) return nullptr;
    std::unique_ptr<TableRow>& slot = m_rows[size_t(row)];
    // The cache is mutable so that this const getter can fill it. The row sits behind a unique_ptr
    // and keeps its address until setVouchers clears the slots.
    if (!slot) slot = std::make_unique<TableRow>(buildRow(row));
    return slot.get();
}

const WarehouseTransactionModel* WarehouseVouchersModel::byKey(const QVariant& key) const {
    const int row = key.toInt();
    // A position beyond the current list gives null, and the button handlers then do nothing.
    return row >= 0 && row < m_vouchers.size() ? &m_vouchers[row] : nullptr;
}

TableRow WarehouseVouchersModel::buildRow(int row) const {
    const WarehouseTransactionModel& v = m_vouchers[row];
    const bool in = v.type == QLatin1String("in");
    const QColor typeColor = in ? KitPalette::green : KitPalette::gold;
    TableRow r;
    // Keyed by position: the list is swapped whole, never edited in place.
    r.key = row;
    r.cells.reserve(7);
    r.cells.append(QString::number(row + 1));
    r.cells.append(TableCell::badged((in ? QStringLiteral("↓ ") + txt("1603") : QStringLiteral("↑ ") + txt("1604")),
                                     KitPalette::alpha(typeColor, 0.12), typeColor));
    TableCell number(v.invoiceNumber);
    number.bold = true;
    r.cells.append(number);
    TableCell date(WarehouseController::formatDate(v.date));
    date.foreground = KitPalette::grey;
    r.cells.append(date);
    if (m_branchColumn) {
        TableCell branch(m_hooks.branchName ? m_hooks.branchName(v) : QString());
        branch.foreground = KitPalette::grey;
        r.cells.append(branch);
    }
    r.cells.append(TableCell::badged(QString::number(v.items.size()) + QLatin1Char(' ') + txt("584"),
                                     KitPalette::alpha(KitPalette::navy, 0.10), KitPalette::navy));
    // The handlers look the voucher up at click time instead of keeping a reference to v, which
    // would dangle once the list is replaced.
    const auto voucherOf = [this](const QVariant& key) { return byKey(key); };
    TableAction view{.id = QStringLiteral("view"), .icon = AppIcon::Visibility, .toolTip = txt("64"),
                     .look = TableAction::Look::Icon, .color = kVoucherViewBlue,
                     .onTriggered = [this, voucherOf](const QVariant& key) {
                         if (const auto* v = voucherOf(key); v && m_hooks.view) m_hooks.view(*v);
                     }};
    TableAction print{.id = QStringLiteral("print"), .icon = m_printing ? AppIcon::Clock : AppIcon::Print,
                      .toolTip = txt("319"), .look = TableAction::Look::Icon, .color = KitPalette::green,
                      .enabled = !m_printing, .onTriggered = [this, voucherOf](const QVariant& key) {
                          if (const auto* v = voucherOf(key); v && m_hooks.print) m_hooks.print(*v);
                      }};
    TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                       .look = TableAction::Look::Icon, .color = KitPalette::red,
                       .onTriggered = [this, voucherOf](const QVariant& key) {
                           // value_or makes a separate string, so the id stays valid during the
                           // hook even if the deletion replaces m_vouchers. A voucher without an
                           // id passes an empty one.
                           if (const auto* v = voucherOf(key); v && m_hooks.remove) m_hooks.remove(v->id.value_or(QString()));
                       }};
    r.cells.append(TableCell::withActions({view, print, remove}));
    return r;
}

QString WarehouseVouchersModel::linesToolTip(const WarehouseTransactionModel& voucher) {
    QStringList lines;
    lines.reserve(voucher.items.size());
    for (const TransactionItemModel& line : voucher.items)
        lines.append(translateDatabase(line.itemNameAr, line.itemNameEn) + QStringLiteral(": ") +
                     JsonRead::realText(line.quantity));
    return lines.join(QLatin1Char('\n'));
}

QVariant WarehouseVouchersModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::ToolTipRole && index.isValid() && index.column() == linesColumn() && index.row() < m_vouchers.size())
        return linesToolTip(m_vouchers[index.row()]);
    return KitTableModel::data(index, role);
}
