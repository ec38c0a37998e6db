/*
 * Supplies the parts of the purchase order form: header fields, an editable table of lines with
 * its delegate, and a card of totals. The text typed for quantity and price is kept apart from the
 * controller's numbers, so half-typed input stays visible while the controller gets a number.
 * Lines are tracked by the controller's keys and not by row, which lets text and unit follow their
 * line when others come or go. After construction, controller state comes in through update, sync,
 * setAmounts and the text controllers' signals; sync has to run after each change of the
 * controller's lines.
 */
#include "widget/purchase_orders/purchase_order_form_widget.h"

#include "core/functions/app_clock.h"
#include "core/functions/money.h"
#include "widget/purchase_orders/purchase_order_form_parts.h"

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "core/functions/latin_digits.h"
#include "documents/print/print_format.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/dialog_host.h"
#include "widget/general/number_field.h"
#include "widget/general/titled_card.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace PurchaseOrderNumbers {

QString text(double value) { return Print::quantity(value); }

// Text without a number yields 0, so ok is the way to tell it from a typed zero. The edit path
// ignores ok; validation depends on it.
double read(const QString& text, bool* ok) {
    const std::optional<double> v = typedNumber(text);
    if (ok) *ok = v.has_value();
    return v.value_or(0);
}

QString amount(double value) { return Money::text(value); }

// "default" is the stored id of the base unit and is translated for display; other units are shown
// as they are stored.
QString unitLabel(const QString& unit) {
    return unit == QLatin1String("default") ? translateDatabase("الوحدة الأساسية", "Base Unit") : unit;
}

}  // namespace PurchaseOrderNumbers

using namespace PurchaseOrderFormParts;

// ---------------------------------------------------------------- header

