/*
 * Builds report documents and sends them to the registered output. generateAndPrint lets
 * buildReportDocument attach header, footer and body, then hands the result to output, which
 * shares a PDF, opens the print dialog or prints directly. dialogOrShare and
 * buildAndPrintWithDialog are shorter ways out for documents assembled by other code. Problems
 * while building travel as exceptions to the entry points that run a builder, and reach the
 * caller's done as a failure outcome. What lasts between calls is the map of registered font
 * families and the stored printer preference.
 */
#include "documents/print/print_helper.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "core/services/my_services.h"
#include "documents/print/print_route.h"
#include "documents/print/print_format.h"

#include <QDate>
#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <cmath>
#include <exception>
#include "core/constant/kit_palette.h"

namespace {

const QColor kLogoBorder = KitPalette::Tailwind::gray300;
const QColor kFooterText = KitPalette::Material::grey600;
const QColor kFooterRule = KitPalette::Material::grey400;

// The footer's date line in the interface language, for today.
QString footerDate() {
    // Read once while the document is being built, so one that is paged across midnight still
    // shows a single date.
    const QString today = AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    return Print::arEn(QStringLiteral("تاريخ الطباعة: "), QStringLiteral("Print Date: ")) + ltrIsolate(today);
}

// A page footer from words chosen beforehand: it reads nothing of the
// interface, so a worker that pages the document makes it there.
Print::BlockPtr footerOf(const QString& date, bool arabic, const Print::PageContext& page) {
    using namespace Print;
    // The first arg fills %1 and the second %2, so the order of the calls matters: page 2 of 5
    // gives "Page 2 of 5".
    const QString number = arabic ? QStringLiteral("صفحة %1 من %2").arg(page.pageNumber).arg(page.pageCount)
                                  : QStringLiteral("Page %1 of %2").arg(page.pageNumber).arg(page.pageCount);
    const TextStyle style{.size = 8, .color = kFooterText};
    return column({rule(0.5, kFooterRule), gap(6), row(Blocks{text(date, style), text(number, style)}, Spread::SpaceBetween)});
}

}  // namespace

QColor PrintHelper::frameRed() { return KitPalette::frameRed; }

// The result carries only a family name, so the face has to be registered with QFontDatabase
// before it is returned. The resource is opened ahead of the lookup, so a missing file throws even
// when the family is already known.
Print::PrintFont PrintHelper::loadArabicFont() {
    QFile file(QString::fromLatin1(kFontResource));
    if (!file.open(QIODevice::ReadOnly)) throw PrintError(QStringLiteral("font asset missing: ") + file.fileName());
    const QByteArray bytes = file.readAll();
    // The bytes are read every time; the face is registered once per content
    // so that repeated prints do not pile up copies in the font database.
    static QHash<QByteArray, QString> families;
    // The key is the first 64 bytes followed by the total length in decimal, which keeps the whole
    // font file out of the map.
    const QByteArray key = bytes.left(64) + QByteArray::number(bytes.size());
    auto it = families.constFind(key);
    if (it == families.constEnd()) {
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        // Qt answers -1 for data it cannot load; that becomes an empty list and ends in the same
        // error as a face without families.
        const QStringList names = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        // Thrown before the insert, so a failed registration leaves no entry behind and the next
        // call tries again.
        if (names.isEmpty()) throw PrintError(QStringLiteral("the document font could not be read"));
        it = families.insert(key, names.first());
    }
    return Print::PrintFont{*it};
}

