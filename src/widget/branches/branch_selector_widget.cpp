/*
 * Shows the branches as a required form field: a spinner while they load, then a card with an
 * optional caption, a framed drop-down and an error line. The constructor builds both faces once,
 * and refresh() then runs on each change of the host controller to choose the face and update the
 * entries. The chosen id is kept by the caller: a pick goes out through onChanged, and both
 * refresh() and validateField() ask selectedBranchId for it. validateField() relies on the state
 * found by the last refresh.
 */
#include "widget/branches/branch_selector_widget.h"

#include <QAbstractItemView>

#include "core/class/controller.h"
#include "core/localization/my_translation.h"
#include "controller/branches/branches_mixin.h"
#include "widget/general/app_icons.h"
#include "widget/general/field_frame.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

BranchSelectorWidget::BranchSelectorWidget(BranchesMixin* branches, Options options, QWidget* parent)
    : QWidget(parent), m_branches(branches), m_o(std::move(options)) {
    setObjectName(QStringLiteral("branchSelector"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_busy = new QWidget(this);
    auto* busyLayout = new QVBoxLayout(m_busy);
    busyLayout->setContentsMargins(0, 12, 0, 12);
    busyLayout->addWidget(new StatusAnimation(StatusAnimation::Kind::Loading, 24, m_busy), 0, Qt::AlignCenter);
    m_stack->addWidget(m_busy);

    // The card must be built before the refresh below, which writes to the drop-down made in it.
    m_card = buildCard();
    m_stack->addWidget(m_card);

    // With no branches nothing is connected, and the picker stays on its spinner.
    if (Controller* host = m_branches ? m_branches->host() : nullptr)
        connect(host, &Controller::changed, this, &BranchSelectorWidget::refresh);
    refresh();
}

QWidget* BranchSelectorWidget::buildCard() {
    auto* outer = new QWidget(this);
    auto* outerLayout = new QVBoxLayout(outer);
    // The gap of 12 under the card belongs to this widget, so it goes away too when the picker is
    // hidden.
    outerLayout->setContentsMargins(0, 0, 0, 12);
    auto* card = new QFrame(outer);
    card->setObjectName(QStringLiteral("branchSelectorCard"));
    card->setStyleSheet(QStringLiteral("#branchSelectorCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
                            .arg(KitPalette::cream.name(), KitPalette::line.name()));
    auto* v = paddedColumn(card, 16, 0);
    // The caption is decided once, at building; refresh() does not touch it.
    if (m_o.label) {
        auto* caption = new QWidget(card);
        auto* h = new QHBoxLayout(caption);
        h->setContentsMargins(0, 0, 0, 0);
        auto* icon = new QLabel(caption);
        icon->setFixedSize(28, 28);
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.1))));
        icon->setPixmap(AppIcons::pixmap(AppIcon::Business, KitPalette::navy, 16, layoutDirection()));
        h->addWidget(icon);
        // A text key or a ready text, as the kit's labels take.
        auto* text = new QLabel(txt(*m_o.label), caption);
        QFont f = text->font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        text->setFont(f);
        text->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
        h->addWidget(text, 1);
        v->addWidget(caption);
        v->addSpacing(8);
    }
    m_frame = new FieldFrame(card);
    m_frame->setFloatingLabel(txt("95"));
    auto* fh = new QHBoxLayout(m_frame);
    auto* lead = new QLabel(m_frame);
    lead->setPixmap(AppIcons::pixmap(AppIcon::Business, KitPalette::navy, 18, layoutDirection()));
    fh->addWidget(lead);
    m_combo = new QComboBox(m_frame);
    m_combo->setObjectName(QStringLiteral("branchSelectorCombo"));
    m_combo->setMinimumHeight(36);
    // The drop-down sits inside the frame, so it gives up its own border and background.
    m_combo->setStyleSheet(QStringLiteral("QComboBox { border: none; background: transparent; color: %1; }")
                               .arg(KitPalette::darkNavy.name()));
    m_frame->followFocusOf(m_combo);
    fh->addWidget(m_combo, 1);
    v->addWidget(m_frame);
    m_error = FieldFrame::errorLabel(card);
    v->addWidget(m_error);
    outerLayout->addWidget(card);
    // Answers the user's choosing, not setCurrentIndex. A branch without an id is handed on as an
    // empty string, which validateField() then refuses if the caller gives it back.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (m_filling || index < 0) return;
        if (m_o.onChanged) m_o.onChanged(m_combo->itemData(index).toString());
    });
    return outer;
}

void BranchSelectorWidget::refresh() {
    m_state = branchPickerState(m_branches);
    if (!showPickerState(this, m_stack, m_busy, m_state)) return;
    m_filling = true;
    // The page refreshes on every change of its controller (a list that
    // came back, a status): the same branches keep their entries, and an
    // open list stays open under the user's choosing.
    const QList<BranchesModel>& branches = m_branches->branches();
    // The counts are compared first, so the loop may index both lists by the same i; it stops at
    // the first entry that differs. Labels are part of the comparison, so a changed language also
    // refills the list.
    bool same = m_combo->count() == branches.size();
    for (int i = 0; same && i < branches.size(); ++i)
        same = m_combo->itemData(i).toString() == branches[i].id.value_or(QString()) &&
               m_combo->itemText(i) == branchLabel(branches[i]);
    if (!same) {
        m_combo->clear();
        for (const BranchesModel& b : branches) m_combo->addItem(branchLabel(b), b.id.value_or(QString()));
    }
    // While the list is open over unchanged entries, the current index is left alone, so the
    // user's place in it does not jump. The caller's value is then taken up by a later refresh
    // that finds the list closed.
    const bool open = m_combo->view() && m_combo->view()->isVisible();
    const std::optional<QString> value = m_o.selectedBranchId ? m_o.selectedBranchId() : std::nullopt;
    // A refill has dropped the old selection, so the index is set even if the list is open. No
    // value, or an id that is not among the branches, selects nothing (-1).
    if (!same || !open) m_combo->setCurrentIndex(value ? m_combo->findData(*value) : -1);
    m_filling = false;
    m_stack->setCurrentWidget(m_card);
    show();
}

QString BranchSelectorWidget::errorText() const { return m_error ? m_error->text() : QString(); }

bool BranchSelectorWidget::validateField() {
    // Anybody but an administrator works on their own branch: nothing to pick.
    if (m_state == State::Hidden) return true;
    // The check also runs while the branches are still loading: the form then passes only if the
    // caller already holds an id. Without a selectedBranchId function there is no value, and the
    // check fails.
    const std::optional<QString> value = m_o.selectedBranchId ? m_o.selectedBranchId() : std::nullopt;
    const bool ok = value && !value->isEmpty();
    // The text, its visibility and the frame's error mark are set together, so a passing check
    // clears what a failing one left.
    m_error->setText(ok ? QString() : txt("1355"));
    m_error->setVisible(!ok);
    m_frame->setError(!ok);
    return ok;
}
