/*
 * Shows the lines of the current invoice as a table and opens the dialogs that add, edit or delete
 * one. Data and actions come through the hooks in Host, so the section isn't tied to one
 * controller; m_owner guards them, and they are skipped once the owner is gone. refresh() rebuilds
 * the table from the invoice, and its buttons pass a line id back to the show methods. These check
 * the lock and look the line up again before opening anything.
 */
#include "widget/purchases_register/purchases_lines_section.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/purchases_register/custom_add_invoice_item_dialog.h"
#include "widget/purchases_register/purchases_quantity_price_edit_dialog.h"
#include "widget/register_kit/register_lines_parts.h"
#include "widget/register_kit/register_page_wiring.h"

#include <QPushButton>

namespace {

const QColor kPurchaseClosedTint = KitPalette::paleBlue;
const QColor kPurchaseMuted = KitPalette::grey;

}  // namespace

PurchasesLinesSection::Host PurchasesLinesSection::localHost(PurchasesInvoiceViewControllerImp* controller) {
    using C = PurchasesInvoiceViewControllerImp;
    Host h = RegisterPageWiring::linesHost<Host>(controller, [](const C& c) { return c.isInvoiceLocked; });
    const QPointer<C> c = controller;
    // In this hook the total comes before the unit price. Both are doubles, so the compiler
    // wouldn't notice if they were swapped.
    h.add = [c](qint64 invoiceId, qint64 itemId, const QString& name, const QString& unit, double q, double total,
                double price) {
        if (c) c->addNewItemToInvoice(invoiceId, itemId, name, unit, q, total, price);
    };
    return h;
}

PurchasesLinesSection::PurchasesLinesSection(PurchasesInvoiceViewControllerImp* controller, QWidget* parent)
    : PurchasesLinesSection(localHost(controller), parent) {}

// m_owner is read from m_h because `host` has already been moved from. This relies on m_h being
// declared before m_owner.
PurchasesLinesSection::PurchasesLinesSection(Host host, QWidget* parent)
    : QWidget(parent), m_h(std::move(host)), m_owner(m_h.owner) {
    const RegisterLinesParts::LinesFrame frame = RegisterLinesParts::buildLinesFrame(this, QStringLiteral("purchase"));
    m_add = frame.add;
    m_table = frame.table;
    connect(m_add, &QPushButton::clicked, this, [this] { showAddItemDialog(); });
}

// The pointer is borrowed from the host and fetched anew for each use; nullptr means there is no
// invoice to show.
const PurchaseInvoiceModel* PurchasesLinesSection::invoice() const {
    if (!m_owner || !m_h.invoice) return nullptr;
    return m_h.invoice();
}

// Without an owner or a lock hook the invoice counts as not locked.
bool PurchasesLinesSection::isLocked() const { return m_owner && m_h.locked && m_h.locked(); }

// Returns the first line with this id, as a pointer into the invoice's own details, so it mustn't
// be kept while those may change. Lines without an id never match: refresh() gives them the key 0,
// and their buttons don't find them.
const PurchaseInvoiceDetailModel* PurchasesLinesSection::lineOf(qint64 lineId) const {
    const PurchaseInvoiceModel* inv = invoice();
    if (!inv) return nullptr;
    for (const PurchaseInvoiceDetailModel& d : inv->details)
        if (d.id && *d.id == lineId) return &d;
    return nullptr;
}

// True means the action must stop; the warning, with the host's reason if there is one, has then
// been shown.
bool PurchasesLinesSection::warnIfClosed() const {
    if (!isLocked()) return false;
    RegisterLinesParts::closedInvoiceWarning(m_h.lockReason ? m_h.lockReason() : QString());
    return true;
}

