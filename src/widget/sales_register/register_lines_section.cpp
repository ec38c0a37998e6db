#include "widget/sales_register/register_lines_section.h"

#include "controller/sales/sales_invoice_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "documents/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/register_kit/register_lines_parts.h"
#include "widget/register_kit/register_page_wiring.h"
#include "widget/sales/cart_dialogs/custom_quantity_price_edit_dialog.h"
#include "widget/sales_register/register_add_item_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kLockedRowTint = KitPalette::paleBlue;

}  // namespace

RegisterLinesSection::Host RegisterLinesSection::localHost(SalesInvoiceViewControllerImp* controller) {
    using C = SalesInvoiceViewControllerImp;
    Host h = RegisterPageWiring::linesHost<Host>(controller, [](const C& c) { return c.currentLinesLocked(); });
    const QPointer<C> c = controller;
    h.makeAddDialog = [c]() -> QWidget* { return c ? new RegisterAddItemDialog(c.data()) : nullptr; };
    return h;
}

RegisterLinesSection::RegisterLinesSection(SalesInvoiceViewControllerImp* controller, QWidget* parent)
    : RegisterLinesSection(localHost(controller), parent) {}

const SalesInvoiceModel* RegisterLinesSection::invoice() const {
    return m_owner && m_h.invoice ? m_h.invoice() : nullptr;
}

RegisterLinesSection::RegisterLinesSection(Host host, QWidget* parent)
    : QWidget(parent), m_h(std::move(host)), m_owner(m_h.owner) {
    const RegisterLinesParts::LinesFrame frame = RegisterLinesParts::buildLinesFrame(this, QStringLiteral("register"));
    m_add = frame.add;
    m_table = frame.table;
    connect(m_add, &QPushButton::clicked, this, [this] { showAddItemDialog(); });
}

void RegisterLinesSection::lockWarning() const {
    RegisterLinesParts::closedInvoiceWarning(m_h.lockReason ? m_h.lockReason() : QString());
}

const SalesInvoiceDetailModel* RegisterLinesSection::lineOf(qint64 lineId) const {
    const SalesInvoiceModel* inv = invoice();
    if (!inv) return nullptr;
    for (const SalesInvoiceDetailModel& d : inv->details)
        if (d.id && *d.id == lineId) return &d;
    return nullptr;
}

void RegisterLinesSection::refresh() {
    const SalesInvoiceModel* inv = invoice();
    setVisible(inv != nullptr);
    if (!inv) return;
    const bool useUnits = prefs().getBool(QStringLiteral("use_units"), true);
    const bool useAdditions = prefs().getBool(QStringLiteral("use_additions"), true);
    const bool locked = m_h.locked();
    QStringList columns{txt("188")};
    if (useUnits) columns << txt("197");
    columns << txt("59") << txt("58");
    if (useAdditions) columns << txt("445") << txt("452");
    columns << txt("189") << txt("32") << txt("34");
    m_table->setColumns(columns);

    QPointer<RegisterLinesSection> self(this);
    const TableAction view{.id = QStringLiteral("addons"), .icon = AppIcon::Visibility, .toolTip = txt("64"),
                           .look = TableAction::Look::Icon, .color = KitPalette::navy,
                           .onTriggered = [self](const QVariant& key) {
                               if (self) self->showAddonsDialog(key.toLongLong());
                           }};
    // The buttons keep the lock of this drawing.
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .color = locked ? KitPalette::grey : KitPalette::navy,
                           .onTriggered = [self, locked](const QVariant& key) {
                               if (!self) return;
                               if (locked) self->lockWarning();
                               else self->showEditDialog(key.toLongLong());
                           }};
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = locked ? KitPalette::grey : KitPalette::red,
                             .onTriggered = [self, locked](const QVariant& key) {
                                 if (!self) return;
                                 if (locked) self->lockWarning();
                                 else self->showDeleteConfirmation(key.toLongLong());
                             }};
    QList<TableRow> rows;
    for (const SalesInvoiceDetailModel& d : inv->details) {
        TableRow r{.key = d.id.value_or(0), .background = locked ? kLockedRowTint : QColor()};
        r.cells << d.productName.value_or(QString());
        if (useUnits) r.cells << d.unit.value_or(QString());
        // Fractions are kept: a 2.5 line reads 2.5.
        r.cells << TableCell::badged(Print::quantity(d.quantity.value_or(0)), KitPalette::alpha(KitPalette::navy, 0.12),
                                     KitPalette::navy);
        r.cells << Print::money(d.unitPrice.value_or(0));
        if (useAdditions) r.cells << view << Print::money(d.addonsPrice.value_or(0));
        TableCell total(Print::money(d.totalPrice.value_or(0)));
        total.bold = true;
        total.foreground = KitPalette::green;
        r.cells << total << edit << remove;
        rows.append(std::move(r));
    }
    m_table->setRows(std::move(rows));
}

ItemPanelDialog* RegisterLinesSection::showAddonsDialog(qint64 lineId) {
    const SalesInvoiceDetailModel* line = lineOf(lineId);
    if (!line) return nullptr;
    if (!line->addons || line->addons->isEmpty()) {
        CustomDefaultDialogs::warning(txt("445"), txt("451"));
        return nullptr;
    }
    auto* d = new ItemPanelDialog(AppIcon::Balance, txt("450"), 320);
    d->setObjectName(QStringLiteral("registerAddonsDialog"));
    auto* list = new QWidget;
    auto* lc = new QVBoxLayout(list);
    for (const InvoiceAddonsModel& a : *line->addons) {
        auto* row = new QLabel(a.addonsName + QStringLiteral("   ") + txt("132") + Print::money(a.addonsPrice) +
                               QStringLiteral("   ") + txt("59") + QStringLiteral(" ") + Print::quantity(a.addonsQuantity) +
                               (Print::quantity(a.addonsQuantity).contains(QLatin1Char('.')) ? QString() : QStringLiteral(".0")));
        lc->addWidget(row);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(200);
    scroll->setWidget(list);
    d->body()->addWidget(scroll);
    auto* sum = new QLabel(txt("453") + Print::money(line->addonsPrice.value_or(0)));
    sum->setObjectName(QStringLiteral("registerAddonsTotal"));
    d->body()->addWidget(sum);
    d->openOver(this);
    return d;
}

ItemPanelDialog* RegisterLinesSection::showEditDialog(qint64 lineId) {
    const SalesInvoiceDetailModel* line = lineOf(lineId);
    if (!line) return nullptr;
    QPointer<QObject> owner = m_owner;
    const auto update = m_h.update;
    return CustomQuantityPriceEditDialog::showFor(
        *line,
        [owner, update, lineId](double quantity, double price) {
            if (owner) update(lineId, quantity, price);
        },
        this);
}

ItemPanelDialog* RegisterLinesSection::showDeleteConfirmation(qint64 lineId) {
    const SalesInvoiceDetailModel* line = lineOf(lineId);
    if (!line) return nullptr;
    QPointer<QObject> owner = m_owner;
    const auto remove = m_h.remove;
    return RegisterLinesParts::showDeleteQuestion(QStringLiteral("register"), line->productName.value_or(QString()), this,
                                                  [owner, remove, lineId] {
                                                      if (owner) remove(lineId);
                                                  });
}

QWidget* RegisterLinesSection::showAddItemDialog() {
    if (!invoice()) return nullptr;
    if (m_h.locked()) {
        lockWarning();
        return nullptr;
    }
    QWidget* d = m_h.makeAddDialog();
    if (auto* panel = qobject_cast<ItemPanelDialog*>(d)) panel->openOver(this);
    return d;
}
