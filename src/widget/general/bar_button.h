#pragma once

#include "core/constant/app_icon.h"
#include "core/constant/kit_palette.h"

#include <QAbstractButton>
#include <QColor>

// A flat button of the menu and title bars: an optional icon at the start,
// the text, an optional icon at the end (a drop-down's arrow), drawn in the
// reading direction, with a soft highlight under the pointer.
class BarButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BarButton(const QString& text, AppIcon leading = AppIcon::None, AppIcon trailing = AppIcon::None,
                       QWidget* parent = nullptr);

    void setColors(const QColor& foreground, const QColor& hover);
    void setIconSize(int px) { m_iconSize = px; updateGeometry(); }
    void setIconOnly(bool on) { m_iconOnly = on; updateGeometry(); update(); }
    bool isIconOnly() const { return m_iconOnly; }
    void setTinted(bool on) { m_tinted = on; update(); }
    void setHeight(int h) { m_height = h; updateGeometry(); }
    // Space at each end; the menu bar packs its buttons tighter than the
    // title bar so that every group fits beside the controls.
    void setPadding(int px) { m_pad = px; updateGeometry(); }
    void setTrailingSize(int px) { m_trailingSize = px; updateGeometry(); }
    AppIcon leadingIcon() const { return m_leading; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    AppIcon m_leading;
    AppIcon m_trailing;
    QColor m_fg{Qt::white};
    QColor m_hover = KitPalette::withAlpha(KitPalette::white, 28);
    int m_iconSize = 18;
    int m_height = 36;
    int m_pad = 10;
    int m_trailingSize = 14;
    bool m_iconOnly = false;
    bool m_tinted = false;
    bool m_hovered = false;
    // Focus reached with the keyboard is shown; focus that lands on the first
    // button of a new page by itself is not, or Home would look current.
    bool m_keyboardFocus = false;
};