PurchaseOrderHeaderFields::PurchaseOrderHeaderFields(TextEditingController* orderDate,
                                                     TextEditingController* deliveryDate,
                                                     TextEditingController* notes, double taxPercent,
                                                     double discountPercent, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_cb(std::move(callbacks)), m_orderDateCtrl(orderDate), m_deliveryCtrl(deliveryDate),
      m_notesCtrl(notes) {
    setObjectName(QStringLiteral("PurchaseOrderHeaderFields"));
    QVBoxLayout* body = fillWithTitledCard(this, translateDatabase("بيانات أمر الشراء", "Purchase Order Details"), QStringLiteral("poHeaderCard"));

    m_supplier = new QComboBox;
    m_supplier->setObjectName(QStringLiteral("poSupplier"));
    m_supplier->setMinimumHeight(34);
    m_supplier->setPlaceholderText(translateDatabase("اختر المورد", "Select Supplier"));
    m_supplierError = poErrorLabel("poSupplierError");
    // activated is emitted for a choice by the user and not for setCurrentIndex, so showing the
    // controller's supplier does not call back into it. The index is used on m_suppliers directly,
    // which works because update fills the box and that list in the same order.
    connect(m_supplier, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= m_suppliers.size()) return;
        m_selectedId = m_suppliers[i].id;
        m_supplierError->hide();
        if (m_cb.onSupplierChanged) m_cb.onSupplierChanged(m_suppliers[i]);
    });

    m_orderDate = new QLineEdit;
    m_orderDate->setObjectName(QStringLiteral("poOrderDate"));
    // The field takes no typing. eventFilter opens the day picker on a click instead, and the
    // picked date comes back through the text controller.
    m_orderDate->setReadOnly(true);
    m_orderDate->setMinimumHeight(34);
    m_orderDate->installEventFilter(this);
    m_dateError = poErrorLabel("poOrderDateError");
    m_delivery = new QLineEdit;
    m_delivery->setObjectName(QStringLiteral("poDeliveryDate"));
    m_delivery->setReadOnly(true);
    m_delivery->setMinimumHeight(34);
    m_delivery->installEventFilter(this);
    m_clearDelivery = new QToolButton;
    m_clearDelivery->setObjectName(QStringLiteral("poClearDelivery"));
    m_clearDelivery->setText(QStringLiteral("✕"));
    connect(m_clearDelivery, &QToolButton::clicked, this, [this] {
        // The field is not touched here: it follows through the textChanged connection to
        // showDates.
        if (m_deliveryCtrl) m_deliveryCtrl->clear();
    });

    auto* row1 = new QHBoxLayout;
    row1->addWidget(poLabelled(translateDatabase("المورد *", "Supplier *"), m_supplier, m_supplierError), 2);
    row1->addWidget(poLabelled(translateDatabase("تاريخ الأمر *", "Order Date *"), m_orderDate, m_dateError), 1);
    row1->addWidget(poLabelled(translateDatabase("تاريخ التسليم", "Delivery Date"), m_delivery, nullptr, m_clearDelivery), 1);
    body->addLayout(row1);

    m_tax = poDecimalField("poTaxPercent");
    // The percentages are written once, here, and update leaves them alone, so a refresh cannot
    // rewrite the text under the user's cursor.
    m_tax->setText(PurchaseOrderNumbers::text(taxPercent));
    // textEdited reports typing and not setText. Text that holds no number is passed on as 0.
    connect(m_tax, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_cb.onTaxChanged) m_cb.onTaxChanged(PurchaseOrderNumbers::read(t));
    });
    m_discount = poDecimalField("poDiscountPercent");
    m_discount->setText(PurchaseOrderNumbers::text(discountPercent));
    connect(m_discount, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_cb.onDiscountChanged) m_cb.onDiscountChanged(PurchaseOrderNumbers::read(t));
    });
    m_inclusive = new QCheckBox(translateDatabase("الأسعار شاملة الضريبة", "Prices include tax"));
    m_inclusive->setObjectName(QStringLiteral("poTaxInclusive"));
    // clicked, unlike toggled, is silent when update sets the box from the controller, so the
    // value does not bounce back.
    connect(m_inclusive, &QCheckBox::clicked, this, [this](bool on) {
        if (m_cb.onTaxInclusiveChanged) m_cb.onTaxInclusiveChanged(on);
    });
    auto* row2 = new QHBoxLayout;
    row2->addWidget(poLabelled(translateDatabase("نسبة الضريبة %", "Tax Rate %"), m_tax), 1);
    row2->addWidget(poLabelled(translateDatabase("نسبة الخصم %", "Discount Rate %"), m_discount), 1);
    row2->addWidget(m_inclusive, 1, Qt::AlignBottom | Qt::AlignLeading);
    body->addLayout(row2);

    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("poNotes"));
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 2 + 16);
    // Filled before the connection below, so the first text is not written back to the controller.
    if (m_notesCtrl) m_notes->setPlainText(m_notesCtrl->text());
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (m_notesCtrl) m_notesCtrl->setText(m_notes->toPlainText());
    });
    body->addWidget(poLabelled(translateDatabase("ملاحظات", "Notes"), m_notes));

    // Copies both dates from the text controllers into their fields. It runs on a change of either
    // and once at the end of the constructor, so an order that already has dates shows them from
    // the start. The order date error goes as soon as there is a date, and the clear button shows
    // only beside a delivery date.
    auto showDates = [this] {
        m_orderDate->setText(m_orderDateCtrl ? m_orderDateCtrl->text() : QString());
        m_delivery->setText(m_deliveryCtrl ? m_deliveryCtrl->text() : QString());
        m_clearDelivery->setVisible(!m_delivery->text().isEmpty());
        if (!m_orderDate->text().isEmpty()) m_dateError->hide();
    };
    if (m_orderDateCtrl) connect(m_orderDateCtrl, &TextEditingController::textChanged, this, showDates);
    if (m_deliveryCtrl) connect(m_deliveryCtrl, &TextEditingController::textChanged, this, showDates);
    showDates();
}

// Runs on each refresh of the page, so the box is refilled only when the count, an id or a name
// differs. The selection is set again in either case, since refilling loses it and the controller
// may hold another supplier by now.
void PurchaseOrderHeaderFields::update(const std::optional<QString>& selectedSupplierId,
                                       const QList<SupplierModel>& suppliers, bool isTaxInclusive) {
    bool sameList = suppliers.size() == m_suppliers.size();
    for (qsizetype i = 0; sameList && i < suppliers.size(); ++i)
        sameList = suppliers[i].id == m_suppliers[i].id && suppliers[i].name == m_suppliers[i].name;
    if (!sameList) {
        m_suppliers = suppliers;
        // clear and addItem move the current index; blocked signals keep those passing states from
        // listeners.
        const QSignalBlocker block(m_supplier);
        m_supplier->clear();
        const QFontMetrics fm(m_supplier->font());
        for (const SupplierModel& s : m_suppliers) {
            const QString name = s.name.value_or(QStringLiteral("—"));
            // The name is cut at 360 pixels for the box, while m_suppliers keeps it in full.
            m_supplier->addItem(fm.elidedText(name, Qt::ElideRight, 360), s.id.value_or(QString()));
        }
    }
    m_selectedId = selectedSupplierId;
    showShownSupplier();
    if (m_inclusive->isChecked() != isTaxInclusive) m_inclusive->setChecked(isTaxInclusive);
}

