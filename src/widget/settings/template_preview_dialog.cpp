/*
 * Shows a sample invoice PDF in a frameless dialog that covers its host with a veil and centres a
 * white panel on it. The constructor does all the work: it builds the panel, then the PDF, then
 * hands the bytes to a view from an on-demand module, or puts a text in the view's place. Failures
 * in either step are printed to the console and leave a dialog that still opens and closes. Sizing
 * is left to the resize event, and a click is judged by where the panel lies at that moment.
 */
#include "widget/settings/template_preview_dialog.h"

#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/on_demand_module.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "widget/print/pdf_view_module.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds the dialog opened last. Being a QPointer it turns null when that dialog is destroyed, so
// current() does not return a dangling pointer.
QPointer<TemplatePreviewDialog>& openTemplatePreview() {
    static QPointer<TemplatePreviewDialog> d;
    return d;
}

}  // namespace

TemplatePreviewDialog* TemplatePreviewDialog::open(bool detailed, QWidget* from) {
    auto* d = new TemplatePreviewDialog(detailed, dialogHost(from));
    openTemplatePreview() = d;
    // The class name is needed because the static open() above hides the one of QDialog. The call
    // returns at once and does not wait for the dialog to close.
    d->QDialog::open();
    return d;
}

TemplatePreviewDialog* TemplatePreviewDialog::current() { return openTemplatePreview(); }

TemplatePreviewDialog::TemplatePreviewDialog(bool detailed, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_detailed(detailed) {
    makeWindowLayer(this, parent, QStringLiteral("templatePreviewDialog"), false);

    auto* outer = new QVBoxLayout(this);
    // These 24 on each side are the 48 that resizeEvent() takes off the window size; change both
    // together.
    outer->setContentsMargins(24, 24, 24, 24);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("templatePreviewPanel"));
    // The panel paints itself (a dialog layer does not fill its background)
    // and stands out from the white settings page by its frame.
    m_panel->setAttribute(Qt::WA_StyledBackground, true);
    m_panel->setStyleSheet(QStringLiteral("QFrame#templatePreviewPanel { background: white; border-radius: 16px; "
                                          "border: 1px solid %1; }")
                               .arg(KitPalette::css(KitPalette::line)));
    outer->addWidget(m_panel, 1, Qt::AlignCenter);

    auto* col = paddedColumn(m_panel, 0, 0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 10, 8, 10);
    header->addWidget(AppIcons::label(AppIcon::Receipt, KitPalette::navy, 22));
    auto* title = new QLabel(detailed ? txt("7063") : txt("7062"));
    title->setObjectName(QStringLiteral("templatePreviewTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    header->addWidget(title, 1, Qt::AlignLeading);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("templatePreviewClose"));
    close->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::darkNavy, 20));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    header->addWidget(close);
    col->addLayout(header);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(KitPalette::css(KitPalette::line)));
    col->addWidget(divider);

    // Stays empty when building the sample throws, and is handed to the view as it is.
    QByteArray pdf;
    try {
        pdf = TaxInvoicePrintHelper::buildSamplePreviewPdf(detailed);
    } catch (const std::exception& e) {
        // The view stays empty; nothing else can be offered here.
        Console::print(QStringLiteral("Template preview: ") + QString::fromUtf8(e.what()));
    }
    QString missing;
    // Without the module the factory is empty and `missing` holds the reason, which is both
    // printed and shown. document() stays null in that case.
    if (const auto create = OnDemandModule::resolve<PdfViewModuleCreate>("pdf_view", kPdfViewModuleCreate, &missing)) {
        // The document, a child of the dialog made after the panel, goes
        // after the view.
        m_view = create(pdf, this, &m_document);
    } else {
        Console::print(QStringLiteral("Template preview: ") + missing);
        auto* note = new QLabel(missing);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        m_view = note;
    }
    // The viewer and the note share one name and one place, so view() finds either of them the
    // same way.
    m_view->setObjectName(QStringLiteral("templatePreviewView"));
    col->addWidget(m_view, 1);
}

// The panel is a direct child, so its geometry and the click position use the same coordinates. In
// a window of 1000 by 900 the panel starts at x 190, so a click at x 100 rejects the dialog.
void TemplatePreviewDialog::mousePressEvent(QMouseEvent* e) {
    if (!m_panel->geometry().contains(e->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(e);
}

void TemplatePreviewDialog::paintEvent(QPaintEvent*) {
    // The veil over the page, as every dialog layer has.
    QPainter p(this);
    p.fillRect(rect(), KitPalette::shade);
}

// A window of 1200 by 1000 gives the full 620 by 760, one of 500 by 600 gives 452 by 552. Below
// 248 the lower limit of 200 wins over the margin.
void TemplatePreviewDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // 620 by 760, or less on a small window, always 24 from its edges.
    m_panel->setFixedSize(qMax(200, qMin(620, e->size().width() - 48)), qMax(200, qMin(760, e->size().height() - 48)));
}
