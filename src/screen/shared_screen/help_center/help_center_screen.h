#pragma once

#include "core/constant/help_topic.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class HelpCenterController;
class HelpSectionCard;
class QAction;
class QLineEdit;
class QPropertyAnimation;
class QScrollArea;
class QVBoxLayout;

// The help center: a search over the help titles and the sections as
// cards that open and close. Opened at a topic, it opens that topic's
// section and entry and scrolls the section into view, once per visit.
// Sits in the frame of the system the installation runs.
class HelpCenterScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScrollMs = 350;
    // Where the scrolled-to card ends up: this share of the free height
    // above it.
    static constexpr double kScrollAlignment = 0.05;

    explicit HelpCenterScreen(QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QAction* clearAction() const { return m_clear; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* noResultView() const { return m_noResult; }
    QList<HelpSectionCard*> cards() const { return m_cards; }
    HelpSectionCard* highlightCard() const;
    bool hasScrolled() const { return m_scrolled; }
    // Where the scroll step takes the list for card (before clamping).
    int scrollTargetFor(const HelpSectionCard* card) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildBody();
    QWidget* buildNoResult();
    void redraw();
    void queueScroll();
    void scrollStep();

    QPointer<HelpCenterController> m_c;
    QLineEdit* m_search = nullptr;
    QAction* m_clear = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_cardsColumn = nullptr;
    QWidget* m_noResult = nullptr;
    QList<HelpSectionCard*> m_cards;
    QStringList m_cardKeys;
    std::optional<HelpTopic> m_highlight;
    QPropertyAnimation* m_scrollAnimation = nullptr;
    bool m_scrolled = false;
    bool m_scrollQueued = false;
};
