/*
 * Ties a framed switch to one stored boolean preference. The stored value leads: refresh() and
 * showEvent() copy it into the switch with signals blocked, while a user's click runs
 * onSwitched(), which stores it, redraws and then emits toggled(). restyle() draws the look of
 * either state, and the master switch decides only whether the frame is visible.
 */
#include "widget/journal/journal_auto_toggle.h"

#include "core/constant/app_icon.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "widget/general/app_icons.h"
#include "widget/general/padded_box.h"
#include "widget/managers/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {
const QColor kToggleGold = KitPalette::gold;
const QColor kToggleGrey = KitPalette::grey;
}  // namespace

JournalAutoToggle::JournalAutoToggle(const QString& preferenceKey, QWidget* parent)
    : QFrame(parent), m_key(preferenceKey) {
    setObjectName(QStringLiteral("journalAutoToggle"));
    QVBoxLayout* column = paddedColumn(this, {12, 8, 12, 8}, 4);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_icon = new QLabel(this);
    row->addWidget(m_icon);
    auto* title = new QLabel(txt("7067"), this);
    title->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; font-weight: 600;"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    row->addWidget(title, 1);
    m_switch = new ToggleSwitch(this);
    m_switch->setCheckable(true);
    m_switch->setObjectName(QStringLiteral("journalAutoSwitch"));
    m_switch->setAccessibleName(txt("7067"));
    row->addWidget(m_switch);
    column->addLayout(row);

    m_note = new QLabel(txt("7068"), this);
    m_note->setObjectName(QStringLiteral("journalAutoPausedNote"));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_note->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; font-size: 11px;"));
    column->addWidget(m_note);

    // Connected before the first refresh(), whose signal blocker keeps the initial value from
    // being taken for a click and written back.
    connect(m_switch, &QAbstractButton::toggled, this, &JournalAutoToggle::onSwitched);
    refresh();
}

// Without the preferences service the kind counts as on, the same answer as for a key never
// written.
bool JournalAutoToggle::_typeOn() const {
    MyServices* s = Services::find<MyServices>();
    return !s || s->sharedPreferences().getBool(m_key, true);
}

void JournalAutoToggle::refresh() {
    // Hidden (and taking no room in the layout) while the master switch is
    // off. Shown again only inside a parent: a toggle not yet placed in its
    // screen must not open as a window of its own.
    if (!FeaturesHelper::journalAuto())
        hide();
    else if (isHidden() && parentWidget())
        show();
    // Read even while the frame is hidden, so the switch is already right when it is shown again.
    const bool on = _typeOn();
    {
        // Without the block, setChecked() would run onSwitched(), which would write back the value
        // just read and tell listeners of a change nobody made.
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(on);
    }
    // Called directly, because the blocked signal does not bring onSwitched() to do it.
    restyle(on);
}

void JournalAutoToggle::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Another screen may have changed the shared key meanwhile.
    const bool on = _typeOn();
    if (m_switch->isChecked() != on) {
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(on);
        restyle(on);
    }
}

void JournalAutoToggle::onSwitched(bool on) {
    // Stored before toggled() goes out, so a slot that reads the preference finds the new value.
    // With no service nothing is stored, but the look and the signal still follow the switch.
    if (MyServices* s = Services::find<MyServices>()) {
        s->sharedPreferences().setBool(m_key, on);
        s->sharedPreferences().sync();
    }
    restyle(on);
    emit toggled(on);
}

void JournalAutoToggle::restyle(bool on) {
    const QColor border = on ? kToggleGold : KitPalette::steelLine;
    // The object name in the selector keeps the border off the labels inside, since a QLabel is a
    // QFrame too. The alpha of 140 out of 255 makes the border about 55% opaque.
    setStyleSheet(QStringLiteral("QFrame#journalAutoToggle { background: white; border-radius: 10px; "
                                 "border: 1px solid rgba(%1, %2, %3, 140); }")
                      .arg(border.red())
                      .arg(border.green())
                      .arg(border.blue()));
    m_icon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, on ? kToggleGold : kToggleGrey, 18));
    // The note is needed only while the switch is off; hidden, it gives its room back to the
    // column.
    m_note->setVisible(!on);
}
