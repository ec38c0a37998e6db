/*
 * Keeps two faces in a stack, a spinner and a drop-down, and brings them up to date whenever the
 * host controller reports a change. refresh() takes the state from branchPickerState, leaves the
 * busy and hidden cases to showPickerState, and touches the list only when there is a choice to
 * offer. A pick leaves through onChanged and is read back through selectedBranchId on the next
 * refresh, so the choice itself lives with the caller.
 */
#include "widget/branches/branch_filter_widget.h"

#include "core/class/controller.h"
#include "core/localization/my_translation.h"
#include "controller/branches/branches_mixin.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/status_animation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStackedLayout>

namespace {

QString boxStyle() {
    return QStringLiteral("background: %1; border: 1px solid %2; border-radius: 8px;")
        .arg(KitPalette::cream.name(), KitPalette::line.name());
}

}  // namespace

BranchFilterWidget::BranchFilterWidget(BranchesMixin* branches, Options options, QWidget* parent)
    : QWidget(parent), m_branches(branches), m_o(std::move(options)) {
    setObjectName(QStringLiteral("branchFilter"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_busy = new QWidget(this);
    m_busy->setObjectName(QStringLiteral("branchFilterBusy"));
    m_busy->setAttribute(Qt::WA_StyledBackground);
    m_busy->setStyleSheet(QStringLiteral("#branchFilterBusy { %1 }").arg(boxStyle()));
    auto* busyLayout = new QHBoxLayout(m_busy);
    busyLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new StatusAnimation(StatusAnimation::Kind::Loading, 18, m_busy);
    busyLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(m_busy);

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("branchFilterCombo"));
    QFont f = font();
    f.setPixelSize(m_o.isCompact ? 13 : 14);
    m_combo->setFont(f);
    m_combo->setIconSize(QSize(16, 16));
    m_combo->setStyleSheet(QStringLiteral("QComboBox { %1 padding: 0 10px; color: %2; }")
                               .arg(boxStyle(), KitPalette::darkNavy.name()));
    m_combo->setPlaceholderText(txt("1453"));
    m_stack->addWidget(m_combo);

    // activated comes from the user's choosing, not from setCurrentIndex, so a refresh does not
    // report itself as a pick. It also comes when the entry already shown is picked again.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (m_filling || index < 0) return;
        const QString value = m_combo->itemData(index).toString();
        // A branch without an id was filled in with an empty value; picking it is not reported.
        if (value.isEmpty() || !m_o.onChanged) return;
        m_o.onChanged(value);
    });
    // Without branches there is nothing to listen to, and the refresh below leaves the spinner
    // showing.
    if (Controller* host = m_branches ? m_branches->host() : nullptr)
        connect(host, &Controller::changed, this, &BranchFilterWidget::refresh);

    // A given width wins even in compact mode. Without one the widget is 220 wide, or stretches
    // with its layout when compact.
    if (m_o.width) {
        setFixedWidth(*m_o.width);
    } else if (!m_o.isCompact) {
        setFixedWidth(kDefaultWidth);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    setFixedHeight(kHeight);
    refresh();
}

void BranchFilterWidget::refresh() {
    m_state = branchPickerState(m_branches);
    // Past this line m_branches is not null, since a null one counts as busy.
    if (!showPickerState(this, m_stack, m_busy, m_state)) return;
    m_filling = true;
    const Qt::LayoutDirection dir = layoutDirection();
    QList<std::pair<QString, QString>> entries{{txt("1349"), BranchesMixin::kAll}};
    for (const BranchesModel& b : m_branches->branches()) entries.append({branchLabel(b), b.id.value_or(QString())});
    // Filled again only when its entries changed: the page refreshes on every
    // reply, and a refill would close the list under a user choosing from it.
    bool same = dir == m_filledDirection && m_combo->count() == entries.size();
    // Labels are compared as well as ids, so a renamed branch or a changed language refills the
    // list. The direction counts too, because the icons are drawn for it.
    for (qsizetype i = 0; same && i < entries.size(); ++i)
        same = m_combo->itemText(int(i)) == entries.at(i).first && m_combo->itemData(int(i)).toString() == entries.at(i).second;
    if (!same) {
        m_combo->clear();
        for (qsizetype i = 0; i < entries.size(); ++i)
            m_combo->addItem(AppIcons::icon(i == 0 ? AppIcon::Building : AppIcon::Store, KitPalette::navy, 16, dir),
                             entries.at(i).first, entries.at(i).second);
        m_filledDirection = dir;
    }
    const std::optional<QString> value = m_o.selectedBranchId ? m_o.selectedBranchId() : std::nullopt;
    const int current = value ? m_combo->findData(*value) : -1;
    // After a refill the index is set in any case, as the old selection went with clear(). No
    // value, or an id not in the list, gives -1 and the placeholder shows.
    if (!same || m_combo->currentIndex() != current) m_combo->setCurrentIndex(current);
    m_filling = false;
    m_stack->setCurrentWidget(m_combo);
    show();
}
