/*
 * Builds the form once in the constructor and afterwards copies controller state into it. Input
 * runs the other way: header callbacks, cell edits, the picker and the save button call the
 * controller, whose changed signal runs refresh for the page and sync for the lines model. The
 * controller is held through QPointer, so the page can outlive it, and a null one gives a form
 * with default values. Saving passes through trySave, which goes on to the controller once header
 * and lines both validate.
 */
#include "widget/purchase_orders/purchase_order_form_page.h"

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/padded_box.h"
#include "widget/general/plain_scroll_area.h"
#include "widget/purchase_orders/purchase_order_form_widget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

PurchaseOrderFormPage::PurchaseOrderFormPage(PurchaseOrderFormController* form, QWidget* parent)
    : QWidget(parent), m_form(form) {
    setObjectName(QStringLiteral("PurchaseOrderFormPage"));
    const bool edit = form && form->isEdit();
    auto* content = new QWidget;
    auto* col = paddedColumn(content, 16, 14);

    // The callbacks and the remove slot capture this guarded copy, since they may still be called
    // after the controller has been destroyed.
    QPointer<PurchaseOrderFormController> c(form);
    PurchaseOrderHeaderFields::Callbacks cb{
        .onSupplierChanged = [c](const SupplierModel& s) { if (c) c->selectSupplier(s); },
        .onTaxChanged = [c](double v) { if (c) c->setTaxPercent(v); },
        .onDiscountChanged = [c](double v) { if (c) c->setDiscountPercent(v); },
        .onTaxInclusiveChanged = [c](bool on) { if (c) c->toggleTaxInclusive(on); }};
    // Without a controller the fields start at 15 percent tax and no discount, with no text
    // controllers behind them.
    m_header = new PurchaseOrderHeaderFields(form ? &form->orderDateCtrl : nullptr,
                                             form ? &form->deliveryDateCtrl : nullptr,
                                             form ? &form->notesCtrl : nullptr, form ? form->taxPercent : 15,
                                             form ? form->discountPercent : 0, cb);
    col->addWidget(m_header);

    auto* band = new QHBoxLayout;
    auto* heading = new QLabel(translateDatabase("بنود الأمر", "Order Items"));
    heading->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
    band->addWidget(heading, 1);
    m_addItem = new QPushButton(translateDatabase("إضافة صنف", "Add Item"));
    m_addItem->setObjectName(QStringLiteral("poAddItem"));
    m_addItem->setMinimumHeight(36);
    connect(m_addItem, &QPushButton::clicked, this, &PurchaseOrderFormPage::openPicker);
    band->addWidget(m_addItem);
    col->addLayout(band);

    // QTableView takes ownership of neither its model nor its delegate, so the page is their
    // parent.
    m_model = new PurchaseOrderLinesModel(form, this);
    m_card = new PurchaseOrderItemCard(this);
    m_lines = new QTableView;
    m_lines->setObjectName(QStringLiteral("poLines"));
    // The model has to be in place before the column settings below, because the header has no
    // sections to configure without it.
    m_lines->setModel(m_model);
    m_lines->setItemDelegate(m_card);
    // With all triggers on, moving to an editable cell opens its editor without a double click.
    m_lines->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->verticalHeader()->hide();
    m_lines->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Must equal the height PurchaseOrderItemCard::sizeHint gives: two text lines, so that an
    // error fits under the value, plus 16. A font 16 pixels high gives rows of 48.
    m_lines->verticalHeader()->setDefaultSectionSize(m_lines->fontMetrics().height() * 2 + 16);
    // This call sets all sections, so the two fixed columns have to come after it.
    m_lines->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_lines->horizontalHeader()->setSectionResizeMode(PurchaseOrderLinesModel::Number, QHeaderView::Fixed);
    m_lines->horizontalHeader()->setSectionResizeMode(PurchaseOrderLinesModel::Remove, QHeaderView::Fixed);
    m_lines->setColumnWidth(PurchaseOrderLinesModel::Number, 40);
    m_lines->setColumnWidth(PurchaseOrderLinesModel::Remove, 48);
    m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_card, &PurchaseOrderItemCard::removeRequested, this, [c](int row) {
        if (c) c->removeItem(row);
    });
    col->addWidget(m_lines);
    m_empty = new QLabel(QStringLiteral("📦\n") + (edit ? translateDatabase("لا توجد بنود", "No items")
                                                        : translateDatabase("لم تُضف بنوداً بعد", "No items added yet")));
    m_empty->setObjectName(QStringLiteral("poEmptyLines"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setMinimumHeight(120);
    m_empty->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; border: 1px dashed ") + KitPalette::css(KitPalette::divider) + QStringLiteral("; border-radius: 10px;"));
    col->addWidget(m_empty);

    m_totals = new PurchaseOrderTotalsCard;
    col->addWidget(m_totals);

    m_save = new QPushButton;
    m_save->setObjectName(QStringLiteral("poSave"));
    m_save->setMinimumHeight(42);
    m_save->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 8px; }"
                                         "QPushButton:disabled { background: ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; }"));
    connect(m_save, &QPushButton::clicked, this, &PurchaseOrderFormPage::trySave);
    col->addWidget(m_save);
    col->addStretch(1);

    QScrollArea* scroll = plainScrollArea(content);
    const QString title = edit ? translateDatabase("تعديل أمر الشراء", "Edit Purchase Order")
                               : translateDatabase("إضافة أمر شراء", "Add Purchase Order");
    const bool local = !form || form->isLocal();
    QWidget* frame = local ? static_cast<QWidget*>(new CustomLocalMainLayout(scroll, {.showBackButton = true, .title = title}))
                           : static_cast<QWidget*>(new CustomOnlineMainLayout(scroll, {.showBackButton = true, .title = title}));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);

    if (form) {
        // Directly connected slots run in the order of connection, so refresh runs before the
        // model has caught up. That is why it counts lines in the controller and not in the model.
        connect(form, &Controller::changed, this, &PurchaseOrderFormPage::refresh);
        connect(form, &Controller::changed, m_model, &PurchaseOrderLinesModel::sync);
    }
    // No changed signal has come yet, so the first state is copied in by hand.
    refresh();
}

