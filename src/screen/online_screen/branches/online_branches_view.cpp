/*
 * Lays the page out once and redraws it from the controller. The constructor builds the card, the
 * strip, the table and the status view, then ties the controller's changed signal to refresh().
 * That method takes the default branch from BranchManager and the rows from the controller's
 * filtered list, and replaces all rows. Clicks in the table go back to the controller, which is
 * held through guarded pointers, so a click after its destruction has no effect.
 */
#include "screen/online_screen/branches/online_branches_view.h"

#include "controller/branches/online_branches_view_controller.h"
#include "data/services/branch_manager.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kBranchGrey = KitPalette::Material::grey500;

// Builds the card and passes its name label back through the reference; the label stays empty
// until refresh() fills it.
QWidget* defaultBranchCard(QLabel*& nameLabel) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("defaultBranchCard"));
    // The id selector keeps the border and background on the card itself; a sheet without a
    // selector would also reach the labels inside it.
    card->setStyleSheet(QStringLiteral("#defaultBranchCard { background: ") + KitPalette::css(KitPalette::pageWash) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::cardBorder) + QStringLiteral("; "
                                       "border-radius: 10px; }"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 12, 16, 12);
    auto* icon = new QLabel(QStringLiteral("🏬"));
    auto* texts = new QVBoxLayout;
    auto* caption = new QLabel(txt("1406"));
    caption->setStyleSheet(KitPalette::textSheet(KitPalette::slateText));
    nameLabel = new QLabel;
    nameLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: ") + KitPalette::css(KitPalette::inkNavy) + QStringLiteral(";"));
    texts->addWidget(caption);
    texts->addWidget(nameLabel);
    auto* badge = new QLabel(QStringLiteral("✓ ") + txt("1354"));
    badge->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::green) + QStringLiteral("; color: white; border-radius: 8px; padding: 4px 10px;"));
    row->addWidget(icon);
    row->addLayout(texts, 1);
    row->addWidget(badge, 0, Qt::AlignTrailing | Qt::AlignVCenter);
    return card;
}

QWidget* missingDefaultBranchStrip() {
    auto* strip = new QLabel(QStringLiteral("⚠ ") + txt("1408"));
    strip->setObjectName(QStringLiteral("missingDefaultBranchStrip"));
    strip->setWordWrap(true);
    strip->setStyleSheet(QStringLiteral("#missingDefaultBranchStrip { background: ") + KitPalette::css(KitPalette::errorWash) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; "
                                        "border: 1px solid ") + KitPalette::css(KitPalette::red) + QStringLiteral("; border-radius: 8px; padding: 8px 12px; }"));
    return strip;
}

}  // namespace

OnlineBranchesView::OnlineBranchesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineBranchesView"));
    m_controller = Services::find<OnlineBranchesViewControllerImp>();
    // The handlers below capture this guarded copy instead of the page, so each one checks the
    // controller at the time of the click.
    QPointer<OnlineBranchesViewControllerImp> c = m_controller;

    auto* content = new QWidget;
    auto* column = paddedColumn(content, 16, 0);
    column->addWidget(defaultBranchCard(m_defaultName));
    m_strip = missingDefaultBranchStrip();
    column->addSpacing(8);
    column->addWidget(m_strip);
    column->addSpacing(16);
    // The nine headings follow the order of the Column enum, and refresh() fills its cells in the
    // same order; all three must change together.
    m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) { if (c) c->search(q); },
                                        .onAdd = [c] { if (c) c->goToAddBranches(); },
                                        .addButtonText = txt("83"),
                                        .showSearch = true,
                                        .showAddButton = true,
                                        .columns = {txt("45"), txt("85"), txt("86"), txt("87"), txt("88"), txt("868"),
                                                    txt("89"), txt("32"), txt("34")}});
    column->addWidget(m_list, 1);

    auto* scroll = new QScrollArea;
    // Lets the content take the width and height of the scroll area instead of staying at its own
    // size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    m_view = new HandlingDataView(scroll);
    m_view->setRetry([c] {
        if (c) c->getData();
    });
    auto* frame = new CustomOnlineMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("82")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (c) connect(c, &Controller::changed, this, &OnlineBranchesView::refresh);
    // The signal reports only later changes, so the first drawing is done by hand. It comes last
    // because refresh() uses the name label, the strip, the table and the status view.
    refresh();
}

