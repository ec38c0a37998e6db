#pragma once

#include "core/help_center/help_section.h"

#include <QColor>
#include <QFrame>
#include <QList>

class HelpSubsectionTile;
class QLabel;
class QPushButton;

// A help section: its picture and title in a row that opens and closes
// it, over the tiles of the entries the search leaves.
class HelpSectionCard : public QFrame {
    Q_OBJECT
public:
    struct Spec {
        HelpSection section;
        QList<HelpSubsection> shown;
        QColor accent;
        bool expanded = false;
        // The entry to outline and open; none while searching.
        std::optional<HelpTopic> highlight;
    };

    explicit HelpSectionCard(const Spec& spec, QWidget* parent = nullptr);

    QString iconCode() const { return m_iconCode; }
    QString title() const;
    bool holdsHighlight() const { return m_holdsHighlight; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QPushButton* header() const { return m_header; }
    QList<HelpSubsectionTile*> tiles() const { return m_tiles; }
    HelpSubsectionTile* tile(HelpTopic topic) const;

private:
    void updateChevron();

    QString m_iconCode;
    bool m_holdsHighlight = false;
    bool m_expanded = false;
    QColor m_accent;
    QPushButton* m_header = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_chevron = nullptr;
    QWidget* m_content = nullptr;
    QList<HelpSubsectionTile*> m_tiles;
};
