#pragma once

#include "documents/print/print_blocks.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace Print {

// "label: value", the value kept in its own direction inside Arabic text.
QString labelled(const QString& label, const QString& value);

// The coloured band across the top of a voucher or a commercial document:
// the logo on a white tile (when there is one) beside the company's name,
// its tax number, phone and address; lines without a value are left out.
struct CompanyBandData {
    QString name;
    QString taxNumber;
    QString phone;
    QString address;
    QImage logo;
};
BlockPtr companyBand(const CompanyBandData& company, double logoSize, const QColor& background);

}  // namespace Print