void PurchasesLinesSection::refresh() {
    const PurchaseInvoiceModel* inv = invoice();
    setVisible(inv != nullptr);
    if (!inv) return;
    const bool useUnits = prefs().getBool(QStringLiteral("use_units"), true);
    const bool closed = isLocked();
    // Columns and cells must stay in step. With units there are seven of each: name, unit,
    // quantity, price, total, edit and delete. Without units both drop to six, which is why
    // useUnits is tested here and again for each row.
    QStringList columns{txt("188")};
    if (useUnits) columns << txt("197");
    columns << txt("59") << txt("58") << txt("189") << txt("32") << txt("34");
    m_table->setColumns(columns);

    QPointer<PurchasesLinesSection> self(this);
    // On a closed invoice the buttons only turn grey and can still be clicked; the show method
    // then explains why nothing opens. The section is reached through a QPointer, as the table
    // keeps these actions.
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .color = closed ? kPurchaseMuted : KitPalette::navy,
                           .onTriggered = [self](const QVariant& key) {
                               if (self) self->showEditDialog(key.toLongLong());
                           }};
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = closed ? kPurchaseMuted : KitPalette::red,
                             .onTriggered = [self](const QVariant& key) {
                                 if (self) self->showDeleteDialog(key.toLongLong());
                             }};
    QList<TableRow> rows;
    for (const PurchaseInvoiceDetailModel& d : inv->details) {
        // Open invoices keep the table's own alternating tint.
        TableRow r{.key = d.id.value_or(0), .background = closed ? kPurchaseClosedTint : QColor()};
        r.cells << d.productName.value_or(QString());
        if (useUnits) r.cells << d.unit.value_or(QString());
        // The stored quantity as it is: a 2.75 line reads 2.75.
        r.cells << TableCell::badged(Print::quantity(d.quantity.value_or(0)), KitPalette::alpha(KitPalette::gold, 0.2),
                                     KitPalette::gold);
        r.cells << Print::money(d.unitPrice.value_or(0)) << Print::money(d.totalPrice.value_or(0)) << edit << remove;
        rows.append(std::move(r));
    }
    m_table->setRows(std::move(rows));
}

ItemPanelDialog* PurchasesLinesSection::showEditDialog(qint64 lineId) {
    if (warnIfClosed()) return nullptr;
    const PurchaseInvoiceDetailModel* line = lineOf(lineId);
    if (!line) return nullptr;
    // The save action holds the guarded owner, a copy of the hook and the line id, but not `line`,
    // whose invoice may have been reloaded by the time the user saves.
    QPointer<QObject> owner = m_owner;
    const auto update = m_h.update;
    return PurchasesQuantityPriceEditDialog::showFor(
        *line,
        [owner, update, lineId](double quantity, double price) {
            if (owner && update) update(lineId, quantity, price);
        },
        this);
}

ItemPanelDialog* PurchasesLinesSection::showDeleteDialog(qint64 lineId) {
    if (warnIfClosed()) return nullptr;
    const PurchaseInvoiceDetailModel* line = lineOf(lineId);
    if (!line) return nullptr;
    // As for editing, only the id is kept for the later call; the product name is needed just for
    // the question.
    QPointer<QObject> owner = m_owner;
    const auto remove = m_h.remove;
    return RegisterLinesParts::showDeleteQuestion(QStringLiteral("purchase"), line->productName.value_or(QString()), this,
                                                  [owner, remove, lineId] {
                                                      if (owner && remove) remove(lineId);
                                                  });
}

ItemPanelDialog* PurchasesLinesSection::showAddItemDialog() {
    // The invoice is checked before the lock, so without an invoice no warning appears.
    const PurchaseInvoiceModel* inv = invoice();
    if (!inv) return nullptr;
    if (warnIfClosed()) return nullptr;
    QPointer<QObject> owner = m_owner;
    const auto add = m_h.add;
    // The id is fixed when the dialog opens, so the line goes to this invoice even if another one
    // is current when the user saves.
    const qint64 invoiceId = inv->id.value_or(0);
    CustomAddInvoiceItemDialog::AddAction onAdd = [owner, add, invoiceId](const QVariantMap& line) {
        if (!owner || !add) return;
        // Both numbers were checked by the dialog; anything unreadable counts as 0.
        const double quantity = JsonRead::finiteDouble(line.value(QStringLiteral("quantity")));
        const double price = JsonRead::finiteDouble(line.value(QStringLiteral("unit_price")));
        // The total is worked out here, as the dialog only hands over quantity and price: "2.75"
        // and "4" give 2.75 * 4 = 11. A line without a unit arrives with an empty unit text.
        add(invoiceId, line.value(QStringLiteral("items_id")).toLongLong(), line.value(QStringLiteral("items_name")).toString(),
            line.value(QStringLiteral("unit")).toString(), quantity, quantity * price, price);
    };
    // A host may supply its own dialog, such as one that loads items from a server. Only one
    // branch runs, so onAdd is moved just once, and a null result from the host means nothing is
    // opened.
    CustomAddInvoiceItemDialog* d =
        m_h.makeAddDialog ? m_h.makeAddDialog(std::move(onAdd)) : new CustomAddInvoiceItemDialog(std::move(onAdd));
    if (!d) return nullptr;
    d->openOver(this);
    return d;
}
