/*
 * Builds a return's file name and the company row and footer of the list report from shared print
 * blocks, with labels looked up by number through txt.
 */
#include "documents/returns_print/return_details_document.h"

#include "core/constant/kit_palette.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/returns_print/return_piece_kit.h"

namespace {

using namespace ReturnPieces;
using Print::BlockPtr;
using Print::Blocks;

}  // namespace

QString ReturnDetailsDocument::fileName(const SavedReturn& d) {
    return txt(d.purchases ? "532" : "543") + d.number() + QStringLiteral(".pdf");
}

// isolateIfNeutral wraps the phone and tax number but not the address, so that digits keep their
// order beside a right-to-left label. blankAfterTaxLabel adds one space between the tax label and
// its number.
BlockPtr ReturnDetailsDocument::companyRow(const ReturnPrintSetup& setup, bool blankAfterTaxLabel) {
    const Blocks company{say(setup.companyName, 18, true), Print::gap(5),
                         say(txt("523") + isolateIfNeutral(setup.phone), 10),
                         say(txt("524") + setup.address, 10),
                         say(txt("184") + (blankAfterTaxLabel ? QStringLiteral(" ") : QString()) +
                                 isolateIfNeutral(setup.taxNumber),
                             10)};
    // The text column holds the row's only share; the logo has 0 and its own 80 by 80 size.
    return Print::row(QList<Print::RowItem>{{Print::column(company), 1}, {Print::image(setup.logo, 80, 80), 0}},
                      Print::Spread::SpaceBetween, Qt::AlignTop);
}

BlockPtr ReturnDetailsDocument::_buildReportFooter(const QString& phone) {
    return Print::column(Blocks{Print::gap(10), Print::rule(1, KitPalette::Material::grey500), Print::gap(4),
                                say(txt("196") + ltrIsolate(phone), 9, false, Qt::black, Qt::AlignHCenter),
                                Print::gap(10)});
}

