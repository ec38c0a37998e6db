/*
 * Sends one label job down one of two paths, chosen from the stored preferences at each call: a
 * PDF document handed to the print output, or text lines sent straight to the receipt printer. The
 * text path finishes before printBarcode returns, so done runs there; the PDF path takes done
 * along and runs it after a failure or from the output's callback. Errors reach the user as
 * dialogs and are not returned to the caller.
 */
#include "documents/barcode/barcode_label_printer.h"

#include "core/services/bluetooth/escpos_raster.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "documents/barcode/barcode_label_document.h"
#include "documents/barcode/label_line_printer.h"
#include "documents/print/print_format.h"
#include "documents/print/print_output.h"

#include <QDebug>

#include <exception>

namespace {

const QString kLabelRule = QStringLiteral("================================");
const QString kLabelDashes = QStringLiteral("- - - - - - - - - - - - - - - -");
constexpr int kLabelLeft = 0;
constexpr int kLabelCentre = 1;

void failPdfLabels(const QString& why) {
    qDebug().noquote() << QStringLiteral("PDF Barcode print error: ") + why;
    CustomDefaultDialogs::error(txt("105"), txt("1870") + QStringLiteral(" : ") + why);
}

}  // namespace

// A printer set with setLinePrinter wins over the shared one, and the choice is made anew at each
// call. The pointer is not owned, so the object behind it must live until it is replaced or reset.
LabelLinePrinter& BarcodeLabelPrinter::lines() const { return m_lines ? *m_lines : LabelLinePrinter::shared(); }

void BarcodeLabelPrinter::printBarcode(const BarcodeLabel& label, int copies, Done done) {
    const Preferences& p = prefs();
    // Only the exact text "Bluetooth" selects the receipt printer; another value, or no stored
    // one, leads to the PDF path.
    const QString type = p.getString(QStringLiteral("printer_type"), QStringLiteral("PDF"));
    const bool autoPrint = p.getBool(QStringLiteral("auto_print"), false);
    try {
        if (type == QLatin1String("Bluetooth")) {
            _printBarcodeThermalBluetooth(label, copies);
        } else {
            _printBarcodeThermalPDF(label, copies, autoPrint, done);
            // The PDF path now has charge of done, so returning here keeps the call at the end of
            // this method from running it again.
            return;
        }
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), txt("1864") + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    if (done) done();
}

void BarcodeLabelPrinter::_printBarcodeThermalPDF(const BarcodeLabel& label, int copies, bool autoPrint, Done done) {
    // Holds done by value because the output's callback may run after this method has returned.
    // The test is needed since calling an empty std::function throws.
    const auto finish = [done] {
        if (done) done();
    };
    Print::PrintDocument doc;
    try {
        doc = BarcodeLabelDocument::build(label, copies);
    } catch (const std::exception& e) {
        failPdfLabels(QString::fromUtf8(e.what()));
        return finish();
    }
    PrintOutput* out = PrintOutput::get();
    if (!out) {
        failPdfLabels(QStringLiteral("no printing service"));
        return finish();
    }
    QPointer<BarcodeLabelPrinter> self(this);
    const auto outcome = [self, copies, autoPrint, finish](const PrintOutcome& o) {
        // A cancelled share shows no dialog, while a cancelled print dialog still shows the
        // success text; finish runs in both cases.
        if (!o.ok) {
            failPdfLabels(o.error);
        } else if (!o.cancelled || autoPrint) {
            // The print dialog's close counts as sent, as the share does as saved.
            if (autoPrint)
                CustomDefaultDialogs::success(txt("24"), QStringLiteral("%1 %2 %3").arg(txt("1866")).arg(copies).arg(txt("1867")));
            else
                CustomDefaultDialogs::success(txt("24"), QStringLiteral("%1 %2 %3").arg(txt("1868")).arg(copies).arg(txt("1869")));
        }
        finish();
    };
    if (autoPrint) {
        out->printWithDialog(doc, outcome);
        return;
    }
    // Only sharing needs the finished bytes; the print dialog above gets the document itself. An
    // empty array is treated as a failed write.
    const QByteArray pdf = doc.toPdf();
    if (pdf.isEmpty()) {
        failPdfLabels(QStringLiteral("the document could not be written"));
        return finish();
    }
    out->share(pdf, QStringLiteral("barcode_") + label.id + QStringLiteral(".pdf"), outcome);
}

QStringList BarcodeLabelPrinter::nameLines(const QString& name) {
    // Pieces are cut by count and not at word ends: 70 signs give lines of 32, 32 and 6. An empty
    // name gives one empty line, not an empty list.
    if (name.size() <= kLineWidth) return {name};
    QStringList pieces;
    for (int i = 0; i < name.size(); i += kLineWidth) pieces.append(name.mid(i, kLineWidth));
    return pieces;
}

void BarcodeLabelPrinter::_printBarcodeThermalBluetooth(const BarcodeLabel& label, int copies) {
    LabelLinePrinter& p = lines();
    // Tested once, before the first line goes out. The return is a normal one, so printBarcode
    // still runs done.
    if (!p.isConnected()) {
        CustomDefaultDialogs::error(txt("105"), txt("1530"));
        return;
    }
    const QString name = translateDatabase(label.nameAr, label.nameEn);
    const QStringList nameParts = nameLines(name);
    const bool arabic = Print::isArabic();
    for (int copy = 1; copy <= copies; ++copy) {
        p.printNewLine();
        p.printCustom(kLabelRule, 0, kLabelCentre);
        p.printNewLine();
        p.printCustom(txt("99") + QStringLiteral(": #") + label.id, 1, kLabelCentre);
        p.printNewLine();
        // A name that fits one line prints at size 2; a split one drops to size 1 for all its
        // pieces.
        for (const QString& part : nameParts) p.printCustom(part, nameParts.size() == 1 ? 2 : 1, kLabelCentre);
        p.printNewLine();
        p.printCustom(QStringLiteral("Barcode:"), 1, kLabelLeft);
        p.printCustom(label.barcode, EscPosRaster::MediumBold, kLabelCentre);
        p.printNewLine();
        p.printCustom(kLabelRule, 0, kLabelCentre);
        if (copies > 1)
            p.printCustom(QStringLiteral("%1 %2 %3 %4")
                              .arg(arabic ? QStringLiteral("نسخة") : QStringLiteral("Copy"))
                              .arg(copy)
                              .arg(arabic ? QStringLiteral("من") : QStringLiteral("of"))
                              .arg(copies),
                          0, kLabelCentre);
        p.printNewLine();
        // The dashes stand only between labels, so three copies get two dashed lines.
        if (copy < copies) {
            p.printCustom(kLabelDashes, 0, kLabelCentre);
            p.printNewLine();
        }
    }
    p.printNewLine();
    // One cut after the loop: all copies come out as a single strip.
    p.paperCut();
    CustomDefaultDialogs::success(txt("24"), QStringLiteral("%1 %2 %3").arg(txt("1871")).arg(copies).arg(txt("1872")));
}
