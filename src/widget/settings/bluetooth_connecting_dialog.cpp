/*
 * Puts a frameless card with a busy bar and a text over the host window. open() returns the dialog
 * at once instead of waiting for it, so the caller holds the pointer and closes it when its work
 * ends.
 */
#include "widget/settings/bluetooth_connecting_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"
#include "widget/general/padded_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

BluetoothConnectingDialog* BluetoothConnectingDialog::open(QWidget* from) {
    auto* d = new BluetoothConnectingDialog(dialogHost(from));
    // The QDialog:: prefix is required: the static open(QWidget*) of this class hides the base
    // method of the same name.
    d->QDialog::open();
    return d;
}

BluetoothConnectingDialog::BluetoothConnectingDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    makeWindowLayer(this, parent, QStringLiteral("bluetoothConnectingDialog"), true);
    auto* outer = new QVBoxLayout(this);
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("connectingCard"));
    card->setStyleSheet(QStringLiteral("QFrame#connectingCard { background: white; border-radius: 14px; }"));
    auto* col = paddedColumn(card, {28, 24, 28, 24}, 14);
    auto* spinner = new QProgressBar;
    // An equal minimum and maximum of 0 turns the bar into a moving busy indicator without a
    // percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(120, 6);
    col->addWidget(spinner, 0, Qt::AlignCenter);
    auto* text = new QLabel(txt("1525"));
    text->setObjectName(QStringLiteral("connectingText"));
    col->addWidget(text, 0, Qt::AlignCenter);
    outer->addWidget(card, 0, Qt::AlignCenter);
}

void BluetoothConnectingDialog::keyPressEvent(QKeyEvent* e) {
    // Must return before the base class sees the key, because QDialog answers Escape with
    // reject().
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}
