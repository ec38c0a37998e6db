/*
 * Draws the user-type picker: one hand-painted tile for each entry of UserTypeLook::all(), in a
 * grid whose column count follows the width. A click hands the type to the controller, and the
 * chosen mark changes only when refresh() compares each tile with the controller's selected type.
 * The tiles are not checkable buttons, so the controller remains the one place that decides which
 * is chosen.
 */
#include "widget/managers/user_type_tiles.h"

#include "controller/managers/managers_form_controller.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/managers/user_type_look.h"

#include <QGridLayout>
#include <QPainter>

UserTypeTile::UserTypeTile(const QString& type, QWidget* parent) : QAbstractButton(parent), m_type(type) {
    setObjectName(QStringLiteral("typeTile_") + type);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setText(UserTypeLook::displayName(type));
    setAccessibleName(text());
    setMinimumSize(100, 84);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void UserTypeTile::setChosen(bool on) {
    m_chosen = on;
    update();
}

// Everything is placed from the tile's current size. At 120 × 84 the icon starts at x = 47, and
// the text box runs from y = 46 to 80, leaving 4 pixels below.
void UserTypeTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const UserTypeLook look = UserTypeLook::of(m_type);
    const qreal border = m_chosen ? 2.0 : 1.0;
    // The outline is centred on this box's edge, so the inset must be at least half the pen. A
    // chosen tile has an inset of 2 and a pen of 4, which just fits; the others have 1 and 1.
    const QRectF box = QRectF(rect()).adjusted(border, border, -border, -border);
    p.setPen(QPen(m_chosen ? KitPalette::gold : (hasFocus() ? KitPalette::navy : KitPalette::line), border * (m_chosen ? 2 : 1)));
    p.setBrush(m_chosen ? KitPalette::navy : QColor(Qt::white));
    p.drawRoundedRect(box, 12, 12);
    const QColor fg = m_chosen ? QColor(Qt::white) : look.color;
    const int icon = 26;
    p.drawPixmap(QRect((width() - icon) / 2, 14, icon, icon), AppIcons::pixmap(look.icon, fg, icon, layoutDirection()));
    QFont f = font();
    f.setPixelSize(13);
    f.setBold(m_chosen);
    p.setFont(f);
    p.setPen(m_chosen ? QColor(Qt::white) : KitPalette::darkNavy);
    p.drawText(QRect(4, 46, width() - 8, height() - 50), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    if (m_chosen) {
        // The check mark sits in the corner where the reading starts.
        const int d = 18;
        // With a width of 120 the disc starts at x = 96 in right-to-left and at x = 6 in
        // left-to-right.
        const QRect corner(layoutDirection() == Qt::RightToLeft ? width() - d - 6 : 6, 6, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(KitPalette::gold);
        p.drawEllipse(corner);
        p.drawPixmap(corner.adjusted(3, 3, -3, -3), AppIcons::pixmap(AppIcon::CheckCircle, Qt::white, d - 6));
    }
}

UserTypeTiles::UserTypeTiles(ManagersFormController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("userTypeTiles"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    for (const UserTypeLook& look : UserTypeLook::all()) {
        auto* t = new UserTypeTile(look.type, this);
        // The type is captured by value, as the handler outlives the loop.
        connect(t, &QAbstractButton::clicked, this, [this, type = look.type] {
            if (m_c) m_c->updatePermissions(type);
        });
        m_tiles.append(t);
    }
    // Has to follow the loop: arrange() uses the number of tiles as its upper bound and places
    // those already in the list.
    arrange();
    refresh();
}

// Gives null for a type that has no tile; unlike UserTypeLook::of() there is no fallback to
// cashier.
UserTypeTile* UserTypeTiles::tile(const QString& type) const {
    for (UserTypeTile* t : m_tiles)
        if (t->type() == type) return t;
    return nullptr;
}

void UserTypeTiles::refresh() {
    for (UserTypeTile* t : m_tiles) t->setChosen(m_c && m_c->selectedType() == t->type());
}

void UserTypeTiles::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    arrange();
}

// Allows 110 pixels a column, between one column and one per tile. A width of 360 gives 3 columns,
// so five tiles fill a row of three and a row of two.
void UserTypeTiles::arrange() {
    const int columns = qBound(1, width() / 110, int(m_tiles.size()));
    // Most resizes keep the count and stop here. The count starts at 0, which the bound never
    // yields, so the first call always fills the grid.
    if (columns == m_columns) return;
    m_columns = columns;
    auto* grid = static_cast<QGridLayout*>(layout());
    // Takes the tiles out of their old cells first; they stay children of this widget throughout.
    for (UserTypeTile* t : m_tiles) grid->removeWidget(t);
    for (int i = 0; i < m_tiles.size(); ++i) grid->addWidget(m_tiles[i], i / columns, i % columns);
}
