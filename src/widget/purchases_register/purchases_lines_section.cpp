#include "widget/purchases_register/purchases_lines_section.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "helper/print/print_format.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/purchases_register/local_custom_add_invoice_item_dialog.h"
#include "widget/purchases_register/local_purchases_quantity_price_edit_dialog.h"
#include "widget/purchases_register/purchase_line_number.h"
#include "widget/register_kit/register_lines_parts.h"

#include <QPushButton>

namespace {

const QColor kPurchaseClosedTint{0xE8, 0xEF, 0xF8};
const QColor kPurchaseMuted{0x8A, 0x9B, 0xB5};

}  // namespace

PurchasesLinesSection::PurchasesLinesSection(LocalPurchasesInvoiceViewControllerImp* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    const RegisterLinesParts::LinesFrame frame = RegisterLinesParts::buildLinesFrame(this, QStringLiteral("purchase"));
    m_add = frame.add;
    m_table = frame.table;
    connect(m_add, &QPushButton::clicked, this, [this] { showAddItemDialog(); });
}

const PurchaseInvoiceDetailModel* PurchasesLinesSection::lineOf(qint64 lineId) const {
    if (!m_c || !m_c->currentInvoice) return nullptr;
    for (const PurchaseInvoiceDetailModel& d : m_c->currentInvoice->details)
        if (d.id && *d.id == lineId) return &d;
    return nullptr;
}

bool PurchasesLinesSection::warnIfClosed() const {
    if (!m_c || !m_c->isExpired) return false;
    RegisterLinesParts::closedInvoiceWarning();
    return true;
}

void PurchasesLinesSection::refresh() {
    const bool shown = m_c && m_c->currentInvoice.has_value();
    setVisible(shown);
    if (!shown) return;
    const bool useUnits = prefs().getBool(QStringLiteral("use_units"), true);
    const bool closed = m_c->isExpired;
    QStringList columns{txt("188")};
    if (useUnits) columns << txt("197");
    columns << txt("59") << txt("58") << txt("189") << txt("32") << txt("34");
    m_table->setColumns(columns);

    QPointer<PurchasesLinesSection> self(this);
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
    for (const PurchaseInvoiceDetailModel& d : m_c->currentInvoice->details) {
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
    QPointer<LocalPurchasesInvoiceViewControllerImp> c = m_c;
    return LocalPurchasesQuantityPriceEditDialog::showFor(
        *line,
        [c, lineId](double quantity, double price) {
            if (c) c->updateInvoiceDetail(lineId, quantity, price);
        },
        this);
}

ItemPanelDialog* PurchasesLinesSection::showDeleteDialog(qint64 lineId) {
    if (warnIfClosed()) return nullptr;
    const PurchaseInvoiceDetailModel* line = lineOf(lineId);
    if (!line) return nullptr;
    QPointer<LocalPurchasesInvoiceViewControllerImp> c = m_c;
    return RegisterLinesParts::showDeleteQuestion(QStringLiteral("purchase"), line->productName.value_or(QString()), this,
                                                  [c, lineId] {
                                                      if (c) c->deleteInvoiceDetail(lineId);
                                                  });
}

ItemPanelDialog* PurchasesLinesSection::showAddItemDialog() {
    if (!m_c || !m_c->currentInvoice) return nullptr;
    if (warnIfClosed()) return nullptr;
    QPointer<LocalPurchasesInvoiceViewControllerImp> c = m_c;
    const qint64 invoiceId = m_c->currentInvoice->id.value_or(0);
    auto* d = new LocalCustomAddInvoiceItemDialog([c, invoiceId](const QVariantMap& line) {
        if (!c) return;
        const double quantity = PurchaseLineNumber::read(line.value(QStringLiteral("quantity")).toString()).value_or(0);
        const double price = PurchaseLineNumber::read(line.value(QStringLiteral("unit_price")).toString()).value_or(0);
        c->addNewItemToInvoice(invoiceId, line.value(QStringLiteral("items_id")).toLongLong(),
                               line.value(QStringLiteral("items_name")).toString(),
                               line.value(QStringLiteral("unit")).toString(), quantity, quantity * price, price);
    });
    d->openOver(this);
    return d;
}
