#include "widget/login_log/login_log_filter_bar.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/login_log/login_log_date_button.h"
#include "widget/login_log/login_log_look.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


QList<LoginLogController::StatusOption> optionsFor(LoginLogController* online) {
    return LoginLogController::statusOptions(online != nullptr);
}

QString chipStyle(const QColor& color, bool selected) {
    if (selected)
        return QStringLiteral("QPushButton { background: %1; border: 1.5px solid %2; border-radius: 14px; padding: 4px 12px; "
                              "color: %2; font-weight: bold; }")
            .arg(KitPalette::css(KitPalette::alpha(color, 0.12)), color.name());
    return QStringLiteral("QPushButton { background: white; border: 1px solid %1; border-radius: 14px; padding: 4px 12px; "
                          "color: %2; }")
        .arg(KitPalette::line.name(), KitPalette::grey.name());
}

}  // namespace

LoginLogFilterBar::LoginLogFilterBar(LoginLogController* controller, LoginLogController* online, QWidget* parent)
    : QWidget(parent), m_c(controller), m_online(online) {
    setObjectName(QStringLiteral("loginLogFilters"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#loginLogFilters { background: white; border: 1px solid %1; border-radius: 12px; }")
                      .arg(KitPalette::line.name()));
    auto* v = paddedColumn(this, {12, 10, 12, 10}, 8);
    v->addWidget(buildFirstRow());
    v->addWidget(buildSecondRow());
    refresh();
}

QWidget* LoginLogFilterBar::buildFirstRow() {
    auto* w = new QWidget(this);
    auto* h = paddedRow(w, 0, 8);
    m_search = new QLineEdit(w);
    m_search->setObjectName(QStringLiteral("loginLogSearch"));
    m_search->setClearButtonEnabled(false);
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px; }")
                                .arg(KitPalette::cream.name(), KitPalette::line.name()));
    h->addWidget(m_search, 1);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_filling && m_c) m_c->applySearch(text);
    });
    for (const auto& o : optionsFor(m_online)) {
        auto* chip = new QPushButton(o.label, w);
        chip->setObjectName(QStringLiteral("statusChip_") + (o.value.isEmpty() ? QStringLiteral("all") : o.value));
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, value = o.value] {
            if (m_c) m_c->applyStatusFilter(value);
        });
        h->addWidget(chip);
        m_chips.insert(o.value, chip);
    }
    m_clear = new QToolButton(w);
    m_clear->setObjectName(QStringLiteral("loginLogClear"));
    m_clear->setIcon(AppIcons::icon(AppIcon::Close, KitPalette::navy, 18));
    m_clear->setAutoRaise(true);
    connect(m_clear, &QToolButton::clicked, this, [this] {
        if (m_c) m_c->clearFilters();
    });
    h->addWidget(m_clear);
    m_delete = new QToolButton(w);
    m_delete->setObjectName(QStringLiteral("loginLogDeleteOld"));
    m_delete->setIcon(AppIcons::icon(AppIcon::Delete, KitPalette::red, 18));
    m_delete->setAutoRaise(true);
    m_delete->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_delete);
    const struct {
        int days;
        const char* ar;
        const char* en;
    } items[] = {{30, "أقدم من 30 يوم", "Older than 30 days"},
                 {60, "أقدم من 60 يوم", "Older than 60 days"},
                 {90, "أقدم من 90 يوم", "Older than 90 days"},
                 {180, "أقدم من 6 أشهر", "Older than 6 months"}};
    for (const auto& item : items) {
        QAction* a = menu->addAction(translateDatabase(item.ar, item.en));
        a->setData(item.days);
        connect(a, &QAction::triggered, this, [this, days = item.days] {
            if (m_c) m_c->requestDeleteOldLogs(days);
        });
    }
    m_delete->setMenu(menu);
    h->addWidget(m_delete);
    return w;
}

