/*
 * Shows the registered devices with a counter per status, filter chips and a table with the
 * actions each status permits. The constructor builds everything once, and refresh() then copies
 * the controller's state into the widgets whenever it signals a change. Two maps filled during
 * building, one from status to counter label and one from filter key to chip, let refresh() find
 * those widgets again. Clicks only call the controller; the screen itself keeps no device data.
 */
#include "screen/online_screen/devices/devices_management_screen.h"

#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"
#include "widget/general/app_icons.h"
#include "widget/general/bar_button.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The look of one status: its name in both languages, the colour of its counter tile, and the
// background and text colours of its table badge.
struct StatusLook {
    QString ar, en;
    QColor counter, badgeBg, badgeFg;
};

// Any status other than approved or blocked, an empty one included, gets the pending look.
StatusLook lookOf(const QString& status) {
    if (status == DevicesManagementController::kApproved)
        return {QStringLiteral("موافق"), QStringLiteral("Approved"), KitPalette::Tailwind::emerald500, KitPalette::Tailwind::emerald100, KitPalette::Tailwind::emerald800};
    if (status == DevicesManagementController::kBlocked)
        return {QStringLiteral("محظور"), QStringLiteral("Blocked"), KitPalette::Tailwind::red500, KitPalette::Tailwind::red100, KitPalette::Tailwind::red800};
    return {QStringLiteral("انتظار"), QStringLiteral("Pending"), KitPalette::Tailwind::amber500, KitPalette::Tailwind::amber100, KitPalette::Tailwind::amber800};
}

// The sheet is a bare list of declarations without a selector, so a caller can append to it, as
// buildStats() does for its larger font.
QLabel* label(const QString& s, QWidget* parent, bool bold, const QColor& color) {
    auto* l = new QLabel(s, parent);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; %2 background: transparent;")
                         .arg(KitPalette::css(color), bold ? QStringLiteral("font-weight: bold;") : QString()));
    return l;
}

const QColor kApproveGreen = KitPalette::Tailwind::emerald500;
const QColor kRefuseRed = KitPalette::Tailwind::red500;

QString chipStyle(bool selected) {
    return QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px 14px; "
                          "background: %2; color: %3; }")
        .arg(KitPalette::css(KitPalette::navy), selected ? KitPalette::css(KitPalette::navy) : QStringLiteral("white"),
             selected ? QStringLiteral("white") : KitPalette::css(KitPalette::navy));
}

}  // namespace

DevicesManagementScreen::DevicesManagementScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DevicesManagementScreen"));
    // Must be set before buildFilterBar() runs, because the chips' handlers copy this pointer.
    m_controller = Services::find<DevicesManagementController>();

    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 16, 16, 16);

    // The loading view and the content share the body's layout, and refresh() shows exactly one of
    // them at a time.
    m_loading = new QWidget(body);
    auto* wait = new QVBoxLayout(m_loading);
    wait->addStretch();
    wait->addWidget(new StatusAnimation(StatusAnimation::Kind::Loading, 200, m_loading), 0, Qt::AlignCenter);
    wait->addStretch();
    bodyLayout->addWidget(m_loading, 1);

    m_content = new QWidget(body);
    auto* col = paddedColumn(m_content, 0, 14);
    col->addWidget(buildStats(m_content));
    col->addWidget(buildFilterBar(m_content));
    m_table = new CustomDataTable({translateDatabase("الموظف", "Employee"), translateDatabase("الجهاز", "Device"), translateDatabase("الحالة", "Status"),
                                   translateDatabase("التاريخ", "Date"), translateDatabase("الإجراءات", "Actions")},
                                  {}, m_content);
    m_table->setObjectName(QStringLiteral("devicesTable"));
    // One weight for each heading, in the same order; a new column needs its own weight here and
    // its own cell in refresh().
    m_table->setColumnWeights({2, 2, 1, 1.5, 2.5});
    col->addWidget(m_table, 1);
    m_empty = label(translateDatabase("لا توجد أجهزة", "No devices found"), m_content, false, KitPalette::grey);
    m_empty->setObjectName(QStringLiteral("devicesEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    // The table and this label have the same stretch and take turns: refresh() shows the label
    // only when there are no rows.
    col->addWidget(m_empty, 1);
    bodyLayout->addWidget(m_content, 1);

    auto* refresh = new BarButton(QString(), AppIcon::Refresh);
    refresh->setObjectName(QStringLiteral("devicesRefresh"));
    refresh->setIconOnly(true);
    refresh->setColors(KitPalette::navy, KitPalette::alpha(KitPalette::navy, 0.08));
    refresh->setToolTip(translateDatabase("تحديث", "Refresh"));

    auto* frame = new CustomOnlineMainLayout(
        body, {.showBackButton = true, .title = translateDatabase("إدارة الأجهزة", "Devices Management"), .onBack = {}, .actions = refresh});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);

    // Without a controller nothing is connected, and refresh() leaves the loading animation on
    // screen.
    if (DevicesManagementController* c = m_controller) {
        connect(refresh, &BarButton::clicked, c, &DevicesManagementController::loadDevices);
        connect(c, &DevicesManagementController::changed, this, &DevicesManagementScreen::refresh);
    }
    // The local button named refresh hides the method of that name, so "this->" is required. The
    // call sets the first state, before any signal arrives.
    this->refresh();
}

