/*
 * Builds a column of section bars and switch tiles for the user forms and ties it to a
 * ManagersFormController. The constructor adds the tiles in display order, and addTile() files
 * each switch, with its icon and title, under the key of its flag. A click writes the new state to
 * the controller; the way back is refresh(), which reads every filed key again and sets switch and
 * colours. The card keeps no flag values beyond what its switches show, so refresh() has to run
 * after the controller changes by another route.
 */
#include "widget/managers/permission_card.h"

#include "controller/managers/managers_form_controller.h"
#include "core/constant/app_icon.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/managers/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The one key that goes through setActive() and isActive() instead of setFlag() and flag(). The
// click handler and refresh() both branch on it and must agree.
const QString kActive = QStringLiteral("is_active");

// Addressed by position from the constructor's calls: 0 is Building, 8 is Delete, 11 is Badge. Add
// new icons at the end, as one put in the middle shifts the icon of every later index; an index
// must stay within 0 to 11.
constexpr AppIcon kIcons[] = {AppIcon::Building, AppIcon::Box, AppIcon::Receipt, AppIcon::BarChart,
                              AppIcon::People,   AppIcon::Wallet, AppIcon::CheckCircle, AppIcon::Edit,
                              AppIcon::Delete,   AppIcon::Plus, AppIcon::Print, AppIcon::Badge};

QLabel* textLabel(const QString& text, int px, bool bold, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPixelSize(px);
    f.setBold(bold);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// A key may be used for one tile only: a second addTile() with it would replace the first in both
// maps, and refresh() would no longer reach the first switch.
PermissionCard::PermissionCard(ManagersFormController* controller, Screen screen, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("permissionCard"));
    // The column must exist before the first section, since addSection() and addTile() append
    // through layout().
    auto* v = paddedColumn(this, 0, 6);
    if (screen != Screen::LocalForm) {
        addSection(translateDatabase("عرض الفروع", "Branches"), 0);
        addTile(QStringLiteral("can_view_all_branches"), txt("1357"), txt("1358"), 0);
    }
    // Only the English title differs between the online add form and the other two screens.
    addSection(screen == Screen::OnlineAdd ? translateDatabase("المخزن والأصناف", "Stock & Items") : translateDatabase("المخزن والأصناف", "Inventory & Items"), 1);
    addTile(QStringLiteral("can_update_stock"), txt("1360"), txt("1361"), 1);
    addTile(QStringLiteral("can_add_items"), txt("1362"), txt("1363"), 9);
    addTile(QStringLiteral("can_delete_items"), txt("1364"), txt("1365"), 8);
    addSection(translateDatabase("الفواتير", "Invoices"), 2);
    addTile(QStringLiteral("can_edit_invoice"), translateDatabase("تعديل الفواتير", "Edit Invoices"), translateDatabase("السماح بتعديل الفواتير", "Allow editing invoices"), 7);
    addTile(QStringLiteral("can_delete_invoice"), translateDatabase("حذف الفواتير", "Delete Invoices"), translateDatabase("السماح بحذف الفواتير", "Allow deleting invoices"), 8);
    addTile(QStringLiteral("can_approve_invoice"), translateDatabase("اعتماد الفواتير", "Approve Invoices"), translateDatabase("السماح باعتماد الفواتير", "Allow approving invoices"), 6);
    addSection(translateDatabase("التقارير والبيانات", "Reports & Data"), 3);
    addTile(QStringLiteral("can_view_reports"), translateDatabase("عرض التقارير", "View Reports"), translateDatabase("الوصول لصفحات التقارير", "Access report pages"), 3);
    addTile(QStringLiteral("can_export_data"), translateDatabase("تصدير البيانات", "Export Data"),
            screen == Screen::LocalForm ? QStringLiteral("Export Excel / PDF") : translateDatabase("تصدير Excel / PDF", "Export Excel / PDF"), 10);
    addSection(translateDatabase("العملاء والموردون", "Customers & Suppliers"), 4);
    addTile(QStringLiteral("can_manage_customers"), translateDatabase("إدارة العملاء", "Manage Customers"), translateDatabase("إضافة وتعديل العملاء", "Add and edit customers"), 4);
    addTile(QStringLiteral("can_manage_suppliers"), translateDatabase("إدارة الموردين", "Manage Suppliers"), translateDatabase("إضافة وتعديل الموردين", "Add and edit suppliers"), 4);
    addSection(translateDatabase("حدّ الائتمان", "Credit Limit"), 5);
    addTile(QStringLiteral("can_override_credit_limit"), translateDatabase("تجاوز حدّ الائتمان", "Override Credit Limit"),
            translateDatabase("السماح بتجاوز حدّ ائتمان العميل", "Allow exceeding customer credit limit"), 5);
    v->addSpacing(6);
    addTile(kActive, txt("1366"), txt("1367"), 11);
    // Comes after the last tile, because tiles are created without an icon picture and with their
    // switch off.
    refresh();
}

