/*
 * Draws an on-screen keyboard with three switchable layouts and hands each pressed key to a
 * callback, holding no typed text itself. A mode button changes the shared mode state, whose
 * signal rebuilds the key grid from the key list and column count of the new mode. The enter
 * button sits outside the grid, so it outlives these rebuilds, and it shows only while it has a
 * label.
 */
#include "widget/sales_register/register_keyboard.h"

#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// Stores the mode before emitting, because the rebuild that answers the signal reads the mode back
// from this object. Choosing the current mode again also emits and so rebuilds the grid.
void KeyboardModeState::changeMode(KeyboardMode mode) {
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

// Keys come in grid order, filled row by row, with the erase key last in each mode. A value
// outside the three modes gives an empty list, hence an empty grid.
QStringList RegisterKeyboard::keysOf(KeyboardMode mode) {
    switch (mode) {
    case KeyboardMode::numbers:
        return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                QStringLiteral("9"), QStringLiteral("."), QStringLiteral("0"), QStringLiteral("⌫")};
    case KeyboardMode::arabic: {
        QStringList keys;
        for (const QChar ch : QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويةىء")) keys << QString(ch);
        keys << QStringLiteral("⌫");
        return keys;
    }
    case KeyboardMode::english: {
        QStringList keys;
        for (char ch = 'A'; ch <= 'Z'; ++ch) keys << QString(QLatin1Char(ch));
        keys << QStringLiteral("⌫");
        return keys;
    }
    }
    return {};
}

// The 12 number keys fill three rows of 4; the 27 Latin keys take six rows of 5, the last holding
// only Z and the erase key.
int RegisterKeyboard::columnsOf(KeyboardMode mode) { return mode == KeyboardMode::numbers ? 4 : 5; }

RegisterKeyboard::RegisterKeyboard(std::function<void(const QString&)> onKey, std::function<void()> onEnter, QWidget* parent)
    : QWidget(parent), m_onKey(std::move(onKey)), m_onEnter(std::move(onEnter)), m_state(new KeyboardModeState(this)) {
    setObjectName(QStringLiteral("registerKeyboard"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(4, 4, 4, 4);
    auto* selector = new QFrame;
    selector->setObjectName(QStringLiteral("registerKeyboardModes"));
    selector->setFixedHeight(34);
    auto* sel = paddedRow(selector, 0, 0);
    const QString labels[3] = {QStringLiteral("123"), QStringLiteral("ع"), QStringLiteral("EN")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton;
        b->setText(labels[i]);
        b->setObjectName(QStringLiteral("registerKeyboardMode%1").arg(i));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The loop index serves as label position, enum value and slot in m_modeButtons, so the
        // enumerators must stay numbered from 0 as numbers, arabic, english.
        const KeyboardMode mode = KeyboardMode(i);
        connect(b, &QToolButton::clicked, this, [this, mode] { m_state->changeMode(mode); });
        m_modeButtons[i] = b;
        if (i > 0) {
            auto* line = new QFrame;
            line->setFrameShape(QFrame::VLine);
            sel->addWidget(line);
        }
        sel->addWidget(b, 1);
    }
    col->addWidget(selector);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_gridHost = new QWidget;
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setSpacing(6);
    scroll->setWidget(m_gridHost);
    col->addWidget(scroll, 1);
    m_enter = new QPushButton;
    m_enter->setObjectName(QStringLiteral("registerKeyboardEnter"));
    m_enter->setFixedHeight(48);
    m_enter->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; font-weight: bold;")
                               .arg(KitPalette::css(KitPalette::navy)));
    // Stays hidden until setEnterLabel gives it a text.
    m_enter->hide();
    connect(m_enter, &QPushButton::clicked, this, [this] {
        if (m_onEnter) m_onEnter();
    });
    col->addWidget(m_enter);
    connect(m_state, &KeyboardModeState::modeChanged, this, [this] { buildGrid(); });
    // The first build has to come last: it styles the mode buttons and fills m_grid, so both must
    // exist by now.
    buildGrid();
}

void RegisterKeyboard::buildGrid() {
    // takeAt only detaches the layout item, so the button and the item are freed separately. With
    // deleteLater a button survives until control is back in the event loop, even if its own click
    // led to the rebuild.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    const KeyboardMode mode = m_state->mode();
    for (int i = 0; i < 3; ++i) {
        const bool current = int(mode) == i;
        m_modeButtons[i]->setStyleSheet(current ? QStringLiteral("background: %1; color: white; font-weight: bold;").arg(KitPalette::css(KitPalette::navy))
                                                : QStringLiteral("background: white; color: %1;").arg(KitPalette::css(KitPalette::grey)));
    }
    const QStringList keys = keysOf(mode);
    const int columns = columnsOf(mode);
    // Numbers keep a calculator's order and Latin letters their keyboard's
    // in both reading directions; Arabic letters read right to left.
    m_gridHost->setLayoutDirection(mode == KeyboardMode::arabic ? Qt::RightToLeft : Qt::LeftToRight);
    const int size = mode == KeyboardMode::numbers ? 18 : 14;
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys.at(i);
        auto* b = new QPushButton(key);
        b->setObjectName(QStringLiteral("registerKey"));
        b->setProperty("key", key);
        b->setMinimumSize(44, 40);
        // Without this a click would move the keyboard focus from the field being filled to the
        // key.
        b->setFocusPolicy(Qt::NoFocus);
        QString look = QStringLiteral("background: white; color: %1;").arg(KitPalette::css(KitPalette::darkNavy));
        if (key == QStringLiteral("⌫")) look = (QStringLiteral("background: ") + KitPalette::css(KitPalette::errorWash) + QStringLiteral("; color: %1;")).arg(KitPalette::css(KitPalette::red));
        else if (key == QLatin1String(".")) look = (QStringLiteral("background: ") + KitPalette::css(KitPalette::goldWash) + QStringLiteral("; color: %1;")).arg(KitPalette::css(KitPalette::gold));
        // Both arg calls act on this literal alone: the size fills %1 and the border colour %2,
        // while look already has its colours.
        b->setStyleSheet(look + QStringLiteral(" font-weight: bold; font-size: %1px; border: 1px solid %2; border-radius: 6px;")
                                    .arg(size).arg(KitPalette::css(KitPalette::line)));
        // The callback gets the key's label as it stands, so erasing arrives as the text "⌫" and
        // the receiver must tell it from a character. An empty callback is skipped, since calling
        // it would throw.
        connect(b, &QPushButton::clicked, this, [this, key] {
            if (m_onKey) m_onKey(key);
        });
        // In number mode "0" has index 10, so it lands in row 10 / 4 = 2, column 10 % 4 = 2.
        m_grid->addWidget(b, i / columns, i % columns);
    }
}

// An empty label hides the button, so the label doubles as its on/off switch.
void RegisterKeyboard::setEnterLabel(const QString& label) {
    m_enter->setText(label);
    m_enter->setVisible(!label.isEmpty());
}

// isHidden tests only the button's own hidden flag, so the label is reported even while the
// keyboard's window is not on screen.
QString RegisterKeyboard::enterLabel() const { return m_enter->isHidden() ? QString() : m_enter->text(); }

// Searches the current layout only: "A" gives nullptr in number mode. The pointer is good only
// until the next mode change, which replaces the buttons.
QPushButton* RegisterKeyboard::keyButton(const QString& key) const {
    for (int i = 0; i < m_grid->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(m_grid->itemAt(i)->widget()))
            if (b->property("key").toString() == key) return b;
    return nullptr;
}

QToolButton* RegisterKeyboard::modeButton(KeyboardMode mode) const { return m_modeButtons[int(mode)]; }