// Builds one tile per status, starting at "0", and files each number label in m_counts under its
// status, the key refresh() uses to ask the controller for the count.
QWidget* DevicesManagementScreen::buildStats(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QString& status : {DevicesManagementController::kPending, DevicesManagementController::kApproved,
                                  DevicesManagementController::kBlocked}) {
        const StatusLook look = lookOf(status);
        auto* chip = new QFrame(w);
        // The style sheet below selects the tile by this name, so the two must stay in step or the
        // tile loses its background.
        chip->setObjectName(QStringLiteral("stat_") + status);
        chip->setStyleSheet(QStringLiteral("QFrame#stat_%1 { background: %2; border-radius: 12px; }")
                                .arg(status, KitPalette::css(KitPalette::alpha(look.counter, 0.1))));
        auto* c = new QVBoxLayout(chip);
        auto* count = label(QStringLiteral("0"), chip, true, look.counter);
        count->setObjectName(QStringLiteral("count"));
        // The appended font size comes after the 13px set by label() and so overrides it.
        count->setStyleSheet(count->styleSheet() + QStringLiteral("font-size: 22px;"));
        count->setAlignment(Qt::AlignCenter);
        auto* name = label(translateDatabase(look.ar, look.en), chip, false, look.counter);
        name->setAlignment(Qt::AlignCenter);
        c->addWidget(count);
        c->addWidget(name);
        row->addWidget(chip);
        m_counts.insert(status, count);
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
        auto* b = new QPushButton(translateDatabase(chip.ar, chip.en), w);
        b->setObjectName(QStringLiteral("filter_") + chip.key);
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        // The handler outlives the local array, so it captures its own copy of the key and not a
        // reference to the chip.
        const QString key = chip.key;
        connect(b, &QPushButton::clicked, this, [c, key] {
            if (c) c->changeFilter(key);
        });
        row->addWidget(b);
        m_chips.insert(key, b);
    }
    row->addStretch();
    return w;
}

// Redraws the counters, chips and rows from the controller. While the controller is busy or absent
// it only switches to the loading view and leaves the old contents untouched behind it.
void DevicesManagementScreen::refresh() {
    DevicesManagementController* c = m_controller;
    const bool busy = !c || c->isBusy();
    m_loading->setVisible(busy);
    m_content->setVisible(!busy);
    if (busy) return;

    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) it.value()->setText(QString::number(c->count(it.key())));
    for (auto it = m_chips.cbegin(); it != m_chips.cend(); ++it) {
        const bool selected = c->filter() == it.key();
        // A click toggles a checkable button by itself; here the controller's filter decides again
        // which chip is checked.
        it.value()->setChecked(selected);
        it.value()->setStyleSheet(chipStyle(selected));
    }

    QPointer<DevicesManagementController> guard = c;
    // Turns a controller method into a click handler that passes the row's key on as an int. A
    // click on "approve" in the row with key 7 calls approveDevice(7), provided the controller
    // still exists.
    const auto act = [guard](void (DevicesManagementController::*fn)(int)) {
        return [guard, fn](const QVariant& key) {
            if (guard) (guard.data()->*fn)(key.toInt());
        };
    };
    QList<TableRow> rows;
    rows.reserve(c->filteredDevices().size());
    for (const QVariant& v : c->filteredDevices()) {
        const QVariantMap d = v.toMap();
        // A missing status becomes an empty string, which lookOf() draws as pending.
        const QString status = JsonRead::textOrNull(d, QStringLiteral("status")).value_or(QString());
        const QString user = d.value(QStringLiteral("user_name")).toString();
        const StatusLook look = lookOf(status);
        // The controller's static rules decide from the status which buttons the row gets, so the
        // list can hold from none to three.
        QList<TableAction> actions;
        if (DevicesManagementController::showsApprove(status))
            actions.append({.id = QStringLiteral("approve"), .text = translateDatabase("موافقة", "Approve"),
                            .color = kApproveGreen, .onTriggered = act(&DevicesManagementController::approveDevice)});
        if (DevicesManagementController::showsReject(status))
            actions.append({.id = QStringLiteral("reject"), .text = translateDatabase("رفض", "Reject"), .color = kRefuseRed,
                            .onTriggered = act(&DevicesManagementController::rejectDevice)});
        if (DevicesManagementController::showsBlock(status))
            actions.append({.id = QStringLiteral("block"), .text = translateDatabase("حظر", "Block"),
                            .look = TableAction::Look::Outlined, .color = kRefuseRed,
                            .onTriggered = act(&DevicesManagementController::blockDevice)});
        // The key must be the device id: the action handlers pass it to the controller and rowOf()
        // searches by it.
        TableRow row{DevicesManagementController::deviceIdOf(d),
                     {user.isEmpty() ? QStringLiteral("—") : user,
                      d.value(QStringLiteral("browser_name")).toString() + QStringLiteral(" / ") +
                          d.value(QStringLiteral("os_name")).toString(),
                      TableCell::badged(translateDatabase(look.ar, look.en), look.badgeBg, look.badgeFg),
                      DevicesManagementController::dateCell(d.value(QStringLiteral("created_at")).toString()),
                      TableCell::withActions(std::move(actions))}};
        // This compares the raw status, so a row that has the pending badge only as the fallback
        // gets no gold accent.
        if (status == DevicesManagementController::kPending) row.accent = KitPalette::gold;
        rows.append(std::move(row));
    }
    // Read before the rows are moved into the table, since the list's contents cannot be relied on
    // afterwards.
    const bool none = rows.isEmpty();
    m_table->setRows(std::move(rows));
    m_table->setVisible(!none);
    m_empty->setVisible(none);
}

// Finds a device's row in the table as last filled, by the key that refresh() gave it; the filter
// therefore affects the result.
int DevicesManagementScreen::rowOf(int deviceId) const { return m_table->tableModel()->rowOfKey(deviceId); }
