#pragma once

#include "favorites/screen_entry.h"

#include <QList>
#include <QWidget>

// One category's favorite cards, 160 wide, wrapping in the reading
// direction. The cards are painted, not widgets: the pointer's card is
// outlined and shows a round "×" at its top end corner. A click on a card
// asks to open it, a click on its "×" to remove it; both are reported after
// the click has finished, so the receiver may rebuild the page.
class FavoriteCardsGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCardWidth = 160;
    static constexpr int kCardHeight = 104;
    static constexpr int kSpacing = 12;
    static constexpr int kRemoveSize = 22;

    explicit FavoriteCardsGrid(QList<ScreenEntry> entries, QWidget* parent = nullptr);

    const QList<ScreenEntry>& entries() const { return m_entries; }
    QRect cardRect(int index) const;
    QRect removeButtonRect(int index) const;
    // The card under the pointer, or -1.
    int hoveredIndex() const { return m_hovered; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void openRequested(const QString& id);
    void removeRequested(const QString& id);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int columnsFor(int width) const;
    int cardAt(const QPoint& p) const;
    void setHovered(int index);

    QList<ScreenEntry> m_entries;
    int m_hovered = -1;
    int m_pressed = -1;
    bool m_pressedRemove = false;
};