void PurchaseOrderFormPage::refresh() {
    PurchaseOrderFormController* f = m_form;
    if (!f) return;
    m_header->update(f->selectedSupplier ? f->selectedSupplier->id : std::nullopt, f->suppliers, f->isTaxInclusive);
    m_addItem->setEnabled(!f->allItems.isEmpty());
    const bool any = !f->items.isEmpty();
    // The list is as tall as its lines: the page itself scrolls.
    m_lines->setFixedHeight(m_lines->horizontalHeader()->sizeHint().height() +
                            int(f->items.size()) * m_lines->verticalHeader()->defaultSectionSize() +
                            2 * m_lines->frameWidth());
    m_lines->setVisible(any);
    m_empty->setVisible(!any);
    m_totals->setAmounts(f->totalAmount(), f->discountAmount(), f->discountPercent, f->taxAmount(), f->taxPercent,
                         f->finalAmount());
    const bool saving = f->statusRequest == StatusRequest::loading;
    m_save->setEnabled(!saving);
    m_save->setText(saving ? QStringLiteral("⏳ ") + translateDatabase("جاري الحفظ...", "Saving...")
                    : f->isEdit() ? QStringLiteral("✎ ") + translateDatabase("حفظ التعديلات", "Save Changes")
                                  : QStringLiteral("💾 ") + translateDatabase("حفظ أمر الشراء", "Save Purchase Order"));
}

void PurchaseOrderFormPage::openPicker() {
    // m_picker turns null by itself when the dialog is destroyed, so until then this keeps a
    // second picker from opening over the first.
    if (!m_form || m_form->allItems.isEmpty() || m_picker) return;
    QPointer<PurchaseOrderFormController> c(m_form);
    auto* dialog = new ItemPickerDialog(m_form->allItems, [c](const PurchaseOrderItemModel& line) {
        if (!c) return;
        c->addItem(line);
        // The callback announces the added line itself; refresh and sync hang on this signal.
        Q_EMIT c->changed();
    });
    m_picker = dialog;
    dialog->openOver(this);
}

void PurchaseOrderFormPage::trySave() {
    if (!m_form || m_form->statusRequest == StatusRequest::loading) return;
    // Both checks run before either result is tested, so one press of the button marks errors in
    // header and lines alike.
    const bool headerOk = m_header->validate();
    const bool linesOk = m_model->validate();
    if (!headerOk || !linesOk) return;
    // After the click has finished: a save that succeeds closes this page.
    QPointer<PurchaseOrderFormController> c(m_form);
    // With the controller as context, the call is dropped if it is destroyed before the event loop
    // gets here.
    QTimer::singleShot(0, m_form, [c] {
        if (c) c->save();
    });
}
