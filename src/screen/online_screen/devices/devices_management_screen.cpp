#include "screen/online_screen/devices/devices_management_screen.h"

#include "controller/online_controller/devices/devices_management_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/app_icons.h"
#include "widget/general/bar_button.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/general/status_animation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

struct StatusLook {
    QString ar, en;
    QColor counter, badgeBg, badgeFg;
};

StatusLook lookOf(const QString& status) {
    if (status == DevicesManagementController::kApproved)
        return {QStringLiteral("موافق"), QStringLiteral("Approved"), QColor(0x10B981), QColor(0xD1FAE5), QColor(0x065F46)};
    if (status == DevicesManagementController::kBlocked)
        return {QStringLiteral("محظور"), QStringLiteral("Blocked"), QColor(0xEF4444), QColor(0xFEE2E2), QColor(0x991B1B)};
    return {QStringLiteral("انتظار"), QStringLiteral("Pending"), QColor(0xF59E0B), QColor(0xFEF3C7), QColor(0x92400E)};
}

QString tr2(const char* ar, const char* en) { return translateDatabase(QString::fromUtf8(ar), QString::fromUtf8(en)); }

QLabel* cellText(const QString& s, QWidget* parent, bool bold = false, const QColor& color = KitPalette::darkNavy) {
    auto* l = new QLabel(s, parent);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; %2 background: transparent;")
                         .arg(KitPalette::css(color), bold ? QStringLiteral("font-weight: bold;") : QString()));
    return l;
}

QPushButton* actionButton(const QString& name, const QString& text, const QColor& color, bool filled, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedHeight(30);
    b->setStyleSheet(filled ? QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px; padding: 0 12px; }")
                                  .arg(KitPalette::css(color))
                            : QStringLiteral("QPushButton { background: transparent; color: %1; border: 1.5px solid %1; "
                                             "border-radius: 8px; padding: 0 12px; }")
                                  .arg(KitPalette::css(color)));
    return b;
}

// A pending row: pale gold, with a gold bar on its left edge.
class DeviceRow : public QWidget {
public:
    DeviceRow(bool pending, QWidget* parent) : QWidget(parent), m_pending(pending) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (m_pending) {
            p.fillRect(rect(), KitPalette::alpha(KitPalette::gold, 0.08));
            p.fillRect(QRect(0, 0, 4, height()), KitPalette::gold);
        }
        p.setPen(KitPalette::line);
        p.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

private:
    bool m_pending;
};

// Relative widths 2, 2, 1, 1.5, 2.5 (doubled to whole numbers).
constexpr int kStretch[] = {4, 4, 2, 3, 5};

void setStretches(QGridLayout* g) {
    for (int i = 0; i < 5; ++i) g->setColumnStretch(i, kStretch[i]);
}

}  // namespace

DevicesManagementScreen::DevicesManagementScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DevicesManagementScreen"));
    m_controller = Services::find<DevicesManagementController>();

    m_body = new QWidget;
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(16, 16, 16, 16);

    auto* refresh = new BarButton(QString(), AppIcon::Refresh);
    refresh->setObjectName(QStringLiteral("devicesRefresh"));
    refresh->setIconOnly(true);
    refresh->setColors(KitPalette::navy, KitPalette::alpha(KitPalette::navy, 0.08));
    refresh->setToolTip(tr2("تحديث", "Refresh"));

    auto* frame = new CustomOnlineMainLayout(
        m_body, {.showBackButton = true, .title = tr2("إدارة الأجهزة", "Devices Management"), .onBack = {}, .actions = refresh});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);

    if (DevicesManagementController* c = m_controller) {
        connect(refresh, &BarButton::clicked, c, &DevicesManagementController::loadDevices);
        connect(c, &DevicesManagementController::changed, this, &DevicesManagementScreen::refresh);
    }
    this->refresh();
}

void DevicesManagementScreen::refresh() {
    if (m_content) {
        m_bodyLayout->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = new QWidget(m_body);
    auto* col = new QVBoxLayout(m_content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    m_bodyLayout->addWidget(m_content);
    if (!m_controller || m_controller->isBusy()) {
        col->addStretch();
        col->addWidget(new StatusAnimation(StatusAnimation::Kind::Loading, 200, m_content), 0, Qt::AlignCenter);
        col->addStretch();
        return;
    }
    col->addWidget(buildStats(m_content));
    col->addWidget(buildFilterBar(m_content));
    if (m_controller->filteredDevices().isEmpty()) {
        auto* none = cellText(tr2("لا توجد أجهزة", "No devices found"), m_content, false, KitPalette::grey);
        none->setObjectName(QStringLiteral("devicesEmpty"));
        none->setAlignment(Qt::AlignCenter);
        col->addStretch();
        col->addWidget(none);
        col->addStretch();
    } else {
        col->addWidget(buildTable(m_content), 1);
    }
}

QWidget* DevicesManagementScreen::buildStats(QWidget* parent) const {
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QString& status : {DevicesManagementController::kPending, DevicesManagementController::kApproved,
                                  DevicesManagementController::kBlocked}) {
        const StatusLook look = lookOf(status);
        auto* chip = new QFrame(w);
        chip->setObjectName(QStringLiteral("stat_") + status);
        chip->setStyleSheet(QStringLiteral("QFrame#stat_%1 { background: %2; border-radius: 12px; }")
                                .arg(status, KitPalette::css(KitPalette::alpha(look.counter, 0.1))));
        auto* c = new QVBoxLayout(chip);
        auto* count = cellText(QString::number(m_controller->count(status)), chip, true, look.counter);
        count->setObjectName(QStringLiteral("count"));
        count->setStyleSheet(count->styleSheet() + QStringLiteral("font-size: 22px;"));
        count->setAlignment(Qt::AlignCenter);
        auto* label = cellText(translateDatabase(look.ar, look.en), chip, false, look.counter);
        label->setAlignment(Qt::AlignCenter);
        c->addWidget(count);
        c->addWidget(label);
        row->addWidget(chip);
    }
    return w;
}

QWidget* DevicesManagementScreen::buildFilterBar(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    const struct {
        QString key;
        const char* ar;
        const char* en;
    } chips[] = {{DevicesManagementController::kAll, "الكل", "All"},
                 {DevicesManagementController::kPending, "انتظار", "Pending"},
                 {DevicesManagementController::kApproved, "موافق", "Approved"},
                 {DevicesManagementController::kBlocked, "محظور", "Blocked"}};
    QPointer<DevicesManagementController> c = m_controller;
    for (const auto& chip : chips) {
        const bool selected = m_controller->filter() == chip.key;
        auto* b = new QPushButton(tr2(chip.ar, chip.en), w);
        b->setObjectName(QStringLiteral("filter_") + chip.key);
        b->setCheckable(true);
        b->setChecked(selected);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px 14px; "
                                        "background: %2; color: %3; }")
                             .arg(KitPalette::css(KitPalette::navy), selected ? KitPalette::css(KitPalette::navy) : QStringLiteral("white"),
                                  selected ? QStringLiteral("white") : KitPalette::css(KitPalette::navy)));
        const QString key = chip.key;
        // Later: the chip is rebuilt (deleted) by the repaint it causes.
        connect(b, &QPushButton::clicked, this, [c, key] {
            QMetaObject::invokeMethod(c.data(), [c, key] { if (c) c->changeFilter(key); }, Qt::QueuedConnection);
        });
        row->addWidget(b);
    }
    row->addStretch();
    return w;
}

