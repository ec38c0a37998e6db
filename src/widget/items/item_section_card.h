#pragma once

#include "core/constant/app_icon.h"

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The head of the item screens' cards and dialogs: the navy icon (iconSize
// pixels) and the bold title, which takes the rest of head. Returns the title.
QLabel* addIconTitle(QHBoxLayout* head, AppIcon icon, int iconSize, const QString& title);

// A titled card of the item forms: an icon, the title and, for the unit and
// add-on sections, a badge with the row count; the section's content below.
class ItemSectionCard : public QFrame {
    Q_OBJECT
public:
    ItemSectionCard(AppIcon icon, const QString& title, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }
    QLabel* titleLabel() const { return m_title; }
    // An empty text hides the badge.
    void setBadge(const QString& text);
    QString badgeText() const;
    // A red "*" after the title: the form refuses to save without it.
    void setRequired(bool on);
    bool isRequired() const;

private:
    QLabel* m_title;
    QLabel* m_badge;
    QLabel* m_star;
    QVBoxLayout* m_content;
};