QWidget* LoginLogFilterBar::buildSecondRow() {
    auto* w = new QWidget(this);
    auto* h = paddedRow(w, 0, 8);
    if (m_online) {
        m_branchPart = new QWidget(w);
        auto* bh = new QHBoxLayout(m_branchPart);
        bh->setContentsMargins(0, 0, 0, 0);
        auto* icon = new QLabel(m_branchPart);
        icon->setPixmap(AppIcons::pixmap(AppIcon::Building, KitPalette::navy, 18, layoutDirection()));
        bh->addWidget(icon);
        m_branchLabel = new QLabel(m_branchPart);
        bh->addWidget(m_branchLabel);
        m_branch = new QComboBox(m_branchPart);
        m_branch->setObjectName(QStringLiteral("loginLogBranch"));
        m_branch->setMinimumWidth(160);
        bh->addWidget(m_branch);
        connect(m_branch, &QComboBox::activated, this, [this](int index) {
            if (!m_filling && m_online && index >= 0) m_online->applyBranchFilter(m_branch->itemData(index).toString());
        });
        h->addWidget(m_branchPart);
    }
    auto* range = new QLabel(w);
    range->setPixmap(AppIcons::pixmap(AppIcon::CalendarOutline, KitPalette::navy, 18, layoutDirection()));
    h->addWidget(range);
    m_fromLabel = new QLabel(w);
    h->addWidget(m_fromLabel);
    m_from = new LoginLogDateButton([this](const QString& d) { if (m_c) m_c->applyDateRange(d, m_c->dateTo()); }, w);
    m_from->setObjectName(QStringLiteral("loginLogFrom"));
    h->addWidget(m_from);
    m_toLabel = new QLabel(w);
    h->addWidget(m_toLabel);
    m_to = new LoginLogDateButton([this](const QString& d) { if (m_c) m_c->applyDateRange(m_c->dateFrom(), d); }, w);
    m_to->setObjectName(QStringLiteral("loginLogTo"));
    h->addWidget(m_to);
    h->addStretch(1);
    m_count = new QLabel(w);
    m_count->setObjectName(QStringLiteral("loginLogCount"));
    m_count->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::darkNavy.name()));
    h->addWidget(m_count);
    return w;
}

void LoginLogFilterBar::refresh() {
    if (!m_c) return;
    m_filling = true;
    if (m_search->text() != m_c->searchController()->text()) m_search->setText(m_c->searchController()->text());
    m_search->setPlaceholderText(translateDatabase("بحث باسم المستخدم...", "Search by username..."));
    for (const auto& o : optionsFor(m_online)) {
        QPushButton* chip = m_chips.value(o.value);
        if (!chip) continue;
        chip->setText(o.label);
        chip->setStyleSheet(chipStyle(LoginLogLook::chipColor(o.value), m_c->statusFilter() == o.value));
    }
    m_clear->setVisible(m_c->hasFilters());
    m_clear->setToolTip(translateDatabase("مسح الفلاتر", "Clear Filters"));
    m_delete->setToolTip(translateDatabase("حذف السجلات القديمة", "Delete Old Records"));
    if (m_online) {
        const bool hasBranches = !m_online->branches().isEmpty();
        m_branchPart->setVisible(hasBranches);
        m_branchLabel->setText(translateDatabase("الفرع:", "Branch:"));
        m_branch->clear();
        m_branch->addItem(translateDatabase("كل الفروع", "All Branches"), QString());
        for (const BranchesModel& b : m_online->branches())
            m_branch->addItem(LoginLogController::branchLabel(b), b.id.value_or(QString()));
        m_branch->setPlaceholderText(translateDatabase("كل الفروع", "All Branches"));
        m_branch->setCurrentIndex(m_online->branchFilter().isEmpty() ? -1 : m_branch->findData(m_online->branchFilter()));
    }
    m_fromLabel->setText(translateDatabase("من:", "From:"));
    m_toLabel->setText(translateDatabase("إلى:", "To:"));
    m_from->setDate(m_c->dateFrom());
    m_to->setDate(m_c->dateTo());
    const QString n = QString::number(m_c->totalRecords());
    m_count->setText(m_online ? translateDatabase("إجمالي: ", "Total: ") + n + translateDatabase(" سجل", " records")
                              : translateDatabase("إجمالي", "Total") + QStringLiteral(": ") + n + QLatin1Char(' ') + translateDatabase("سجل", "records"));
    m_filling = false;
}
