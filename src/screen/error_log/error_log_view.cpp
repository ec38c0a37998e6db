#include "screen/error_log/error_log_view.h"

#include "core/class/navigator.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

ErrorLogView::ErrorLogView(QWidget* parent) : QWidget(parent), m_day(QDate::currentDate()) {
    setObjectName(QStringLiteral("ErrorLogView"));
    auto* root = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    auto* back = new QToolButton(this);
    back->setText(QStringLiteral("←"));
    connect(back, &QToolButton::clicked, this, [] {
        if (Navigator* n = Navigator::get(); n && n->stack().size() > 1) n->back();
    });
    auto* title = new QLabel(t("سجلّ الأخطاء", "Error Log"), this);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(16);
    title->setFont(tf);
    auto tool = [this](const QString& text, const QString& tip, const QString& name) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setObjectName(name);
        return b;
    };
    auto* refreshBtn = tool(QStringLiteral("⟳"), t("تحديث", "Refresh"), QStringLiteral("refresh"));
    m_copy = tool(QStringLiteral("⧉"), t("نسخ المعروض", "Copy shown"), QStringLiteral("copy"));
    m_clear = tool(QStringLiteral("🗑"), t("مسح الكل", "Clear all"), QStringLiteral("clear"));
    connect(refreshBtn, &QToolButton::clicked, this, &ErrorLogView::load);
    connect(m_copy, &QToolButton::clicked, this, &ErrorLogView::copyShown);
    connect(m_clear, &QToolButton::clicked, this, &ErrorLogView::clearAll);
    bar->addWidget(back);
    bar->addStretch();
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(refreshBtn);
    bar->addWidget(m_copy);
    bar->addWidget(m_clear);
    root->addLayout(bar);

    auto* filters = new QHBoxLayout;
    m_filter = new QLabel(this);
    m_filter->setObjectName(QStringLiteral("filter"));
    auto* today = new QPushButton(t("اليوم", "Today"), this);
    auto* pick = new QPushButton(t("اختر يوماً", "Pick a day"), this);
    auto* all = new QPushButton(t("الكل", "All"), this);
    connect(today, &QPushButton::clicked, this, &ErrorLogView::showToday);
    connect(all, &QPushButton::clicked, this, &ErrorLogView::showAll);
    connect(pick, &QPushButton::clicked, this, [this] {
        auto* dlg = new QDialog(this);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        auto* l = new QVBoxLayout(dlg);
        auto* cal = new QCalendarWidget(dlg);
        cal->setDateRange(QDate(2020, 1, 1), QDate(2100, 1, 1));
        cal->setSelectedDate(m_day);
        auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg);
        l->addWidget(cal);
        l->addWidget(bb);
        connect(bb, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
        connect(bb, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
        connect(dlg, &QDialog::accepted, this, [this, cal] { showDay(cal->selectedDate()); });
        dlg->open();
    });
    filters->addWidget(m_filter);
    filters->addStretch();
    filters->addWidget(today);
    filters->addWidget(pick);
    filters->addWidget(all);
    root->addLayout(filters);

    m_file = new QLabel(this);
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    root->addWidget(m_file);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_listHost = new QWidget(scroll);
    m_list = new QVBoxLayout(m_listHost);
    m_list->addStretch();
    scroll->setWidget(m_listHost);
    root->addWidget(scroll, 1);
    m_empty = new QLabel(this);
    m_empty->setAlignment(Qt::AlignCenter);
    root->addWidget(m_empty);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->hide();
    root->addWidget(m_notice);

    load();
}

QString ErrorLogView::t(const char* ar, const char* en) const {
    return QString::fromUtf8(MyTranslation::currentLanguage() == QLatin1String("ar") ? ar : en);
}

void ErrorLogView::load() {
    m_loading = true;
    m_entries = ErrorLogService::getEntries();
    m_loading = false;
    refresh();
}

void ErrorLogView::showToday() { showDay(QDate::currentDate()); }

void ErrorLogView::showDay(const QDate& day) {
    m_day = day;
    m_all = false;
    refresh();
}

void ErrorLogView::showAll() {
    m_all = true;
    refresh();
}

QString ErrorLogView::entryDay(const QString& entry) {
    static const QRegularExpression re(QStringLiteral("\\[(\\d{4}-\\d{2}-\\d{2})"));
    const auto m = re.match(entry);
    return m.hasMatch() ? m.captured(1) : QString();
}

QStringList ErrorLogView::shownEntries() const {
    if (m_all) return m_entries;
    const QString day = m_day.toString(QStringLiteral("yyyy-MM-dd"));
    QStringList out;
    for (const QString& e : m_entries)
        if (entryDay(e) == day) out.append(e);
    return out;
}

QString ErrorLogView::filterText() const {
    const QString which = m_all ? t("الكل", "All") : ltrIsolate(m_day.toString(QStringLiteral("yyyy-MM-dd")));
    return t("العرض", "Showing") + QStringLiteral(": ") + which + QStringLiteral("  (") +
           QString::number(shownEntries().size()) + QLatin1Char(')');
}

bool ErrorLogView::copyEnabled() const { return !shownEntries().isEmpty(); }
bool ErrorLogView::clearEnabled() const { return !m_entries.isEmpty(); }

QString ErrorLogView::emptyText() const {
    if (m_all) return t("لا توجد أخطاء مسجّلة", "No errors logged");
    return t("لا أخطاء في ", "No errors on ") + ltrIsolate(m_day.toString(QStringLiteral("yyyy-MM-dd")));
}

void ErrorLogView::copyShown() {
    const QStringList shown = shownEntries();
    if (shown.isEmpty()) return;
    QApplication::clipboard()->setText(shown.join(QLatin1Char('\n')));
    m_notice->setText(t("تم النسخ", "Copied") + QStringLiteral(" — ") + t("نُسخ المعروض للحافظة", "Shown log copied"));
    m_notice->show();
    QTimer::singleShot(2000, m_notice, &QLabel::hide);
}

void ErrorLogView::clearAll() {
    ErrorLogService::clear();
    load();
}

void ErrorLogView::refresh() {
    while (m_list->count() > 1) {
        QLayoutItem* item = m_list->takeAt(0);
        delete item->widget();
        delete item;
    }
    const QStringList shown = shownEntries();
    for (int i = 0; i < shown.size(); ++i) {
        auto* card = new QLabel(shown[i].trimmed(), m_listHost);
        card->setTextInteractionFlags(Qt::TextSelectableByMouse);
        card->setWordWrap(true);
        card->setStyleSheet(QStringLiteral("background: white; border: 1px solid #E57373; border-radius: 8px; padding: 8px;"));
        m_list->insertWidget(i, card);
    }
    m_filter->setText(filterText());
    const QString path = ErrorLogService::filePath();
    m_file->setVisible(!path.isEmpty());
    m_file->setText(t("الملف", "File") + QStringLiteral(": ") + ltrIsolate(path));
    m_empty->setVisible(shown.isEmpty());
    m_empty->setText(emptyText());
    m_copy->setEnabled(copyEnabled());
    m_clear->setEnabled(clearEnabled());
}