void PurchaseOrderHeaderFields::showShownSupplier() {
    // -1 leaves the box on its placeholder, both without a selection and when the selected id is
    // not in the list. validate then reports a missing supplier.
    int shown = -1;
    if (m_selectedId)
        for (qsizetype i = 0; i < m_suppliers.size(); ++i)
            if (m_suppliers[i].id.value_or(QString()) == *m_selectedId) {
                shown = int(i);
                break;
            }
    const QSignalBlocker block(m_supplier);
    m_supplier->setCurrentIndex(shown);
}

// Judges what the fields show: the index of the supplier box and the order date text. Both errors
// are updated before the result is formed, so they can appear together. The delivery date is
// optional and not checked.
bool PurchaseOrderHeaderFields::validate() {
    const bool supplierOk = m_supplier->currentIndex() >= 0;
    m_supplierError->setText(translateDatabase("الرجاء اختيار المورد", "Please select a supplier"));
    m_supplierError->setVisible(!supplierOk);
    const bool dateOk = !m_orderDate->text().isEmpty();
    m_dateError->setText(translateDatabase("مطلوب", "Required"));
    m_dateError->setVisible(!dateOk);
    return supplierOk && dateOk;
}

QDialog* PurchaseOrderHeaderFields::openDatePicker(bool delivery) {
    const DayPickerNames names{QStringLiteral("poDatePicker"), QStringLiteral("poCalendar"), QStringLiteral("poDateCancel"),
                               QStringLiteral("poDateOk")};
    const QDate today = AppClock::today();
    // Guarded, because the text controller may be destroyed while the dialog is still open.
    QPointer<TextEditingController> target = delivery ? m_deliveryCtrl : m_orderDateCtrl;
    // The picker is handed today for the order date and the day a week later for the delivery
    // date, whatever the field already holds.
    return openDayPicker(this, names, QDate(2020, 1, 1), QDate(2100, 1, 1), delivery ? today.addDays(7) : today, this,
                         [target](const QDate& day) {
                             if (target) target->setText(day.toString(QStringLiteral("yyyy-MM-dd")));
                         });
}

// Watches the two date fields on which the constructor installed it. The release is consumed, so
// the line edit does not handle it as well; all other events take the normal path.
bool PurchaseOrderHeaderFields::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == m_orderDate || watched == m_delivery)) {
        openDatePicker(watched == m_delivery);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
// ---------------------------------------------------------------- lines

PurchaseOrderLinesModel::PurchaseOrderLinesModel(PurchaseOrderFormController* form, QObject* parent)
    : QAbstractTableModel(parent), m_form(form) {
    // Takes in the lines an existing order already has, without waiting for a changed signal.
    sync();
}

int PurchaseOrderLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_keys.size());
}

int PurchaseOrderLinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// Only the item's own units are offered: an order for a unit the item does
// not have cannot be received into its stock.
QStringList PurchaseOrderLinesModel::unitChoices(const PurchaseOrderItemModel& line) { return line.availableUnits; }

// Falls back to the first choice for a unit the item does not offer: with choices box and piece, a
// stored unit of carton shows box. With no choices the stored text stands, and the delegate lets
// the user type it freely.
QString PurchaseOrderLinesModel::currentUnit(const PurchaseOrderItemModel& line) {
    const QStringList choices = unitChoices(line);
    const QString unit = line.unit.value_or(QString());
    if (!choices.isEmpty() && !choices.contains(unit)) return choices.first();
    return unit;
}

