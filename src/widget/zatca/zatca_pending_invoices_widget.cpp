#include "widget/zatca/zatca_pending_invoices_widget.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshMs = 30 * 1000;

bool arabicNow() { return translateDatabase("ar", "en") == QLatin1String("ar"); }

// The modal "Sending pending invoices..." layer: neither a click outside nor
// Escape closes it; only the end of the pass does.
class SendingDialog : public QDialog {
public:
    explicit SendingDialog(const QString& text) {
        setObjectName(QStringLiteral("zatcaSendingDialog"));
        setModal(true);
        auto* col = new QVBoxLayout(this);
        auto* card = new QFrame;
        card->setStyleSheet(QStringLiteral("QFrame { background: white; border-radius: 12px; }"));
        auto* in = new QVBoxLayout(card);
        auto* spin = new QProgressBar;
        spin->setRange(0, 0);
        spin->setTextVisible(false);
        spin->setFixedHeight(6);
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("zatcaSendingText"));
        in->addWidget(spin);
        in->addWidget(label);
        col->addStretch();
        col->addWidget(card, 0, Qt::AlignCenter);
        col->addStretch();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(e);
    }
    void reject() override {}
};

}  // namespace

QString ZatcaPendingInvoicesWidget::countText(int count, bool arabic) {
    if (arabic) return QString::number(count) + QStringLiteral(" فاتورة في انتظار الإرسال");
    return QString::number(count) + QStringLiteral(" invoice") + (count > 1 ? QStringLiteral("s") : QString()) +
           QStringLiteral(" waiting to send");
}

ZatcaPendingInvoicesWidget::ZatcaPendingInvoicesWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZatcaPendingInvoicesWidget"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_bar = new QFrame;
    m_bar->setObjectName(QStringLiteral("zatcaPendingBar"));
    m_bar->setStyleSheet(QStringLiteral("QFrame#zatcaPendingBar { background: %1; border: 1px solid %2; border-radius: 10px; }")
                             .arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.12)), KitPalette::css(KitPalette::gold)));
    auto* row = new QHBoxLayout(m_bar);
    auto* tile = new QLabel(QStringLiteral("⏳"));
    tile->setFixedSize(36, 36);
    tile->setAlignment(Qt::AlignCenter);
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(KitPalette::css(KitPalette::gold)));
    row->addWidget(tile);
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(translateDatabase("فواتير معلقة", "Pending Invoices"));
    title->setObjectName(QStringLiteral("zatcaPendingTitle"));
    QFont tf = title->font();
    tf.setPointSize(13);
    tf.setBold(true);
    title->setFont(tf);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("zatcaPendingCount"));
    QFont cf = m_count->font();
    cf.setPointSize(11);
    m_count->setFont(cf);
    texts->addWidget(title);
    texts->addWidget(m_count);
    row->addLayout(texts, 1);
    m_send = new QPushButton;
    m_send->setObjectName(QStringLiteral("zatcaPendingSend"));
    QFont bf = m_send->font();
    bf.setPointSize(12);
    bf.setBold(true);
    m_send->setFont(bf);
    m_send->setCursor(Qt::PointingHandCursor);
    connect(m_send, &QPushButton::clicked, this, [this] { processPendingInvoices(); });
    row->addWidget(m_send);
    m_refresh = new QToolButton;
    m_refresh->setObjectName(QStringLiteral("zatcaPendingRefresh"));
    m_refresh->setText(QStringLiteral("⟳"));
    m_refresh->setToolTip(translateDatabase("تحديث", "Refresh"));
    connect(m_refresh, &QToolButton::clicked, this, [this] {
        if (!m_isSending) loadPendingCount();
    });
    row->addWidget(m_refresh);
    outer->addWidget(m_bar);

    // The chain ends with the bar: the timer is its child.
    auto* timer = new QTimer(this);
    timer->setInterval(kRefreshMs);
    connect(timer, &QTimer::timeout, this, [this] { loadPendingCount(); });
    timer->start();
    loadPendingCount();
}

