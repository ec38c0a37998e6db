#pragma once

#include "core/constant/help_topic.h"

#include <QHash>
#include <QString>

#include <optional>

// Which help topic explains an error. The error key is the key of the
// message text, which doubles as the error's code.
class HelpMapper {
public:
    // Nothing for a null key or a key without a topic.
    static std::optional<HelpTopic> getTopicForError(const QString& errorKey);
    static const QHash<QString, HelpTopic>& map();
};
