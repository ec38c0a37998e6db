#pragma once

#include "core/help_center/help_section.h"

#include <QColor>
#include <QFrame>
#include <QList>

class HelpContentParagraph;
class HelpRelatedErrorsCard;
class QLabel;
class QPushButton;

// One help entry: a title row that opens and closes it, over its
// paragraphs and the codes of the errors it explains. The entry the help
// center was opened at is outlined in the section's colour and starts open.
class HelpSubsectionTile : public QFrame {
    Q_OBJECT
public:
    HelpSubsectionTile(const HelpSubsection& subsection, const QColor& accent, bool highlighted,
                       QWidget* parent = nullptr);

    HelpTopic topic() const { return m_topic; }
    QString title() const;
    bool isHighlighted() const { return m_highlighted; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QPushButton* header() const { return m_header; }
    QList<HelpContentParagraph*> paragraphs() const { return m_paragraphs; }
    // Absent when the entry lists no errors.
    HelpRelatedErrorsCard* relatedErrors() const { return m_errors; }
    // The text shown instead of paragraphs when the entry has none.
    QLabel* emptyText() const { return m_emptyText; }

private:
    void updateChevron();

    HelpTopic m_topic;
    bool m_highlighted;
    bool m_expanded = false;
    QPushButton* m_header = nullptr;
    QLabel* m_chevron = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_content = nullptr;
    QList<HelpContentParagraph*> m_paragraphs;
    HelpRelatedErrorsCard* m_errors = nullptr;
    QLabel* m_emptyText = nullptr;
};