void ZatcaPendingInvoicesWidget::loadPendingCount() {
    int count = 0;
    try {
        if (auto* main = Services::find<ZatcaMainService>()) count = int(main->getStatistics().queued);
    } catch (...) {
        count = 0;
    }
    m_pendingCount = count;
    redraw();
}

void ZatcaPendingInvoicesWidget::redraw() {
    const bool arabic = arabicNow();
    m_bar->setVisible(m_pendingCount > 0);
    setVisible(m_pendingCount > 0);
    m_count->setText(countText(m_pendingCount, arabic));
    m_send->setEnabled(!m_isSending);
    m_send->setText(m_isSending ? QStringLiteral("… ") + translateDatabase("إرسال", "Send")
                                : QStringLiteral("➤ ") + translateDatabase("إرسال", "Send"));
}

void ZatcaPendingInvoicesWidget::processPendingInvoices() {
    if (m_isSending) return;
    auto* main = Services::find<ZatcaMainService>();
    m_isSending = true;
    redraw();
    const bool arabic = arabicNow();
    auto tr = [arabic](const QString& ar, const QString& en) { return arabic ? ar : en; };
    auto* dialog = new SendingDialog(tr(QStringLiteral("جاري إرسال الفواتير المعلقة..."), QStringLiteral("Sending pending invoices...")));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    embedInWindow(dialog, this);
    dimBehind(dialog);
    m_progress = dialog;
    dialog->show();
    QPointer<ZatcaPendingInvoicesWidget> self(this);
    auto finish = [self, tr](const QVariantMap& result, const QString& error) {
        if (!self) return;
        if (self->m_progress) self->m_progress->done(0), self->m_progress->deleteLater();
        if (!error.isEmpty()) {
            CustomDefaultDialogs::error(tr(QStringLiteral("خطأ في إرسال الفواتير"), QStringLiteral("Error sending invoices")), error);
        } else {
            self->loadPendingCount();
            const bool ran = result.contains(QStringLiteral("successful")) || result.contains(QStringLiteral("failed"));
            if (self->m_pendingCount == 0) {
                CustomDefaultDialogs::success(tr(QStringLiteral("تم إرسال جميع الفواتير بنجاح ✓"), QStringLiteral("All invoices sent successfully ✓")),
                                              QString());
            } else if (!ran) {
                // A pass that did not run says why instead of "0 sent, 0 failed".
                CustomDefaultDialogs::warning(tr(QStringLiteral("نتيجة الإرسال"), QStringLiteral("Sending Result")),
                                              result.value(QStringLiteral("message")).toString());
            } else {
                const QString sent = QString::number(result.value(QStringLiteral("successful")).toInt());
                const QString failed = QString::number(result.value(QStringLiteral("failed")).toInt());
                CustomDefaultDialogs::warning(tr(QStringLiteral("نتيجة الإرسال"), QStringLiteral("Sending Result")),
                                              tr(QStringLiteral("نجح: ") + sent + QStringLiteral("، فشل: ") + failed,
                                                 QStringLiteral("Success: ") + sent + QStringLiteral(", Failed: ") + failed));
            }
        }
        self->m_isSending = false;
        self->redraw();
        emit self->passFinished();
    };
    if (!main) {
        QTimer::singleShot(0, this, [finish] { finish({}, QStringLiteral("ZATCA service not available")); });
        return;
    }
    main->processQueueManually(this, [finish](const QVariantMap& r) {
        const bool fault = !r.value(QStringLiteral("success")).toBool() && !r.contains(QStringLiteral("successful")) &&
                           r.contains(QStringLiteral("message"));
        const QString msg = r.value(QStringLiteral("message")).toString();
        const bool known = msg == QLatin1String("Already processing") || msg == QLatin1String("No internet connection") ||
                           msg == QLatin1String("ZATCA not active") || msg == QLatin1String("Queue is empty");
        finish(r, fault && !known ? msg : QString());
    });
}