// Tries the first ten characters as a date, then the whole text as a date and time. "2024-03-05
// 14:20:00" is cut to "2024-03-05" and gives "2024/03/05". Empty text fails both attempts and
// gives an empty string, so the cell stays blank.
QString OnlineBranchesView::shownDate(const QString& stored) {
    const QString t = stored.trimmed();
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate).date();
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

void OnlineBranchesView::refresh() {
    // The default branch is read afresh at every redraw: the star writes it
    // without going through this page.
    const std::optional<QString> defaultId = BranchManager::getSelectedBranchId();
    // A stored id without a stored name leaves the label blank; the text "1407" stands only for a
    // missing id. The strip below depends on the id alone too.
    m_defaultName->setText(defaultId ? BranchManager::getSelectedBranchName().value_or(QString()) : txt("1407"));
    m_strip->setVisible(!defaultId);
    // The card and the strip need no controller, so they are brought up to date before this
    // return; the table is then left as it was.
    if (!m_controller) return;
    OnlineBranchesViewControllerImp* c = m_controller;
    m_view->setStatusRequest(c->statusRequest());

    QPointer<OnlineBranchesViewControllerImp> guard(c);
    // Looks the branch up again at the click by the row's key, so the action gets the controller's
    // current data and not what was drawn. It returns a copy, which stays valid if the list
    // changes during the action. A key that is no longer in the filtered list gives nullopt, and
    // the click does nothing.
    const auto branchOf = [guard](const QVariant& key) -> std::optional<BranchesModel> {
        if (!guard) return std::nullopt;
        for (const BranchesModel& b : guard->filteredBranches())
            if (b.id.value_or(QString()) == key.toString()) return b;
        return std::nullopt;
    };
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon, .onTriggered = [guard, branchOf](const QVariant& key) {
                               if (const auto b = branchOf(key); b && guard) guard->goToEditBranches(*b);
                           }};
    const TableAction star{.id = QStringLiteral("setDefault"), .icon = AppIcon::Star, .toolTip = txt("1404"),
                           .look = TableAction::Look::Icon, .color = KitPalette::gold,
                           .onTriggered = [guard, branchOf](const QVariant& key) {
                               if (const auto b = branchOf(key); b && guard) guard->confirmSetDefault(*b);
                           }};
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = KitPalette::red,
                             .onTriggered = [guard, branchOf](const QVariant& key) {
                                 if (const auto b = branchOf(key); b && guard) guard->confirmDelete(*b);
                             }};
    // The default branch keeps a delete button in its row, but greyed, disabled, with its own
    // tooltip and without a handler, so it cannot be deleted from this table.
    TableAction lockedRemove = remove;
    lockedRemove.toolTip = txt("1405");
    lockedRemove.color = kBranchGrey;
    lockedRemove.enabled = false;
    lockedRemove.onTriggered = {};

    QList<TableRow> rows;
    rows.reserve(c->filteredBranches().size());
    for (const BranchesModel& b : c->filteredBranches()) {
        // Both ids must be present, so a branch without an id never counts as the default. With
        // "3" stored, the row with id "3" gets the green chip and the others the neutral one.
        const bool isDefault = defaultId && b.id && *b.id == *defaultId;
        const TableCell chip = isDefault ? TableCell::badged(QStringLiteral("✓ ") + txt("1354"), KitPalette::green, Qt::white)
                                         : TableCell::badged(QStringLiteral("○ ") + txt("1403"), KitPalette::neutral90b,
                                                             KitPalette::neutral33);
        // The first value is the row's key, the one branchOf() later receives; it must stay the
        // branch id. The default row has no star, since there is nothing left to set.
        rows.append(TableRow{b.id.value_or(QString()),
                             {b.id.value_or(QString()), b.nameAr.value_or(QString()), b.nameEn.value_or(QString()),
                              b.locationAr.value_or(QString()), b.locationEn.value_or(QString()), chip,
                              shownDate(b.date.value_or(QString())),
                              isDefault ? TableCell(edit) : TableCell::withActions({edit, star}),
                              isDefault ? TableCell(lockedRemove) : TableCell(remove)}});
    }
    m_list->setRows(std::move(rows));
}
