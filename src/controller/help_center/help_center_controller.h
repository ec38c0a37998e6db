#pragma once

#include "core/class/controller.h"
#include "core/constant/help_topic.h"
#include "core/help_center/help_section.h"

#include <QVariant>

#include <optional>

// The help center's state: the topic to open at and the search text. The
// page reads the filtered sections and repaints on changed().
class HelpCenterController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Reads the route's argument (see openAt).
    void onInit() override;
    // {"topic": HelpTopic} or a bare HelpTopic opens at that topic; any other
    // argument, or none, at the company information.
    void openAt(const QVariant& argument);
    void navigateToTopic(HelpTopic topic);
    // Called with the search field's whole text at every change. The first
    // shown entry becomes the selected topic, so clearing the search selects
    // the company information again.
    void setSearch(const QString& text);

    std::optional<HelpTopic> selectedTopic() const { return m_selectedTopic; }
    QString searchQuery() const { return m_searchQuery; }
    bool searching() const { return !m_searchQuery.trimmed().isEmpty(); }

    // Sections whose title, or one of whose entries' titles, contains the
    // query (case-insensitive); bodies are never searched.
    QList<HelpSection> filteredSections() const;
    QList<HelpSubsection> filteredSubsections(const HelpSection& section) const;

private:
    QString query() const { return m_searchQuery.trimmed().toLower(); }

    std::optional<HelpTopic> m_selectedTopic;
    QString m_searchQuery;
};
