/*
 * Stacks a heading row over a dropdown and keeps no choice of its own: the callback and the loader
 * move on into the dropdown, through which a caller reads the selection.
 */
#include "widget/cost_center/cost_center_field.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CostCenterField::CostCenterField(std::optional<int> selectedId, CostCenterDropdown::Changed onChanged,
                                 CostCenterService::Loader loader, QWidget* parent)
    : QWidget(parent) {
    QVBoxLayout* col = paddedColumn(this, 0, 6);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::AccountTree, KitPalette::navy, 16));
    auto* label = new QLabel(translateDatabase(QStringLiteral("مركز التكلفة"), QStringLiteral("Cost Center")));
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* optional = new QLabel(translateDatabase(QStringLiteral("(اختياري)"), QStringLiteral("(Optional)")));
    optional->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    head->addWidget(icon);
    // The stretch of 1 goes to the label, which pushes the optional note to the far end; leading
    // and trailing follow the layout direction, so the row mirrors when it runs right to left.
    head->addWidget(label, 1, Qt::AlignLeading);
    head->addWidget(optional, 0, Qt::AlignTrailing);
    col->addLayout(head);
    m_dropdown = new CostCenterDropdown(selectedId, std::move(onChanged), std::move(loader));
    col->addWidget(m_dropdown);
}
