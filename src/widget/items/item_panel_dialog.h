#pragma once

#include "core/constant/app_icon.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The white card that the item screens' own dialogs share: a header with an
// icon, the title and a close icon, a body, and optionally a full-width
// button. A tap outside the card closes it. It is a layer of the window
// (never a window of its own) over the dimmed page, and opens without a
// nested event loop.
class ItemPanelDialog : public QDialog {
    Q_OBJECT
public:
    ItemPanelDialog(AppIcon icon, const QString& title, int maxWidth, QWidget* parent = nullptr);

    QVBoxLayout* body() const { return m_body; }
    QWidget* panel() const { return m_panel; }
    QLabel* titleLabel() const { return m_title; }
    QPushButton* closeIcon() const { return m_close; }
    // A full-width button under the body that runs onPressed.
    QPushButton* addFooterButton(const QString& text, std::function<void()> onPressed, bool filled = true);

    // Shows the dialog over the window `from` belongs to and returns at once.
    void openOver(QWidget* from);

    // The card's tallest height; it never grows past the window either, so
    // a body in a FittingScrollArea scrolls rather than spilling out.
    void setPanelMaxHeight(int height);
    // A question that needs an answer stays open on a tap beside the card.
    void setClosesOnOutsideTap(bool closes) { m_outsideCloses = closes; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* m_panel;
    QVBoxLayout* m_body;
    QVBoxLayout* m_column;
    QLabel* m_title;
    QPushButton* m_close;
    int m_panelCap = QWIDGETSIZE_MAX;
    int m_maxWidth = QWIDGETSIZE_MAX;
    bool m_outsideCloses = true;

    void fitPanel();
};
