/*
 * Collects keyboard-like scanner input in a line edit that stays visible to Qt but is drawn fully
 * transparent. The controller's flag decides through applyFlag whether the field is shown and
 * focused, and a timer started at a first show while listening takes the focus back. Enter leads
 * to submit, which queues addItemByBarcode; that closes open dialogs, looks the code up and opens
 * the add dialog or reports an error.
 */
#include "widget/purchases/custom_barcode_listener_input.h"

#include "controller/purchases/purchase_entry_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"

#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>

CustomBarcodeListenerInput::CustomBarcodeListenerInput(PurchaseEntryController* controller,
                                                                 QWidget* parent)
    : QWidget(parent), m_controller(controller), m_field(new QLineEdit(this)) {
    setObjectName(QStringLiteral("purchaseBarcodeListener"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_field->setObjectName(QStringLiteral("purchaseBarcodeListenerField"));
    m_field->setFrame(false);
    m_field->setContextMenuPolicy(Qt::NoContextMenu);
    m_field->setAccessibleName(txt("262"));
    // Opacity 0 instead of hide(), since a hidden widget cannot hold the keyboard focus and scans
    // would be lost; the height of 1 below keeps the field from taking room on the page.
    auto* clear = new QGraphicsOpacityEffect(m_field);
    clear->setOpacity(0.0);
    m_field->setGraphicsEffect(clear);
    layout->addWidget(m_field);
    setFixedHeight(1);
    m_focusTimer.setInterval(kKeepFocusMs);
    connect(&m_focusTimer, &QTimer::timeout, this, [this] {
        if (!isVisible() || !isListening() || m_field->hasFocus()) return;
        m_field->setFocus(Qt::OtherFocusReason);
    });
    connect(m_field, &QLineEdit::returnPressed, this, &CustomBarcodeListenerInput::submit);
    if (m_controller)
        connect(m_controller, &PurchaseEntryController::barcodeListenerActiveChanged, this,
                &CustomBarcodeListenerInput::applyFlag);
    applyFlag();
}

bool CustomBarcodeListenerInput::isListening() const {
    return m_controller && m_controller->barcodeListenerActive();
}

void CustomBarcodeListenerInput::applyFlag() {
    const bool on = isListening();
    m_field->setVisible(on);
    // The focus is not asked for while this widget is hidden; showEvent calls applyFlag again when
    // it comes back.
    if (on && isVisible()) m_field->setFocus(Qt::OtherFocusReason);
}

void CustomBarcodeListenerInput::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_placed) {
        applyFlag();
        return;
    }
    // Set even when not listening, so an input first shown with the flag off gets no timer from a
    // later show.
    m_placed = true;
    // A keeper only for an input placed while listening; the field still
    // asks for the focus whenever it comes back.
    if (isListening()) QTimer::singleShot(0, this, [this] {
        keepFocus();
        applyFlag();
    });
}

void CustomBarcodeListenerInput::keepFocus() { m_focusTimer.start(); }

void CustomBarcodeListenerInput::submit() {
    const QString code = m_field->text().trimmed();
    if (code.isEmpty()) return;
    // Queued so the lookup and its dialogs run after the returnPressed handler has ended; code is
    // captured by value because the field is emptied right away.
    QTimer::singleShot(0, this, [this, code] { addItemByBarcode(code); });
    m_field->clear();
}

void CustomBarcodeListenerInput::closeOpenDialogs(QWidget* from) {
    // Dialogs hang on the real window, not on the page inside the zoom frame.
    QWidget* top = dialogHost(from);
    if (!top) return;
    const QList<QDialog*> dialogs = top->findChildren<QDialog*>();
    for (QDialog* d : dialogs)
        if (d->isVisible()) d->reject();
}

void CustomBarcodeListenerInput::addItemByBarcode(const QString& code) {
    // Trimmed again because this method is public and can be called without going through submit.
    const QString wanted = code.trimmed();
    closeOpenDialogs(this);
    if (!m_controller) {
        CustomDefaultDialogs::error(txt("105"), txt("263"));
        emit scanRefused();
        return;
    }
    const std::optional<ItemsModel> item = m_controller->itemWithBarcode(wanted);
    if (!item) {
        CustomDefaultDialogs::errorOverTyped(txt("105"), txt("262") + wanted + txt("261"), txt("249"));
        emit scanRefused();
        return;
    }
    m_controller->showAddToCartDialog(*item);
}
