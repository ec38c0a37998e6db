#pragma once

#include <QLineEdit>
#include <QPointer>

class QTimer;
class ReturnEntryController;

// The invisible field a keyboard-wedge scanner types the returned invoice's
// number into. While the controller's scan mode is on it is enabled, keeps
// the focus (taken back at most a second after anything else took it) and
// hands each code ended by Enter to the invoice search, one at a time: a
// code that arrives while another is looked up is dropped and wiped.
class ReturnBarcodeListenerInput : public QLineEdit {
    Q_OBJECT
public:
    explicit ReturnBarcodeListenerInput(ReturnEntryController* controller, QWidget* parent = nullptr);
    ~ReturnBarcodeListenerInput() override;

    bool isProcessing() const { return m_processing; }
    // A code read elsewhere in the window (the page's scanner, over a
    // dialog): searched as if it had been typed here, unless one is being
    // looked up.
    void take(const QString& code);
    bool isKeepingFocus() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onSubmitted();
    void _processBarcode(const QString& code);
    void _startFocusKeeping();
    void _stopFocusKeeping();
    void followScanMode(bool on);

    QPointer<ReturnEntryController> m_controller;
    QTimer* m_focusTimer = nullptr;
    bool m_processing = false;
    bool m_shownOnce = false;
};

using LocalReturnsSalesBarcodeListenerInput = ReturnBarcodeListenerInput;
using LocalReturnsPurchasesBarcodeListenerInput = ReturnBarcodeListenerInput;
