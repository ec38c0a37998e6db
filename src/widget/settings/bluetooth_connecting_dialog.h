#pragma once

#include <QDialog>

// The card shown while a receipt printer is being connected: a spinner and
// "1525". A click outside or Escape does not close it; the end of the
// attempt does.
class BluetoothConnectingDialog : public QDialog {
    Q_OBJECT
public:
    static BluetoothConnectingDialog* open(QWidget* from);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    explicit BluetoothConnectingDialog(QWidget* parent);
};
