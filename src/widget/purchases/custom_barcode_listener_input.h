#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class PurchaseEntryController;
class QLineEdit;

// The invisible field under the purchase item grid that a keyboard-like
// scanner types into: it holds the keyboard while the entry controller's
// barcodeListenerActive is on (and is gone while it is off), takes one code
// per Enter, and opens the add-to-cart dialog of the item whose own barcode
// equals the trimmed code. A code that matches nothing shows "Barcode …
// not found". A dialog still open from an earlier scan is closed first, so
// scans never stack dialogs.
class CustomBarcodeListenerInput : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKeepFocusMs = 2000;

    explicit CustomBarcodeListenerInput(PurchaseEntryController* controller,
                                             QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    bool isListening() const;
    // Starts the focus keeper: every kKeepFocusMs the field takes the focus
    // back while it is listening.
    void keepFocus();
    // kKeepFocusMs unless set (tests shorten it).
    void setKeepFocusInterval(int ms) { m_focusTimer.setInterval(ms); }
    void addItemByBarcode(const QString& code);
    // Closes every dialog open over the window (an earlier scan's error, an
    // add-to-cart dialog left open).
    static void closeOpenDialogs(QWidget* from);

signals:
    // A code matched nothing (or failed); its error dialog shows now.
    void scanRefused();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void applyFlag();
    void submit();

    QPointer<PurchaseEntryController> m_controller;
    QLineEdit* m_field;
    QTimer m_focusTimer;
    bool m_placed = false;
};
