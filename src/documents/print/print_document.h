#pragma once

// A printable document: page format, the header and footer of every page,
// and the body, which flows over as many pages as it needs (a table breaks
// between its rows, other blocks move to the next page whole). See
// print_blocks.h for the blocks and a usage example.
//
//   PrintDocument doc;
//   doc.format = PageFormat::a4(28);
//   doc.font = PrintHelper::loadArabicFont();
//   doc.footer = [](const PageContext& p) { return text(QStringLiteral("%1 / %2").arg(p.pageNumber).arg(p.pageCount)); };
//   doc.body = {...};
//   const QByteArray pdf = doc.toPdf();          // or doc.render(&printer)

#include "documents/print/print_blocks.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace Print {

struct PageFormat {
    QSizeF size;          // points
    QMarginsF margins;    // points
    // A roll of paper: the page is as high as its content (size.height() ignored).
    bool roll = false;

    static PageFormat a4(double margin);
    static PageFormat a5(double margin);
    // A roll of the given width in millimetres (58 mm: 164.41 points).
    static PageFormat rollOf(double widthMm, double margin);
    QPageSize pageSize(double contentHeight = 0) const;
};

struct PageContext {
    int pageNumber = 1;  // from 1
    int pageCount = 1;
};

class PrintDocument {
public:
    using PagePart = std::function<BlockPtr(const PageContext&)>;

    PageFormat format = PageFormat::a4(15);
    PrintFont font;
    QString title;  // the PDF's title
    // The Arabic page's direction. Every paper is in the interface language
    // it was made in: the Arabic page runs this way; the English one runs
    // left to right, its rows starting at the left and its tables' columns
    // the mirror of the Arabic page, so every reader meets a label before
    // its value.
    Qt::LayoutDirection direction = Qt::RightToLeft;
    Qt::LayoutDirection languageDirection = languageDirectionNow();
    PagePart header;        // optional, at the top of every page
    double headerGap = 0;   // between the header and the body
    PagePart footer;        // optional, at the bottom of every page
    double footerGap = 0;   // between the body and the footer
    Blocks body;
    // Set when the header and footer use nothing but what they captured and
    // the body is built: the output may then lay the document out and paint
    // it on a worker thread while the window goes on answering (long
    // statements and lists).
    bool paintsOnWorker = false;

    // Lays the document out for device and paints every page on it, setting
    // its page size (margins are the document's own). False, with why, when
    // the device cannot be painted on (a printer that refuses the job).
    bool render(QPagedPaintDevice* device, QString* error = nullptr) const;
    // Pages of the last render.
    int pageCount() const { return m_pageCount; }
    // The document as PDF bytes (empty when it could not be written): every
    // PDF the program makes of a document, shared or printed to a file, is
    // these bytes, with their text layer.
    QByteArray toPdf() const;
    // toPdf() written to path; false, with why, when it could not be.
    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    // render() whose text blocks paint their runs through layer (a PDF being written).
    bool renderWith(QPagedPaintDevice* device, QString* error, TextLayer* layer) const;
    static Qt::LayoutDirection languageDirectionNow();
    mutable int m_pageCount = 0;
};

}  // namespace Print
