/*
 * Shows the add controller's branches in a drop-down and passes the user's pick back to it. The
 * controller's changed signal leads to refresh(), which rebuilds the list only when the branch ids
 * or the chosen id differ from those last shown.
 */
#include "widget/online_items/custom_online_add_items_branches.h"

#include "controller/branches/branches_mixin.h"
#include "controller/items/item_add_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

CustomOnlineAddItemsBranches::CustomOnlineAddItemsBranches(QWidget* parent)
    : QWidget(parent), m_form(Services::find<ItemAddController>()) {
    setObjectName(QStringLiteral("itemBranchPicker"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(AppIcons::label(AppIcon::Store, KitPalette::navy, 20));
    auto* title = new QLabel(txt("96"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    head->addWidget(title, 1);
    col->addLayout(head);
    m_combo = new QComboBox;
    m_combo->setObjectName(QStringLiteral("branchCombo"));
    m_combo->setMinimumHeight(42);
    m_combo->setPlaceholderText(txt("96"));
    col->addWidget(m_combo);
    // Reacts to activated, which comes from user choices only, so setting the index in refresh()
    // does not choose a branch.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (m_form && index >= 0) m_form->chooseQuickAddBranch(m_combo->itemData(index).toString());
    });
    if (m_form) connect(m_form, &Controller::changed, this, &CustomOnlineAddItemsBranches::refresh);
    refresh();
}

void CustomOnlineAddItemsBranches::refresh() {
    if (!m_form) return;
    const QList<BranchesModel>& list = m_form->branchChoices();
    const std::optional<QString> chosen = m_form->branches().selectedBranchId();
    // The key is the chosen id followed by the listed ids: branch 2 chosen out of 1 and 2 gives
    // "2|1|2". With nothing chosen and no branches it is empty, like the initial m_shownKey, and
    // the still empty list is left alone.
    QString key = chosen.value_or(QString());
    for (const BranchesModel& b : list) key += QLatin1Char('|') + b.id.value_or(QString());
    if (key == m_shownKey) return;
    m_shownKey = key;
    // Keeps the combo quiet while it is emptied and refilled, so listeners see no passing
    // selections.
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    int index = -1;
    for (const BranchesModel& b : list) {
        const QString id = b.id.value_or(QString());
        // The count before adding is the row this branch is about to take.
        if (chosen && id == *chosen) index = m_combo->count();
        m_combo->addItem(translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString())), id);
    }
    // Also needed for -1: when the chosen id is absent or not listed, no row is current and the
    // placeholder shows.
    m_combo->setCurrentIndex(index);
}
