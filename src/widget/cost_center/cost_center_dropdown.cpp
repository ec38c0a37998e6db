/*
 * Shows cost centers as an indented tree in a combo box, behind a busy bar until the list has
 * arrived. The first showing or a reload() runs a loader; its answer goes through loaded(), which
 * flattens the tree, and fill(), which builds the rows, to showSelected(), which puts the combo on
 * m_selectedId. A pick by the user comes back through chosen(), which updates that id and calls
 * m_onChanged. m_loadRound ties an answer to its request, so only the latest request may change
 * the list.
 */
#include "widget/cost_center/cost_center_dropdown.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QComboBox>
#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Moves each item in from the start side by 16 per level of the tree.
class CostCenterIndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The indent comes from the row's depth: depth 2 gives 32 pixels. Right to left the right edge
    // moves in, otherwise the left edge. The first row carries no depth, which reads as 0, so it
    // stays flush.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        const int indent = 16 * index.data(CostCenterDropdown::kDepthRole).toInt();
        if (o.direction == Qt::RightToLeft) o.rect.adjust(0, 0, -indent, 0);
        else o.rect.adjust(indent, 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += 16 * index.data(CostCenterDropdown::kDepthRole).toInt();
        return s;
    }
};

// The Arabic name also stands in when a center has no English one; an English name that is present
// but empty is used as it is.
QString costCenterName(const CostCenterModel& c) {
    if (MyTranslation::currentLanguage() == QLatin1String("ar")) return c.name_ar;
    return c.name_en.value_or(c.name_ar);
}

}  // namespace

CostCenterDropdown::CostCenterDropdown(std::optional<int> selectedId, Changed onChanged,
                                       CostCenterService::Loader loader, QWidget* parent)
    : QWidget(parent), m_onChanged(std::move(onChanged)), m_loader(std::move(loader)), m_selectedId(selectedId) {
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    auto* waiting = new QWidget;
    waiting->setObjectName(QStringLiteral("costCenterLoading"));
    waiting->setFixedHeight(56);
    auto* waitCol = new QVBoxLayout(waiting);
    auto* spinner = new QProgressBar;
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 6);
    waitCol->addWidget(spinner, 0, Qt::AlignCenter);
    // Page 0 is the busy bar and page 1 the combo; loaded() and reload() switch by these numbers,
    // so the order of the two addWidget() calls matters.
    m_stack->addWidget(waiting);

    m_combo = new QComboBox;
    m_combo->setObjectName(QStringLiteral("costCenterCombo"));
    m_combo->setPlaceholderText(translateDatabase(QStringLiteral("اختر مركز التكلفة"), QStringLiteral("Select Cost Center")));
    m_model = new QStandardItemModel(m_combo);
    m_combo->setModel(m_model);
    m_combo->setItemDelegate(new CostCenterIndentDelegate(m_combo));
    m_combo->setMinimumHeight(40);
    // The activated signal comes from the user's picks only, so the setCurrentIndex() in
    // showSelected() doesn't return here as a choice.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, &CostCenterDropdown::chosen);
    m_stack->addWidget(m_combo);
    m_stack->setCurrentIndex(0);
}

void CostCenterDropdown::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_loadStarted) return;
    // Set before the loader runs, so a later show event, even one during the load, starts no
    // second load.
    m_loadStarted = true;
    const CostCenterService::Loader loader = m_loader ? m_loader : CostCenterService::localLoader();
    const int round = ++m_loadRound;
    QPointer<CostCenterDropdown> self(this);
    loader(this, [self, round](const QList<CostCenterModel>& centers) {
        // A list that arrives after the picker left the screen, or after a
        // later load began, is dropped.
        if (self && round == self->m_loadRound) self->loaded(centers);
    });
}

void CostCenterDropdown::reload(CostCenterService::Loader loader) {
    m_loader = std::move(loader);
    if (!m_loadStarted) return;  // the first showing loads it
    m_isLoading = true;
    m_stack->setCurrentIndex(0);
    // Raising the round makes older answers stale: if load 1 is still out when load 2 starts, the
    // answer to 1 finds m_loadRound at 2 and is dropped.
    const int round = ++m_loadRound;
    QPointer<CostCenterDropdown> self(this);
    const CostCenterService::Loader l = m_loader ? m_loader : CostCenterService::localLoader();
    l(this, [self, round](const QList<CostCenterModel>& centers) {
        if (!self || round != self->m_loadRound) return;
        self->loaded(centers);
        // Runs after loaded(), so the combo already shows the first row when a vanished choice is
        // reported. The first load, by contrast, leaves an unmatched id in m_selectedId.
        if (!self->m_selectedId) return;
        for (const CostCenterModel& c : centers)
            if (c.id && *c.id == *self->m_selectedId) return;
        self->m_selectedId.reset();
        if (self->m_onChanged) self->m_onChanged(std::nullopt);
    });
}

void CostCenterDropdown::loaded(const QList<CostCenterModel>& centers) {
    m_allCenters = centers;
    m_flatList = CostCenterService::buildFlatList(centers);
    m_isLoading = false;
    fill();
    m_stack->setCurrentIndex(1);
}

void CostCenterDropdown::fill() {
    QSet<qint64> parents;
    for (const CostCenterModel& c : m_allCenters)
        if (c.parent_id) parents.insert(*c.parent_id);
    m_model->clear();
    auto* none = new QStandardItem(translateDatabase(QStringLiteral("— بدون مركز تكلفة —"), QStringLiteral("— No Cost Center —")));
    // Row 0 stands for no choice and has no id; showSelected() and chosen() depend on its being
    // first.
    m_model->appendRow(none);
    for (const FlatCostCenter& row : m_flatList) {
        const bool isParent = row.center.id && parents.contains(*row.center.id);
        auto* item = new QStandardItem(row.center.code + QStringLiteral(" - ") + costCenterName(row.center));
        item->setData(row.center.id ? QVariant(*row.center.id) : QVariant(), Qt::UserRole);
        item->setData(row.depth, kDepthRole);
        item->setData(isParent, kParentRole);
        item->setIcon(isParent ? AppIcons::icon(AppIcon::Category, KitPalette::carrot, 16)
                               : AppIcons::icon(AppIcon::Badge, KitPalette::navy, 16));
        if (isParent) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            // A parent only groups its children: it is shown, never chosen.
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
        m_model->appendRow(item);
    }
    showSelected();
}

// Falls back to row 0 when nothing is chosen or the id isn't in the list.
void CostCenterDropdown::showSelected() {
    int index = 0;
    if (m_selectedId) {
        for (int i = 1; i < m_model->rowCount(); ++i) {
            const QVariant id = m_model->item(i)->data(Qt::UserRole);
            if (id.isValid() && id.toLongLong() == *m_selectedId) index = i;
        }
    }
    m_combo->setCurrentIndex(index);
}

void CostCenterDropdown::chosen(int index) {
    if (index <= 0) {
        m_selectedId.reset();
        if (m_onChanged) m_onChanged(std::nullopt);
        return;
    }
    const QVariant id = m_model->item(index)->data(Qt::UserRole);
    m_selectedId = id.isValid() ? std::optional<int>(id.toInt()) : std::nullopt;
    // The callback gets the whole center, looked up again by id in m_allCenters, because the rows
    // hold ids only.
    std::optional<CostCenterModel> center;
    for (const CostCenterModel& c : m_allCenters)
        if (c.id && id.isValid() && *c.id == id.toLongLong()) center = c;
    if (m_onChanged) m_onChanged(center);
}