// Brings m_keys in line with the controller's keys in two passes, removal and then insertion,
// announcing each row so that views keep the rows that stay. Going from keys 1, 2, 3 to 1, 3, 4
// removes row 1 and then inserts key 4 at row 2. It relies on the remaining keys keeping their
// relative order and on lineKeys and items matching by position.
void PurchaseOrderLinesModel::sync() {
    if (!m_form) return;
    const QList<quint64>& keys = m_form->lineKeys();
    // Lines that went: their rows go, so the rows after them keep their editors.
    for (int r = int(m_keys.size()) - 1; r >= 0; --r) {
        // Counting down means a removal does not shift the rows still to be visited.
        if (keys.contains(m_keys[r])) continue;
        beginRemoveRows({}, r, r);
        m_texts.remove(m_keys[r]);
        m_units.remove(m_keys[r]);
        m_keys.removeAt(r);
        endRemoveRows();
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // With the gone keys out of the way, a mismatch at this position means a new line.
        if (i < m_keys.size() && m_keys[i] == keys[i]) continue;
        beginInsertRows({}, int(i), int(i));
        m_keys.insert(i, keys[i]);
        const PurchaseOrderItemModel& line = m_form->items[i];
        // Texts are taken from the controller only when a line first appears. If later syncs
        // replaced them, an entry would be reformatted while it is being typed.
        m_texts.insert(keys[i], {PurchaseOrderNumbers::text(line.quantity), PurchaseOrderNumbers::amount(line.unitPrice)});
        endInsertRows();
    }
    // Units, unlike the texts, follow the controller on each sync.
    for (qsizetype i = 0; i < m_keys.size(); ++i) m_units.insert(m_keys[i], currentUnit(m_form->items[i]));
    // Totals and units may have changed in rows that stayed, so all cells are announced. An empty
    // model has no valid index to name.
    if (!m_keys.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(int(m_keys.size()) - 1, ColumnCount - 1));
}

// An empty result means no problem. The quantity must be above zero, while priceProblem accepts
// zero: a text of 0 is refused here and passes there.
QString PurchaseOrderLinesModel::quantityProblem(const Texts& t) const {
    bool ok = false;
    const double q = PurchaseOrderNumbers::read(t.quantity, &ok);
    return ok && q > 0 ? QString() : translateDatabase("أدخل كمية صحيحة", "Enter valid quantity");
}

QString PurchaseOrderLinesModel::priceProblem(const Texts& t) const {
    bool ok = false;
    const double p = PurchaseOrderNumbers::read(t.price, &ok);
    return ok && p >= 0 ? QString() : translateDatabase("أدخل سعراً صحيحاً", "Enter valid price");
}

// Turns on the error display of each line and does not stop at the first bad one, so all errors
// show together. The flag stays set: from then on data works out the message from the current
// text, and a corrected cell loses it.
bool PurchaseOrderLinesModel::validate() {
    bool all = true;
    for (quint64 key : m_keys) {
        Texts& t = m_texts[key];
        t.showErrors = true;
        if (!quantityProblem(t).isEmpty() || !priceProblem(t).isEmpty()) all = false;
    }
    if (!m_keys.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(int(m_keys.size()) - 1, ColumnCount - 1));
    return all;
}

QVariant PurchaseOrderLinesModel::data(const QModelIndex& index, int role) const {
    // Between a change in the controller and the next sync the two lists can differ in length, so
    // the row is checked against both.
    if (!m_form || !index.isValid() || index.row() >= m_keys.size() || index.row() >= m_form->items.size()) return {};
    const PurchaseOrderItemModel& line = m_form->items[index.row()];
    const quint64 key = m_keys[index.row()];
    const Texts t = m_texts.value(key);
    // Quantity and price are the columns that can carry an error, and they do so only while the
    // line's showErrors flag is on.
    if (role == ErrorRole) {
        if (!t.showErrors) return QString();
        if (index.column() == Quantity) return quantityProblem(t);
        if (index.column() == Price) return priceProblem(t);
        return QString();
    }
    if (role == UnitChoicesRole) return unitChoices(line);
    const bool edit = role == Qt::EditRole;
    if (role != Qt::DisplayRole && !edit) return {};
    switch (index.column()) {
    case Number: return index.row() + 1;
    case Product: return line.productName.value_or(QStringLiteral("—"));
    case Unit: {
        // The editor needs the stored id to find its entry; the cell shows the translated label.
        const QString unit = m_units.value(key);
        return edit ? unit : PurchaseOrderNumbers::unitLabel(unit);
    }
    case Quantity: return t.quantity;
    case Price: return t.price;
    // Comes from the controller's line and not from the typed texts, so it follows once change has
    // passed the new numbers on.
    case Total: return PurchaseOrderNumbers::amount(line.totalPrice);
    case Remove: return translateDatabase("حذف الصنف", "Remove Item");
    default: return {};
    }
}

