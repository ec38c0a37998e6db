#include "screen/error_log/error_log_view.h"

#include "core/functions/app_clock.h"

#include "core/class/navigator.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "screen/error_log/error_log_entry_delegate.h"
#include "widget/general/bar_button.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(QWidget* parent, const QColor& color, int px, bool bold = false) {
    auto* l = new QLabel(parent);
    QFont f = l->font();
    f.setPixelSize(px);
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(KitPalette::css(color)));
    return l;
}

BarButton* toolButton(AppIcon icon, const QString& tip, const QString& name, QWidget* parent) {
    auto* b = new BarButton(QString(), icon, AppIcon::None, parent);
    b->setObjectName(name);
    b->setIconOnly(true);
    b->setHeight(36);
    b->setIconSize(20);
    b->setColors(KitPalette::navy, KitPalette::alpha(KitPalette::navy, 0.08));
    b->setToolTip(tip);
    return b;
}

KitButton* filterButton(const QString& text, AppIcon icon, const QString& name, QWidget* parent) {
    auto* b = new KitButton(text, icon, parent);
    b->setObjectName(name);
    b->setFixedHeight(40);
    return b;
}

}  // namespace

ErrorLogView::ErrorLogView(QWidget* parent) : QWidget(parent), m_day(AppClock::today()) {
    setObjectName(QStringLiteral("ErrorLogView"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, KitPalette::cream);
    setPalette(pal);

    auto* root = paddedColumn(this, {18, 12, 18, 18}, 12);
    root->addWidget(buildTitleBar());
    root->addWidget(buildFilterBar());

    m_file = textLabel(this, KitPalette::grey, 12);
    m_file->setObjectName(QStringLiteral("file"));
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_file->setAlignment(readingStart(this));
    root->addWidget(m_file);

    m_model = new QStringListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("entries"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ErrorLogEntryDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cards wrap their text to the list's width: a new width lays them out again.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    root->addWidget(m_list, 1);

    m_empty = textLabel(this, KitPalette::grey, 15);
    m_empty->setObjectName(QStringLiteral("empty"));
    m_empty->setAlignment(Qt::AlignCenter);
    root->addWidget(m_empty, 1);
    m_notice = textLabel(this, KitPalette::green, 13, true);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
    root->addWidget(m_notice);

    load();
}

QWidget* ErrorLogView::buildTitleBar() {
    auto* bar = new QWidget(this);
    auto* h = paddedRow(bar, 0, 6);
    // The arrow points to the reading start: right in Arabic, left in English.
    auto* back = toolButton(AppIcon::ArrowBack, translateDatabase("رجوع", "Back"), QStringLiteral("backButton"), bar);
    back->setTinted(true);
    connect(back, &BarButton::clicked, this, [] {
        if (Navigator* n = Navigator::get(); n && n->stack().size() > 1) n->back();
    });
    auto* title = textLabel(bar, KitPalette::darkNavy, 20, true);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setText(translateDatabase("سجلّ الأخطاء", "Error Log"));
    auto* refreshBtn = toolButton(AppIcon::Refresh, translateDatabase("تحديث", "Refresh"), QStringLiteral("refresh"), bar);
    m_copy = toolButton(AppIcon::Clipboard, translateDatabase("نسخ المعروض", "Copy shown"), QStringLiteral("copy"), bar);
    m_clear = toolButton(AppIcon::Delete, translateDatabase("مسح الكل", "Clear all"), QStringLiteral("clear"), bar);
    connect(refreshBtn, &BarButton::clicked, this, &ErrorLogView::load);
    connect(m_copy, &BarButton::clicked, this, &ErrorLogView::copyShown);
    connect(m_clear, &BarButton::clicked, this, &ErrorLogView::clearAll);
    h->addWidget(back);
    h->addWidget(title);
    h->addStretch();
    h->addWidget(refreshBtn);
    h->addWidget(m_copy);
    h->addWidget(m_clear);
    return bar;
}

QWidget* ErrorLogView::buildFilterBar() {
    auto* bar = new QWidget(this);
    auto* h = paddedRow(bar, 0, 8);
    m_filter = textLabel(bar, KitPalette::darkNavy, 14, true);
    m_filter->setObjectName(QStringLiteral("filter"));
    auto* today = filterButton(translateDatabase("اليوم", "Today"), AppIcon::CalendarCheck, QStringLiteral("today"), bar);
    auto* pick = filterButton(translateDatabase("اختر يوماً", "Pick a day"), AppIcon::Calendar, QStringLiteral("pickDay"), bar);
    auto* all = filterButton(translateDatabase("الكل", "All"), AppIcon::Layers, QStringLiteral("all"), bar);
    connect(today, &QPushButton::clicked, this, &ErrorLogView::showToday);
    connect(all, &QPushButton::clicked, this, &ErrorLogView::showAll);
    connect(pick, &QPushButton::clicked, this, &ErrorLogView::openDayPicker);
    h->addWidget(m_filter);
    h->addStretch();
    h->addWidget(today);
    h->addWidget(pick);
    h->addWidget(all);
    return bar;
}

QDialog* ErrorLogView::openDayPicker() {
    const DayPickerNames names{QStringLiteral("errorLogDayPicker"), QStringLiteral("errorLogCalendar"),
                               QStringLiteral("dayPickerCancel"), QStringLiteral("dayPickerOk")};
    return ::openDayPicker(this, names, QDate(2020, 1, 1), QDate(2100, 1, 1), m_day, this,
                           [this](const QDate& day) { showDay(day); });
}

void ErrorLogView::load() {
    m_entries = ErrorLogService::getEntries();
    refresh();
}

void ErrorLogView::showToday() { showDay(AppClock::today()); }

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
    const QString which = m_all ? translateDatabase("الكل", "All") : ltrIsolate(m_day.toString(QStringLiteral("yyyy-MM-dd")));
    return translateDatabase("العرض", "Showing") + QStringLiteral(": ") + which + QStringLiteral("  (") +
           QString::number(shownEntries().size()) + QLatin1Char(')');
}

bool ErrorLogView::copyEnabled() const { return !shownEntries().isEmpty(); }
bool ErrorLogView::clearEnabled() const { return !m_entries.isEmpty(); }

QString ErrorLogView::emptyText() const {
    if (m_all) return translateDatabase("لا توجد أخطاء مسجّلة", "No errors logged");
    return translateDatabase("لا أخطاء في ", "No errors on ") + ltrIsolate(m_day.toString(QStringLiteral("yyyy-MM-dd")));
}

void ErrorLogView::copyShown() {
    const QStringList shown = shownEntries();
    if (shown.isEmpty()) return;
    QApplication::clipboard()->setText(shown.join(QLatin1Char('\n')));
    m_notice->setText(translateDatabase("تم النسخ", "Copied") + QStringLiteral(" — ") + translateDatabase("نُسخ المعروض للحافظة", "Shown log copied"));
    m_notice->show();
    QTimer::singleShot(2000, m_notice, &QLabel::hide);
}

void ErrorLogView::clearAll() {
    ErrorLogService::clear();
    load();
}

void ErrorLogView::refresh() {
    const QStringList shown = shownEntries();
    QStringList cards;
    cards.reserve(shown.size());
    for (const QString& e : shown) cards.append(e.trimmed());
    m_model->setStringList(cards);
    m_filter->setText(filterText());
    const QString path = ErrorLogService::filePath();
    m_file->setVisible(!path.isEmpty());
    m_file->setText(translateDatabase("الملف", "File") + QStringLiteral(": ") + ltrIsolate(path));
    m_list->setVisible(!shown.isEmpty());
    m_empty->setVisible(shown.isEmpty());
    m_empty->setText(emptyText());
    m_copy->setEnabled(copyEnabled());
    m_clear->setEnabled(clearEnabled());
}
