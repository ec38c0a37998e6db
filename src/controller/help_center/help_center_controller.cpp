/*
 * Turns a route argument or search text into a selected topic and filters the help content on
 * demand. Both ways of changing the state end in changed(), and the filtered lists are worked out
 * from the stored search text at every call, so no list has to be kept in step.
 */
#include "controller/help_center/help_center_controller.h"

#include "core/class/navigator.h"
#include "core/help_center/help_content_data.h"

#include <QVariantMap>

namespace {

std::optional<HelpTopic> topicOf(const QVariant& v) {
    // The type must match exactly: an int or a string gives no topic, where value<HelpTopic>()
    // alone could convert it or return a default one.
    if (v.metaType() == QMetaType::fromType<HelpTopic>()) return v.value<HelpTopic>();
    return std::nullopt;
}

}  // namespace

void HelpCenterController::onInit() {
    const Navigator* nav = Navigator::get();
    openAt(nav ? nav->arguments() : QVariant());
}

void HelpCenterController::openAt(const QVariant& argument) {
    std::optional<HelpTopic> topic = topicOf(argument);
    if (!topic && argument.metaType() == QMetaType::fromType<QVariantMap>())
        topic = topicOf(argument.toMap().value(QStringLiteral("topic")));
    navigateToTopic(topic.value_or(HelpTopic::companyInfo));
}

void HelpCenterController::navigateToTopic(HelpTopic topic) {
    m_selectedTopic = topic;
    Q_EMIT changed();
}

void HelpCenterController::setSearch(const QString& text) {
    // Stored before filtering, because both filters read it through query(). When no section is
    // left, the earlier topic stays selected.
    m_searchQuery = text;
    const QList<HelpSection> sections = filteredSections();
    if (!sections.isEmpty()) {
        const QList<HelpSubsection> shown = filteredSubsections(sections.first());
        if (!shown.isEmpty()) m_selectedTopic = shown.first().topic;
    }
    Q_EMIT changed();
}

QList<HelpSection> HelpCenterController::filteredSections() const {
    const QString q = query();
    if (q.isEmpty()) return helpContentData();
    QList<HelpSection> out;
    for (const HelpSection& s : helpContentData()) {
        // A section kept for its own title still has its entries filtered by theirs, so its
        // filtered list can be empty.
        if (s.displayTitle().toLower().contains(q) || !filteredSubsections(s).isEmpty()) out.append(s);
    }
    return out;
}

QList<HelpSubsection> HelpCenterController::filteredSubsections(const HelpSection& section) const {
    const QString q = query();
    if (q.isEmpty()) return section.subsections;
    QList<HelpSubsection> out;
    for (const HelpSubsection& s : section.subsections)
        if (s.displayTitle().toLower().contains(q)) out.append(s);
    return out;
}
