#pragma once

#include <QString>

class QDialog;
class QFrame;
class QWidget;

// Makes dialog (opened from `from`) a modal layer of that window, deleted
// when it closes and laid out in the interface's direction, holding a white
// card named cardName (rounded 16 pixels) centred 16 pixels inside it.
// Returns the card; its size is the caller's.
QFrame* layCardDialog(QDialog* dialog, QWidget* from, const QString& cardName);
