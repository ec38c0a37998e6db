/*
 * Shows one purchase order as a sheet and prints or shares it as a document. The constructor takes
 * the order from the navigator, puts up a waiting page and starts _loadCompany, whose local and
 * online branches both end in companyLoaded, where the sheet replaces the waiting page. Print and
 * Share both go through _generatePdf, which builds the document from m_order and m_company and
 * passes it to a callback. Replies can arrive after the page has closed, so the deferred steps
 * hold a QPointer or use the page as their context object.
 */
#include "widget/purchase_orders/purchase_order_print_page.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "documents/print/document_print_helper.h"
#include "documents/purchase_order_print/purchase_order_document.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/padded_box.h"
#include "widget/general/plain_scroll_area.h"
#include "widget/purchase_orders/purchase_order_sheet.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include "core/constant/kit_palette.h"

namespace {

QPushButton* printPageButton(AppIcon icon, const QString& label, const char* name) {
    auto* b = new QPushButton(AppIcons::icon(icon, Qt::white, 18), label);
    b->setObjectName(QString::fromLatin1(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; border-radius: 20px; padding: 0 16px; }"));
    return b;
}

}  // namespace

PurchaseOrderPrintPage::PurchaseOrderPrintPage(bool local, QWidget* parent) : QWidget(parent), m_local(local) {
    setObjectName(QStringLiteral("PurchaseOrderPrintPage"));
    // Has to run before the title is put together below. A missing "order" argument yields a
    // default-constructed order, so the page still opens.
    if (Navigator* nav = Navigator::get())
        m_order = nav->arguments().toMap().value(QStringLiteral("order")).value<PurchaseOrderModel>();

    auto* actions = new QWidget;
    auto* ah = paddedRow(actions, 0, 10);
    m_share = printPageButton(AppIcon::Receipt, translateDatabase("مشاركة PDF", "Share PDF"), "poShare");
    m_print = printPageButton(AppIcon::Print, translateDatabase("طباعة", "Print"), "poPrint");
    m_spinner = new QProgressBar;
    m_spinner->setObjectName(QStringLiteral("poPrintBusy"));
    // Equal minimum and maximum put the bar in Qt's indeterminate mode, as the build reports no
    // progress.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(46, 46);
    m_spinner->hide();
    ah->addWidget(m_share);
    ah->addWidget(m_print);
    ah->addWidget(m_spinner);
    connect(m_print, &QPushButton::clicked, this, [this] {
        // The zero timer lets the click finish before work starts, and having the page as context
        // drops the call if the page is destroyed first.
        QTimer::singleShot(0, this, [this] { _doPrint(); });
    });
    connect(m_share, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [this] { _sharePdf(); });
    });

    m_body = new QStackedWidget;
    auto* loading = new QLabel(QStringLiteral("⏳"));
    loading->setObjectName(QStringLiteral("poPrintLoading"));
    loading->setAlignment(Qt::AlignCenter);
    loading->setFixedSize(200, 200);
    auto* loadingHolder = new QWidget;
    auto* lh = new QVBoxLayout(loadingHolder);
    lh->addWidget(loading, 0, Qt::AlignCenter);
    // The first widget added to a QStackedWidget becomes the current one, so the hourglass shows
    // until companyLoaded switches to m_scroll.
    m_body->addWidget(loadingHolder);
    m_scroll = plainScrollArea();
    m_body->addWidget(m_scroll);

    const QString title = translateDatabase("طباعة", "Print") + QStringLiteral(": ") + m_order.orderNumber.value_or(QString());
    const MainLayoutArgs args{.showBackButton = true, .title = title, .onBack = {}, .actions = actions};
    QWidget* frame = local ? static_cast<QWidget*>(new CustomLocalMainLayout(m_body, args))
                           : static_cast<QWidget*>(new CustomOnlineMainLayout(m_body, args));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    // Comes last because companyLoaded needs m_body and m_scroll to exist.
    _loadCompany();
}

void PurchaseOrderPrintPage::_loadCompany() {
    if (m_local) {
        const std::optional<CompanyInfoModel> company = LocalCompanyInfoData::readableCompanyRecord();
        QImage logo;
        const QString path = company ? company->logo.value_or(QString()) : QString();
        // Locally the logo field is a file path. A missing or unreadable file leaves the image
        // null, and the sheet then draws its own icon.
        if (!path.isEmpty() && QFileInfo::exists(path)) logo.load(path);
        // Shown once the page is drawn, as an answer from the database would be.
        QTimer::singleShot(0, this, [this, company, logo] { companyLoaded(company, logo); });
        return;
    }
    // The reply may come after the page is gone. The QPointer turns null then, and both callbacks
    // test it.
    QPointer<PurchaseOrderPrintPage> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (!self) return;
        const std::optional<CompanyInfoModel> company = info;
        const QString logoName = company ? company->logo.value_or(QString()) : QString();
        // Without a logo name there is nothing more to fetch, so the sheet is shown right away
        // with a null image.
        if (logoName.isEmpty()) {
            self->companyLoaded(company, {});
            return;
        }
        CompanyInfoRemote::loadLogo(logoName, self, [self, company](const QByteArray& bytes, const QString&) {
            // Bytes that cannot be decoded give a null image, so a failed logo download still ends
            // with the sheet on screen.
            if (self) self->companyLoaded(company, QImage::fromData(bytes));
        });
    });
}