QVariant PurchaseOrderLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Number: return QStringLiteral("#");
    case Product: return translateDatabase("الصنف", "Item");
    case Unit: return translateDatabase("الوحدة", "Unit");
    case Quantity: return translateDatabase("الكمية", "Quantity");
    case Price: return translateDatabase("سعر الوحدة", "Unit Price");
    case Total: return translateDatabase("الإجمالي:", "Total:");
    default: return QString();
    }
}

// The remove column is not among the editable ones: it answers a click in
// PurchaseOrderItemCard::editorEvent instead.
Qt::ItemFlags PurchaseOrderLinesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Unit || index.column() == Quantity || index.column() == Price) f |= Qt::ItemIsEditable;
    return f;
}

// Stores the text as typed, even when it is no number, and then passes the row on through change.
// It emits no dataChanged itself; sync does that when the controller reports a change.
bool PurchaseOrderLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !m_form || !index.isValid() || index.row() >= m_keys.size()) return false;
    const quint64 key = m_keys[index.row()];
    Texts& t = m_texts[key];
    switch (index.column()) {
    case Quantity: t.quantity = value.toString(); break;
    case Price: t.price = value.toString(); break;
    case Unit: m_units.insert(key, value.toString()); break;
    default: return false;
    }
    change(index.row());
    return true;
}

// Rebuilds the row's unit and numbers from the cell values and hands a full copy of the line to
// the controller; fields not set here keep their values. A quantity of 3 at 2.50 gives a total of
// 7.5. Text that is no number counts as 0 here, and validate is what refuses it. The row must
// exist in both m_keys and the controller's items.
void PurchaseOrderLinesModel::change(int row) {
    const quint64 key = m_keys[row];
    const Texts t = m_texts.value(key);
    PurchaseOrderItemModel line = m_form->items[row];
    const QString unit = m_units.value(key);
    // A cleared unit goes to the controller as the base unit's id instead of an empty text.
    line.unit = unit.isEmpty() ? QStringLiteral("default") : unit;
    line.quantity = PurchaseOrderNumbers::read(t.quantity);
    line.unitPrice = PurchaseOrderNumbers::read(t.price);
    line.totalPrice = line.quantity * line.unitPrice;
    m_form->updateItem(row, line);
}

// ---------------------------------------------------------------- card

QWidget* PurchaseOrderItemCard::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    // A unit is picked from the item's own units where it has any; otherwise it falls through to
    // the line edit below.
    if (index.column() == PurchaseOrderLinesModel::Unit) {
        const QStringList choices = index.data(PurchaseOrderLinesModel::UnitChoicesRole).toStringList();
        if (!choices.isEmpty()) {
            QComboBox* box = writingComboBox(parent, index);  // each choice's data is its unit text
            box->setObjectName(QStringLiteral("poCardUnitBox"));
            box->setPlaceholderText(translateDatabase("اختر الوحدة", "Select Unit"));
            for (const QString& c : choices) box->addItem(PurchaseOrderNumbers::unitLabel(c), c);
            return box;
        }
    }
    if (index.column() == PurchaseOrderLinesModel::Unit || index.column() == PurchaseOrderLinesModel::Quantity ||
        index.column() == PurchaseOrderLinesModel::Price) {
        QLineEdit* edit = writingLineEdit(parent, index);
        edit->setObjectName(index.column() == PurchaseOrderLinesModel::Unit       ? QStringLiteral("poCardUnitText")
                            : index.column() == PurchaseOrderLinesModel::Quantity ? QStringLiteral("poCardQuantity")
                                                                                  : QStringLiteral("poCardPrice"));
        edit->setAlignment(Qt::AlignCenter);
        // Quantity and price are number inputs; a unit is free text.
        if (index.column() != PurchaseOrderLinesModel::Unit) NumberField::mark(edit);
        return edit;
    }
    // The remaining columns get no editor and stay display only.
    return nullptr;
}

// The box is matched by data, since its labels are translated. A value that is not among the
// choices gives index -1, which shows the placeholder.
void PurchaseOrderItemCard::fillEditor(QWidget* editor, const QModelIndex& index) const {
    const QString value = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(box->findData(value));
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(value);
}

void PurchaseOrderItemCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, index.row() % 2 ? KitPalette::faintWash : Qt::white);
    painter->setPen(KitPalette::divider);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    const QString error = index.data(PurchaseOrderLinesModel::ErrorRole).toString();
    QRect textRect = r.adjusted(6, 2, -6, -2);
    if (index.column() == PurchaseOrderLinesModel::Remove) {
        painter->setPen(KitPalette::red);
        painter->drawText(textRect, Qt::AlignCenter, QStringLiteral("🗑"));
    } else {
        QFont f = option.font;
        if (index.column() == PurchaseOrderLinesModel::Product || index.column() == PurchaseOrderLinesModel::Total)
            f.setBold(true);
        painter->setFont(f);
        painter->setPen(KitPalette::navy);
        // With an error the cell splits in two: the value keeps the upper part and the message
        // takes the lower half in a font 0.8 times the size. In a row 48 high the message area
        // starts 24 below the top.
        if (!error.isEmpty()) textRect.setBottom(r.center().y() + 4);
        const QString text = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignCenter, text);
        if (!error.isEmpty()) {
            QFont small = option.font;
            small.setPointSizeF(option.font.pointSizeF() * 0.8);
            painter->setFont(small);
            painter->setPen(KitPalette::red);
            painter->drawText(r.adjusted(4, r.height() / 2, -4, -2), Qt::AlignCenter, error);
        }
    }
    painter->restore();
}

// The height is the same sum as the fixed row height set by the form page; the two have to change
// together.
QSize PurchaseOrderItemCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() * 2 + 16};
}

// The bin in the remove column is painted and not a widget, so its click is caught here. Nothing
// may use index after the signal, because the slot can remove that very row.
bool PurchaseOrderItemCard::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (index.column() == PurchaseOrderLinesModel::Remove && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT removeRequested(index.row());
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---------------------------------------------------------------- totals

PurchaseOrderTotalsCard::PurchaseOrderTotalsCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PurchaseOrderTotalsCard"));
    QVBoxLayout* body = fillWithTitledCard(this, translateDatabase("ملخص الأمر", "Order Summary"), QStringLiteral("poTotalsCard"));
    // Builds one line of the card. The two labels go back through the pointers and the row widget
    // is the result, so a caller can hide the line as a whole.
    auto row = [body](QLabel** label, QLabel** value, const QString& text, const char* name, const QString& colour) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        *label = new QLabel(text);
        h->addWidget(*label, 1);
        *value = new QLabel;
        (*value)->setObjectName(QString::fromLatin1(name));
        (*value)->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour));
        h->addWidget(*value);
        h->addWidget(new DynamicCurrencyImage(14, 14));
        body->addWidget(w);
        return w;
    };
    // Not kept after the constructor, as this caption never changes. The discount and tax captions
    // are members because setAmounts writes percentages into them.
    QLabel* subtotalLabel = nullptr;
    row(&subtotalLabel, &m_subtotal, translateDatabase("الإجمالي الفرعي:", "Subtotal:"), "poSubtotal", KitPalette::hex(KitPalette::navy));
    m_discountRow = row(&m_discountLabel, &m_discount, QString(), "poDiscount", KitPalette::hex(KitPalette::red));
    m_taxRow = row(&m_taxLabel, &m_tax, QString(), "poTax", KitPalette::hex(KitPalette::navy));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    body->addWidget(line);
    QLabel* finalLabel = nullptr;
    QWidget* band = row(&finalLabel, &m_final, translateDatabase("الإجمالي النهائي:", "Grand Total:"), "poGrandTotal",
                        KitPalette::hex(KitPalette::navy));
    band->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::rowWash) + QStringLiteral("; border-radius: 6px;"));
}

// The discount and tax rows are hidden unless their amount is above zero, though their labels are
// written either way. The discount is shown as a deduction: an amount of 20 at 10 percent goes out
// as amount(-20), under a caption with the 10 in brackets.
void PurchaseOrderTotalsCard::setAmounts(double totalAmount, double discountAmount, double discountPercent,
                                         double taxAmount, double taxPercent, double finalAmount) {
    using PurchaseOrderNumbers::amount;
    m_subtotal->setText(amount(totalAmount));
    m_discountRow->setVisible(discountAmount > 0);
    m_discountLabel->setText(translateDatabase("الخصم", "Discount") + QStringLiteral(" (") +
                             PurchaseOrderNumbers::text(discountPercent) + QStringLiteral("%):"));
    m_discount->setText(amount(-discountAmount));
    m_taxRow->setVisible(taxAmount > 0);
    m_taxLabel->setText(translateDatabase("الضريبة", "Tax") + QStringLiteral(" (") + PurchaseOrderNumbers::text(taxPercent) +
                        QStringLiteral("%):"));
    m_tax->setText(amount(taxAmount));
    m_final->setText(amount(finalAmount));
}
