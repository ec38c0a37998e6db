#include "widget/returns/return_barcode_listener_input.h"

#include "controller/returns/return_entry_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

#include <QApplication>
#include <QTimer>

#include <exception>

ReturnBarcodeListenerInput::ReturnBarcodeListenerInput(ReturnEntryController* controller, QWidget* parent)
    : QLineEdit(parent), m_controller(controller), m_focusTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("returnScanField"));
    // Shows nothing: no frame, no text, no caret, yet it can hold the focus.
    setFixedSize(1, 1);
    setFrame(false);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: transparent; border: none; "
                                 "selection-background-color: transparent; }"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    m_focusTimer->setInterval(1000);
    connect(m_focusTimer, &QTimer::timeout, this, [this] {
        if (!isVisible()) {
            m_focusTimer->stop();
            return;
        }
        if (!m_controller || !m_controller->isBarcodeListening()) {
            m_focusTimer->stop();
            return;
        }
        if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    });
    connect(this, &QLineEdit::returnPressed, this, &ReturnBarcodeListenerInput::onSubmitted);
    const bool on = m_controller && m_controller->isBarcodeListening();
    setEnabled(on);
    if (m_controller)
        connect(m_controller, &ReturnEntryController::barcodeListeningChanged, this,
                &ReturnBarcodeListenerInput::followScanMode);
}

ReturnBarcodeListenerInput::~ReturnBarcodeListenerInput() { m_focusTimer->stop(); }

bool ReturnBarcodeListenerInput::isKeepingFocus() const { return m_focusTimer->isActive(); }

void ReturnBarcodeListenerInput::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    if (m_shownOnce) return;
    m_shownOnce = true;
    // After the page's first frame, as a scanner may be in use already.
    QTimer::singleShot(0, this, [this] {
        if (m_controller && m_controller->isBarcodeListening()) _startFocusKeeping();
    });
}

void ReturnBarcodeListenerInput::followScanMode(bool on) {
    setEnabled(on);
    if (on)
        _startFocusKeeping();
    else
        _stopFocusKeeping();
}

void ReturnBarcodeListenerInput::onSubmitted() { take(text().trimmed()); }

void ReturnBarcodeListenerInput::take(const QString& code) {
    if (code.isEmpty()) return;
    // One lookup at a time: what arrives meanwhile is wiped when it ends.
    if (m_processing) return;
    m_processing = true;
    // The lookup runs from the event loop, so keys already on their way
    // reach the field (and are dropped) before it starts.
    QTimer::singleShot(0, this, [this, code] {
        _processBarcode(code);
        clear();
        m_processing = false;
        if (!isVisible() || !m_controller || !m_controller->isBarcodeListening()) return;
        QTimer::singleShot(100, this, [this] {
            if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
        });
    });
}

void ReturnBarcodeListenerInput::_processBarcode(const QString& code) {
    if (!m_controller) return;
    try {
        m_controller->searchInvoiceByBarcode(code);
    } catch (const std::exception&) {
        if (isVisible() && !QApplication::activeModalWidget())
            CustomDefaultDialogs::errorOverTyped(txt("105"), txt("545") + code, txt("545").trimmed());
    }
}

void ReturnBarcodeListenerInput::_startFocusKeeping() {
    m_focusTimer->stop();
    m_focusTimer->start();
    if (isVisible()) setFocus(Qt::OtherFocusReason);
}

void ReturnBarcodeListenerInput::_stopFocusKeeping() {
    m_focusTimer->stop();
    if (isVisible() && hasFocus()) clearFocus();
}