Print::BlockPtr PrintHelper::buildPageHeader(const QString& companyName, const std::optional<QString>& endDate,
                                             const QImage& logo, const QString& title,
                                             const std::optional<QString>& startDate, const Print::PrintFont&) {
    using namespace Print;
    const QColor red = frameRed();
    // The image is 48 wide and the border takes 1 on either side, which adds up to the box's 50.
    BlockPtr logoBox = box(image(logo, 48, 48), {.border = kLogoBorder, .borderWidth = 1, .radius = 6, .width = 50, .height = 50});

    Blocks middle;
    // Without a company name the gap goes too, so the title does not sit below an empty space.
    if (!companyName.isEmpty()) {
        middle.append(text(companyName, {.size = 11, .bold = true}, {.align = Qt::AlignHCenter}));
        middle.append(gap(4));
    }
    middle.append(box(text(title, {.size = 13, .bold = true, .color = Qt::white}, {.align = Qt::AlignHCenter}),
                      {.padding = Edges::symmetric(10, 4), .background = red, .radius = 4}));

    // With neither date set this column is empty but still goes into the row, which keeps its
    // three items for SpaceBetween to spread.
    Blocks dates;
    // Dates keep their left-to-right order inside the Arabic line.
    if (startDate) dates.append(text(arEn(QStringLiteral("من: "), QStringLiteral("From: ")) + isolateIfNeutral(*startDate), {.size = 8}));
    // The test is whether a date was given, not whether it has text: an empty string still prints
    // the label.
    if (endDate) dates.append(text(arEn(QStringLiteral("إلى: "), QStringLiteral("To: ")) + isolateIfNeutral(*endDate), {.size = 8}));

    BlockPtr inner = row(Blocks{logoBox, column(middle, Qt::AlignHCenter), column(dates, Qt::AlignTrailing)},
                         Spread::SpaceBetween, Qt::AlignVCenter);
    return box(inner, {.padding = Edges::all(10), .border = red, .borderWidth = 1.5, .radius = 8});
}

// Runs the body builder at once, but only stores the header and footer as functions to be called
// with a page context. An exception from the builder passes through to the caller.
Print::PrintDocument PrintHelper::buildReportDocument(const BodyBuilder& buildBody, const QString& companyName,
                                                      const QImage& logo, const QString& title,
                                                      const Print::PrintFont& font, const Extras& extras) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = title;
    // Captures by value, because the document can be painted after this call has returned and its
    // reference parameters are gone.
    doc.header = [=](const Print::PageContext&) {
        return buildPageHeader(companyName, extras.endDate, logo, title, extras.startDate, font);
    };
    doc.headerGap = 10;
    // Its words are chosen here, where the interface language is read.
    doc.footer = [date = footerDate(), arabic = Print::isArabic()](const Print::PageContext& page) {
        return footerOf(date, arabic, page);
    };
    // An empty builder is allowed and leaves the body as a new document has it.
    if (buildBody) doc.body = buildBody(font, logo, extras.currencyImage);
    return doc;
}

namespace {
// A document that names itself nothing takes its file's name, so that its
// print job is not a blank line in the printer's queue.
Print::PrintDocument namedAfter(const Print::PrintDocument& document, const QString& fileName) {
    Print::PrintDocument named = document;
    if (named.title.isEmpty()) {
        named.title = fileName;
        // The extension is dropped in any letter case: "Report.PDF" becomes the title "Report". A
        // title the document already has is left alone.
        if (named.title.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) named.title.chop(4);
    }
    return named;
}
}  // namespace

// Expects fileName without its extension, since ".pdf" is added when sharing. With "auto_print"
// off the PDF is shared; with it on, the dialog opens until "printer_configured" is set, and later
// prints go straight to a printer.
void PrintHelper::output(const Print::PrintDocument& unnamed, const QString& fileName, PrintOutput::Done done) {
    const Print::PrintDocument document = namedAfter(unnamed, fileName);
    // done is moved away here, so everything below reports through finish. An empty route means
    // the failure was already delivered, and calling again would report it twice.
    const std::optional<PrintRoute> route = PrintRoute::start(std::move(done));
    if (!route) return;
    const auto& [out, autoPrint, configured, finish] = *route;
    if (!autoPrint) {
        const QByteArray pdf = document.toPdf();
        if (pdf.isEmpty()) {
            finish(PrintOutcome::failure(QStringLiteral("the document could not be written")));
            return;
        }
        out->share(pdf, fileName + QStringLiteral(".pdf"), finish);
        return;
    }
    if (!configured) {
        // finish is copied into the callback because route is a local that ends with this
        // function, while the dialog may close later. A failed outcome leaves the preference
        // unset, so the next print opens the dialog again.
        out->printWithDialog(document, [finish](const PrintOutcome& o) {
            // Printed or cancelled alike: the user has met the dialog once.
            if (o.ok) prefs().setBool(QStringLiteral("printer_configured"), true);
            finish(o);
        });
        return;
    }
    printOnDefaultPrinter(*out, document,
                          PrintOutcome::failure(Print::arEn(QStringLiteral("لا توجد طابعات متاحة."),
                                                            QStringLiteral("No printers available."))),
                          finish);
}

