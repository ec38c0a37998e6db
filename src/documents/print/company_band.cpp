/*
 * Stacks the company's lines in white on a coloured box and sets the logo tile before them when
 * there is a logo. The name line is made even for an empty name; tax number, phone and address
 * join only when filled.
 */
#include "documents/print/company_band.h"

#include "core/localization/bidi_text.h"
#include "documents/print/print_format.h"

namespace Print {

QString labelled(const QString& label, const QString& value) { return label + QStringLiteral(": ") + isolateIfNeutral(value); }

BlockPtr companyBand(const CompanyBandData& company, double logoSize, const QColor& background) {
    Blocks lines{text(company.name, {.size = 15, .bold = true, .color = Qt::white})};
    const TextStyle white9{.size = 9, .color = Qt::white};
    if (!company.taxNumber.isEmpty())
        lines.append(text(labelled(arEn(QStringLiteral("الرقم الضريبي"), QStringLiteral("VAT")), company.taxNumber), white9));
    if (!company.phone.isEmpty())
        lines.append(text(labelled(arEn(QStringLiteral("هاتف"), QStringLiteral("Tel")), company.phone), white9));
    if (!company.address.isEmpty()) lines.append(text(company.address, white9, {.clip = true}));
    QList<RowItem> items;
    if (!company.logo.isNull()) {
        // The tile is 6 larger than the logo, which is the padding of 3 on both sides: a logo of
        // 46 stands on a tile of 52.
        items.append({box(image(company.logo, logoSize, logoSize), {.padding = Edges::all(3), .background = Qt::white,
                                                                      .radius = 6, .width = logoSize + 6,
                                                                      .height = logoSize + 6})});
        items.append({hgap(12)});
    }
    items.append({column(lines), 1});
    return box(row(items), {.padding = Edges::all(12), .background = background});
}

}  // namespace Print