// Section bars are fixed once built: the icon is drawn here in navy and refresh() does not touch
// it.
void PermissionCard::addSection(const QString& title, int iconIndex) {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("permissionSection"));
    // The selector limits the tinted background to the bar itself, so the labels inside do not
    // inherit it.
    bar->setStyleSheet(QStringLiteral("#permissionSection { background: %1; border-radius: 8px; }")
                           .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.07))));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(10, 6, 10, 6);
    auto* icon = new QLabel(bar);
    icon->setPixmap(AppIcons::pixmap(kIcons[iconIndex], KitPalette::navy, 18, layoutDirection()));
    h->addWidget(icon);
    auto* text = textLabel(title, 14, true, bar);
    text->setStyleSheet(KitPalette::textSheet(KitPalette::navy));
    h->addWidget(text, 1);
    layout()->addWidget(bar);
}

// Object names are derived from the key: "can_add_items" gives the row "perm_can_add_items" and
// the switch "switch_can_add_items".
void PermissionCard::addTile(const QString& key, const QString& label, const QString& description, int iconIndex) {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("perm_") + key);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(10, 4, 10, 4);
    auto* icon = new QLabel(row);
    icon->setObjectName(QStringLiteral("icon"));
    // Kept on the label so that refresh() can draw the same icon again in another colour.
    icon->setProperty("iconIndex", iconIndex);
    h->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* title = textLabel(label, 14, true, row);
    auto* sub = textLabel(description, 12, false, row);
    sub->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    texts->addWidget(title);
    texts->addWidget(sub);
    h->addLayout(texts, 1);
    auto* sw = new ToggleSwitch(row);
    sw->setObjectName(QStringLiteral("switch_") + key);
    sw->setAccessibleName(label);
    h->addWidget(sw);
    // Listens to clicked, not toggled: setChecked() in refresh() emits only toggled, so loading
    // the controller's state never writes it back as if the user had changed it.
    connect(sw, &QAbstractButton::clicked, this, [this, key](bool on) {
        if (!m_c) return;
        if (key == kActive) m_c->setActive(on);
        else m_c->setFlag(key, on);
    });
    m_switches.insert(key, sw);
    // The order counts: refresh() takes entry 0 as the icon and entry 1 as the title.
    m_labels.insert(key, {icon, title});
    layout()->addWidget(row);
}

// Without a controller every switch reads as off and every tile turns grey. Icons are redrawn for
// the layout direction in force at the time of the call.
void PermissionCard::refresh() {
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it) {
        const bool on = m_c && (it.key() == kActive ? m_c->isActive() : m_c->flag(it.key()));
        it.value()->setChecked(on);
        const QColor color = on ? KitPalette::navy : KitPalette::grey;
        const QList<QLabel*>& labels = m_labels.value(it.key());
        labels[0]->setPixmap(AppIcons::pixmap(kIcons[labels[0]->property("iconIndex").toInt()], color, 20, layoutDirection()));
        labels[1]->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    }
}