// Here done must hold a callable, as the failure branches call it without a test. fileName goes to
// share unchanged, unlike in output, and "printer_configured" plays no part.
void PrintHelper::dialogOrShare(const Print::PrintDocument& unnamed, const QString& fileName, PrintOutput::Done done) {
    const Print::PrintDocument document = namedAfter(unnamed, fileName);
    PrintOutput* out = PrintOutput::get();
    if (!out) return done(PrintOutcome::failure(QStringLiteral("no printer output")));
    // Checked ahead of the preference, so a document without a font reaches neither the dialog nor
    // the PDF writer.
    if (document.font.isNull()) return done(PrintOutcome::failure(QStringLiteral("NotoNaskhArabic-Regular.ttf")));
    if (prefs().getBool(QStringLiteral("auto_print"), false)) return out->printWithDialog(document, std::move(done));
    const QByteArray pdf = document.toPdf();
    if (pdf.isEmpty()) return done(PrintOutcome::failure(QStringLiteral("PDF")));
    out->share(pdf, fileName, std::move(done));
}

// done is moved only after the try block, so both handlers still hold it. A PrintError passes on
// its own message; the text of other standard exceptions is read as UTF-8.
void PrintHelper::generateAndPrint(const BodyBuilder& buildBody, const QString& companyName, const QString& fileName,
                                   const QImage& logo, const QString& title, const Print::PrintFont& font,
                                   PrintOutput::Done done, const Extras& extras) {
    Print::PrintDocument doc;
    try {
        doc = buildReportDocument(buildBody, companyName, logo, title, font, extras);
    } catch (const PrintError& e) {
        if (done) done(PrintOutcome::failure(e.message()));
        return;
    } catch (const std::exception& e) {
        if (done) done(PrintOutcome::failure(QString::fromUtf8(e.what())));
        return;
    }
    output(doc, fileName, std::move(done));
}

// The builder runs before the output is looked up, so its error is the one reported when both
// fail. Only PrintError is turned into an outcome; other exceptions reach the caller. The title is
// not filled in from a file name here.
void PrintHelper::buildAndPrintWithDialog(const std::function<Print::PrintDocument()>& build, PrintOutput::Done done) {
    Print::PrintDocument doc;
    try {
        doc = build();
    } catch (const PrintError& e) {
        if (done) done(PrintOutcome::failure(e.message()));
        return;
    }
    PrintOutput* out = PrintOutput::get();
    if (!out) {
        if (done) done(PrintOutcome::failure(QStringLiteral("no print output is registered")));
        return;
    }
    out->printWithDialog(doc, std::move(done));
}

Print::BlockPtr PrintHelper::buildTableHeaderCell(const QString& str, const Print::PrintFont&) {
    return Print::cell(str, {.size = 10, .bold = true, .color = Qt::white}, Print::Edges::all(8), {.align = Qt::AlignHCenter});
}

Print::BlockPtr PrintHelper::buildTableCell(const QString& str, const Print::PrintFont&, CellOptions options) {
    return Print::cell(str, {.size = options.fontSize, .bold = options.bold, .color = options.color}, Print::Edges::all(6),
                       {.align = Qt::AlignHCenter});
}

// backgroundHex is parsed by QColor, so it takes forms such as "#RRGGBB" or a colour name.
Print::BlockPtr PrintHelper::buildTotalBox(const QString& label, const QString& value, const Print::PrintFont&,
                                           const QString& backgroundHex) {
    using namespace Print;
    const TextStyle style{.size = 10, .bold = true};
    // The label takes what the amount leaves and wraps there; an amount split
    // over two lines would read as two numbers.
    return box(row(QList<RowItem>{{text(label, style), 1}, {text(value, style), 0}}, Spread::SpaceBetween),
               {.padding = Edges::all(8), .background = QColor(backgroundHex), .radius = 4});
}

// The sign is shown by colour alone: -250 prints the amount 250 in red with a red border, while
// 250 and zero come out green.
Print::BlockPtr PrintHelper::buildNetIncomeBox(const QString& label, double amount, const Print::PrintFont&) {
    using namespace Print;
    const QColor color = amount >= 0 ? KitPalette::Material::green500 : KitPalette::Material::red500;
    return box(row(Blocks{text(label, {.size = 12, .bold = true}), text(money(std::fabs(amount)), {.size = 14, .bold = true, .color = color})},
                   Spread::SpaceBetween),
               {.padding = Edges::all(12), .border = color, .borderWidth = 1.5, .radius = 4});
}