QWidget* DevicesManagementScreen::buildTable(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* table = new QWidget;
    auto* col = new QVBoxLayout(table);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* header = new QWidget(table);
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, KitPalette::navy);
    header->setPalette(pal);
    auto* hg = new QGridLayout(header);
    setStretches(hg);
    const char* titles[][2] = {{"الموظف", "Employee"}, {"الجهاز", "Device"}, {"الحالة", "Status"},
                               {"التاريخ", "Date"},   {"الإجراءات", "Actions"}};
    for (int i = 0; i < 5; ++i) hg->addWidget(cellText(tr2(titles[i][0], titles[i][1]), header, true, Qt::white), 0, i);
    col->addWidget(header);

    QPointer<DevicesManagementController> c = m_controller;
    for (const QVariant& v : m_controller->filteredDevices()) {
        const QVariantMap d = v.toMap();
        const QString status = d.value(QStringLiteral("status")).toString();
        const int id = DevicesManagementController::deviceIdOf(d);
        auto* row = new DeviceRow(status == DevicesManagementController::kPending, table);
        row->setProperty("deviceId", id);
        auto* g = new QGridLayout(row);
        setStretches(g);
        const QString user = d.value(QStringLiteral("user_name")).toString();
        g->addWidget(cellText(user.isEmpty() ? QStringLiteral("—") : user, row), 0, 0);
        g->addWidget(cellText(d.value(QStringLiteral("browser_name")).toString() + QStringLiteral(" / ") +
                                  d.value(QStringLiteral("os_name")).toString(),
                              row),
                     0, 1);
        const StatusLook look = lookOf(status);
        auto* badge = cellText(translateDatabase(look.ar, look.en), row, true, look.badgeFg);
        badge->setObjectName(QStringLiteral("badge"));
        badge->setStyleSheet(badge->styleSheet() + QStringLiteral("background: %1; border-radius: 10px; padding: 2px 10px;")
                                                       .arg(KitPalette::css(look.badgeBg)));
        g->addWidget(badge, 0, 2, Qt::AlignLeading);
        g->addWidget(cellText(DevicesManagementController::dateCell(d.value(QStringLiteral("created_at")).toString()), row), 0, 3);

        auto* actions = new QWidget(row);
        auto* ar = new QHBoxLayout(actions);
        ar->setContentsMargins(0, 0, 0, 0);
        const auto act = [c, id](void (DevicesManagementController::*fn)(int)) {
            return [c, id, fn] { if (c) (c.data()->*fn)(id); };
        };
        if (DevicesManagementController::showsApprove(status)) {
            auto* b = actionButton(QStringLiteral("approve"), tr2("موافقة", "Approve"), QColor(0x10B981), true, actions);
            connect(b, &QPushButton::clicked, this, act(&DevicesManagementController::approveDevice));
            ar->addWidget(b);
        }
        if (DevicesManagementController::showsReject(status)) {
            auto* b = actionButton(QStringLiteral("reject"), tr2("رفض", "Reject"), QColor(0xEF4444), true, actions);
            connect(b, &QPushButton::clicked, this, act(&DevicesManagementController::rejectDevice));
            ar->addWidget(b);
        }
        if (DevicesManagementController::showsBlock(status)) {
            auto* b = actionButton(QStringLiteral("block"), tr2("حظر", "Block"), QColor(0xEF4444), false, actions);
            connect(b, &QPushButton::clicked, this, act(&DevicesManagementController::blockDevice));
            ar->addWidget(b);
        }
        ar->addStretch();
        g->addWidget(actions, 0, 4);
        col->addWidget(row);
    }
    col->addStretch();
    scroll->setWidget(table);
    return scroll;
}

QWidget* DevicesManagementScreen::rowOf(int deviceId) const {
    if (!m_content) return nullptr;
    for (QWidget* w : m_content->findChildren<QWidget*>())
        if (w->property("deviceId").isValid() && w->property("deviceId").toInt() == deviceId) return w;
    return nullptr;
}
