#pragma once

#include "data/data_source/local/returns/return_side.h"

#include <QColor>
#include <QString>

// How a stored refund method shows on a register: its text in the interface
// language and the colour of its pill. The method is the one
// ReturnSettlement reads from the stored word (either language, or its key).
struct RefundMethodLook {
    QString text;
    QColor color;

    static RefundMethodLook of(ReturnSide side, const QString& stored, bool arabic);
};
