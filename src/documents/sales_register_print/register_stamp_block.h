#pragma once

#include "documents/print/print_blocks.h"

#include <QImage>
#include <QString>

// The round "Paid" stamp of a reprinted cash invoice: rings and dots drawn
// in black around "Paid", the amount with the currency symbol and the date.
// The A4 stamp is 130 points across, the roll's 100.
class RegisterStampBlock : public Print::Block {
public:
    RegisterStampBlock(bool roll, const QString& amount, const QString& date, const QImage& currency);

    double naturalWidth(Print::LayoutContext& ctx) override;
    double heightFor(Print::LayoutContext& ctx, double width) override;
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override;

    static Print::BlockPtr make(bool roll, const QString& amount, const QString& date, const QImage& currency);

private:
    bool m_roll;
    double m_side;
    Print::BlockPtr m_centre;
};