// Ends the loading state. An empty company is accepted and kept, since _generatePdf reads
// m_company later.
void PurchaseOrderPrintPage::companyLoaded(const std::optional<CompanyInfoModel>& company, const QImage& logo) {
    m_company = company;
    m_loading = false;
    auto* holder = new QWidget;
    auto* h = new QHBoxLayout(holder);
    h->addStretch(1);
    m_sheet = new PurchaseOrderSheet(m_order, m_company, logo, m_local);
    // With stretch 100 against 1 on either side, the sheet takes nearly all the width until it
    // reaches its own maximum. Space beyond that goes to the two sides and keeps it centred.
    h->addWidget(m_sheet, 100);
    h->addStretch(1);
    m_scroll->setWidget(holder);
    m_body->setCurrentWidget(m_scroll);
}

// Swaps Print for the spinner and keeps m_busy, which _doPrint checks, in step with what is
// visible.
void PurchaseOrderPrintPage::setBusy(bool on) {
    m_busy = on;
    m_print->setVisible(!on);
    m_spinner->setVisible(on);
}

// done receives either a document or null with the error text. The document is a local of the
// build step, so its pointer is valid only while done runs. If the page closes first, done is not
// called.
void PurchaseOrderPrintPage::_generatePdf(
    std::function<void(const Print::PrintDocument* document, const QString& error)> done) {
    setBusy(true);
    QPointer<PurchaseOrderPrintPage> self(this);
    auto build = [self, done](const std::optional<QByteArray>& logo) {
        if (!self) return;
        // Drawn after the spinner has shown.
        QTimer::singleShot(0, self, [self, done, logo] {
            if (!self) return;
            try {
                const Print::PrintDocument document = DocumentPrintHelper::buildDocument(
                    PurchaseOrderDocument::data(self->m_order, self->m_company, self->m_local, logo));
                // Busy covers only the build. It is cleared before done, so the actual printing or
                // sharing runs with the Print button back in place.
                self->setBusy(false);
                done(&document, {});
            } catch (const std::exception& e) {
                self->setBusy(false);
                done(nullptr, QString::fromUtf8(e.what()));
            }
        });
    };
    const QString logoName = m_company ? m_company->logo.value_or(QString()) : QString();
    // A local page never asks the server for a logo, and neither does an online one without a logo
    // name.
    if (m_local || logoName.isEmpty()) {
        build(std::nullopt);
        return;
    }
    CompanyInfoRemote::loadLogo(logoName, this, [build](const QByteArray& bytes, const QString&) {
        // An empty download becomes nullopt, so the document is built without logo bytes instead
        // of failing.
        build(bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(bytes));
    });
}

void PurchaseOrderPrintPage::_doPrint() {
    // The button is hidden while busy, but a click already queued or a direct call can still
    // arrive here.
    if (m_busy) return;
    auto fail = [](const QString& why) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"),
                                    translateDatabase("فشل الطباعة: ", "Print failed: ") + why);
    };
    _generatePdf([fail](const Print::PrintDocument* document, const QString& error) {
        if (!document) {
            fail(error);
            return;
        }
        // The callback holds no pointer to the page, so a failure can be reported even after the
        // page has closed.
        PurchaseOrderDocument::print(*document, [fail](const PrintOutcome& o) {
            if (!o.ok) fail(o.error);
        });
    });
}

void PurchaseOrderPrintPage::_sharePdf() {
    // Taken up front, so that the callback needs no access to the page.
    const QString name = PurchaseOrderDocument::shareName(m_order);
    auto fail = [](const QString& why) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"),
                                    translateDatabase("فشل المشاركة: ", "Share failed: ") + why);
    };
    _generatePdf([fail, name](const Print::PrintDocument* document, const QString& error) {
        if (!document) {
            fail(error);
            return;
        }
        PrintOutput* out = PrintOutput::get();
        if (!out) {
            fail(QStringLiteral("no print output is registered"));
            return;
        }
        out->shareDocument(*document, name, [fail](const PrintOutcome& o) {
            if (!o.ok) fail(o.error);
        });
    });
}
