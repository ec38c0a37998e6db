#pragma once

#include <QProxyStyle>

// The program's style over the platform's: a push button's icon and label
// sit together in the middle in both directions. Qt lays a right-to-left
// button's label out beside its icon, then aligns the text "right" through a
// painter that mirrors that alignment once more, so the label ran to the
// left edge while the icon stayed in the middle. Buttons with a style sheet
// reach this style only for their text, which is where it is mended. Table
// headers lose Qt's floor of the widest glyph under every section.
class KitStyle : public QProxyStyle {
    Q_OBJECT
public:
    KitStyle();
    // Sets it as the application's style once (kept under any style sheet).
    static void install();

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // Table headers keep a narrow column as narrow as its share.
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
};
