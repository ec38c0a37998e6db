/*
 * Builds a scrolling, fit-to-width view over a PDF held in memory. The document and its buffer
 * hang on the caller's owner object, while the view comes back without a parent.
 */
#include "widget/print/pdf_view_module.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>

#include <type_traits>

extern "C" Q_DECL_EXPORT QWidget* navo_pdf_view_create(const QByteArray& pdf, QObject* owner, QObject** document) {
    auto* doc = new QPdfDocument(owner);
    // The bytes live as long as the document reads them.
    auto* bytes = new QBuffer(doc);
    // An open QBuffer ignores setData, so the bytes go in first.
    bytes->setData(pdf);
    bytes->open(QIODevice::ReadOnly);
    doc->load(bytes);
    auto* view = new QPdfView;
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view->setDocument(doc);
    if (document) *document = doc;
    return view;
}

static_assert(std::is_same_v<decltype(&navo_pdf_view_create), PdfViewModuleCreate>, "the entry the preview looks up");
