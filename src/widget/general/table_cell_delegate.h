#pragma once

#include "core/table/table_cell.h"
#include "widget/general/table_paint_cache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QAbstractItemView;

// Paints and answers the cells of a kit table: the row's tint and line, the
// text centred (or on its badge), and action cells as buttons drawn in the
// reading direction. The view hands it the pointer and the keys; it tracks
// which action is under the pointer, pressed or keyboard-focused, shows the
// action's tooltip and calls the action back with its row's key once the
// event that triggered it is over (the callback may close the page).
class TableCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TableCellDelegate(QAbstractItemView* view);

    static constexpr int kPadX = 12;
    static constexpr int kPadY = 10;
    static constexpr int kActionHeight = 30;
    static constexpr int kActionGap = 6;
    static constexpr int kAccentBar = 4;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where each action of a cell sits, in the cell's coordinates' space.
    QList<QRect> actionRects(const QRect& cellRect, const TableCell& cell, Qt::LayoutDirection dir) const;
    int actionAt(const QModelIndex& index, const QPoint& viewportPos) const;

    // The pointer, as the view sees it.
    void pointerMoved(const QModelIndex& index, const QPoint& pos);
    bool pointerPressed(const QModelIndex& index, const QPoint& pos);
    bool pointerReleased(const QModelIndex& index, const QPoint& pos);
    void pointerLeft();

    // The keyboard on the view's current cell: Enter/Space runs its focused
    // action; the arrows walk between the actions of one cell first.
    bool activate(const QModelIndex& index);
    bool stepFocus(const QModelIndex& index, int towardsReadingEnd);
    void setFocusedAction(int action) { m_focusAction = action; }
    // The keyboard ring shows once the keyboard is in use, not after a click.
    void setFocusVisible(bool visible) { m_focusVisible = visible; }
    bool isFocusVisible() const { return m_focusVisible; }
    int focusedAction() const { return m_focusAction; }

    // Where an action's picture comes from: the image of that name at that
    // size, or a null image while it is not in (the icon shows meanwhile).
    using PictureSource = std::function<QImage(const QString& name, const QSize& size)>;
    void setPictureSource(PictureSource source) { m_pictures = std::move(source); }

    static QFont cellFont(const QFont& base);
    static QFont actionFont(const QFont& base);

private:
    // The cell, bold and action fonts of one base font, with their metrics:
    // measured once, not for every cell painted.
    struct Fonts {
        QFont base, text, bold, action;
        QFontMetrics textMetrics, boldMetrics;
    };
    const Fonts& fonts(const QFont& base) const;
    int actionWidth(const TableAction& a) const;

    void trigger(const QModelIndex& index, int action);
    void repaint(const QModelIndex& index) const;
    QRect cellRect(const QModelIndex& index) const;
    void paintText(QPainter* p, const QRect& rect, const TableCell& cell, const Fonts& f, Qt::LayoutDirection dir) const;
    void paintActions(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index,
                      const TableCell& cell) const;

    QAbstractItemView* m_view;
    PictureSource m_pictures;
    QPersistentModelIndex m_hover;
    int m_hoverAction = -1;
    QPersistentModelIndex m_pressed;
    int m_pressedAction = -1;
    int m_focusAction = 0;
    bool m_focusVisible = false;
    mutable std::optional<Fonts> m_fonts;
    mutable TablePaintCache m_cache;
    // The currency's symbol after amounts, made at its first use.
    mutable std::optional<QPixmap> m_currency;
};
