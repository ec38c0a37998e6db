#include "widget/zatca/zatca_log_viewer.h"

#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/snackbar_service.h"
#include "core/functions/json_read.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/kit_palette.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QToolButton* appBarBtn(const QString& icon, const QString& tip, const QString& name) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setText(icon);
    b->setToolTip(tip);
    QFont f = b->font();
    f.setPixelSize(20);
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

QString ZatcaLogViewer::loadingText() { return translateDatabase("جاري التحميل...", "Loading..."); }

QString ZatcaLogViewer::formatLogs(const QList<QVariantMap>& rows) {
    if (rows.isEmpty()) return translateDatabase("لا توجد سجلات بعد", "No logs yet");
    QString out;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const QVariantMap& r = *it;
        out += QStringLiteral("[") + r.value(QStringLiteral("createdAt")).toString() + QStringLiteral("] ") +
               r.value(QStringLiteral("action")).toString() + QStringLiteral(" → ") + JsonRead::textOrNull(r, QStringLiteral("status")).value_or(QString()) +
               QLatin1Char('\n');
        const QVariant invoice = r.value(QStringLiteral("invoiceId"));
        if (invoice.isValid() && !invoice.isNull()) out += QStringLiteral("   invoice: ") + invoice.toString() + QLatin1Char('\n');
        const QVariant error = r.value(QStringLiteral("errorMessage"));
        if (error.isValid() && !error.isNull()) out += QStringLiteral("   ❌ ") + error.toString() + QLatin1Char('\n');
        out += QLatin1Char('\n');
    }
    return out;
}

ZatcaLogViewer::ZatcaLogViewer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZatcaLogViewer"));
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    m_refresh = appBarBtn(QStringLiteral("⟳"), translateDatabase("تحديث", "Refresh"), QStringLiteral("zatcaLogRefresh"));
    m_auto = appBarBtn(QStringLiteral("▶"), translateDatabase("تحديث تلقائي", "Auto Refresh"), QStringLiteral("zatcaLogAuto"));
    m_copy = appBarBtn(QStringLiteral("⧉"), translateDatabase("نسخ", "Copy"), QStringLiteral("zatcaLogCopy"));
    row->addWidget(m_refresh);
    row->addWidget(m_auto);
    row->addWidget(m_copy);
    connect(m_refresh, &QToolButton::clicked, this, [this] { loadLog(); });
    connect(m_auto, &QToolButton::clicked, this, [this] { toggleAuto(); });
    connect(m_copy, &QToolButton::clicked, this, [this] {
        QApplication::clipboard()->setText(m_logText);
        SnackbarService::success(QString(), translateDatabase("تم نسخ اللوق", "Log copied to clipboard"), 1500);
    });

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("zatcaLogPanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#zatcaLogPanel { background: ") + KitPalette::css(KitPalette::nightInk) + QStringLiteral("; border-radius: 10px; }"));
    auto* col = new QVBoxLayout(panel);
    auto* header = new QLabel(QStringLiteral(">_  zatca_logs"));
    header->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; font-family: monospace; font-size: 10pt;"));
    col->addWidget(header);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("zatcaLogText"));
    m_text->setReadOnly(true);
    m_text->setLayoutDirection(Qt::LeftToRight);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: ") + KitPalette::css(KitPalette::nightInk) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::signalGreen) + QStringLiteral("; border: none; "
                                         "font-family: 'Courier New', monospace; font-size: 12pt; }"));
    col->addWidget(m_text, 1);

    auto* page = new CustomLocalMainLayout(panel, {.showBackButton = true,
                                                   .title = translateDatabase("سجل أخطاء ZATCA", "ZATCA Error Log"),
                                                   .actions = actions});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);

    m_again = new QTimer(this);
    m_again->setSingleShot(true);
    m_again->setInterval(2000);
    connect(m_again, &QTimer::timeout, this, [this] {
        if (m_autoRefresh) loadLog();
    });

    m_logText = loadingText();
    m_text->setPlainText(m_logText);
    drawAutoButton();
    QTimer::singleShot(0, this, [this] { loadLog(); });
}

void ZatcaLogViewer::loadLog() {
    try {
        auto* main = Services::find<ZatcaMainService>();
        if (!main) throw std::runtime_error("ZatcaMainService is not registered");
        m_logText = formatLogs(main->db.getLogs());
    } catch (const std::exception& e) {
        m_logText = translateDatabase("خطأ في تحميل اللوق: ", "Error loading log: ") + QString::fromUtf8(e.what());
    }
    m_text->setPlainText(m_logText);
    QPointer<QPlainTextEdit> view(m_text);
    QTimer::singleShot(0, this, [view] {
        if (view) view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    });
    ++m_loads;
    if (m_autoRefresh) m_again->start();
}

void ZatcaLogViewer::toggleAuto() {
    m_autoRefresh = !m_autoRefresh;
    drawAutoButton();
    if (m_autoRefresh) loadLog();
    else m_again->stop();
}

void ZatcaLogViewer::drawAutoButton() {
    m_auto->setText(m_autoRefresh ? QStringLiteral("⏸") : QStringLiteral("▶"));
    m_auto->setStyleSheet(QStringLiteral("QToolButton { color: %1; }")
                              .arg(m_autoRefresh ? KitPalette::css(KitPalette::gold) : QStringLiteral("white")));
}

ZatcaLogButton::ZatcaLogButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("zatcaLogButton"));
    setText(QStringLiteral("🐞"));
    setToolTip(translateDatabase("سجل ZATCA", "ZATCA Log"));
    setFixedSize(36, 36);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 18px; }").arg(KitPalette::css(KitPalette::red)));
    connect(this, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/localZatcaLog"));
    });
}
