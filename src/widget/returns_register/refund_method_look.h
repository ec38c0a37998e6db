#pragma once

#include "data/data_source/local/returns/return_side.h"

#include <QColor>
#include <QString>

// How a stored refund method shows on a register: its text in the interface
// language and the colour of its pill. The stored value is compared letter
// for letter; the purchases side also knows the English labels, since its
// returns store the label of the interface language they were made in.
struct RefundMethodLook {
    QString text;
    QColor color;

    static RefundMethodLook of(ReturnSide side, const QString& stored, bool arabic);
};
