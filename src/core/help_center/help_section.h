#pragma once

#include "core/constant/help_topic.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One entry of a help section. Most texts are keys of the interface texts;
// a few subsections carry their own Arabic and English wording instead.
struct HelpSubsection {
    HelpTopic topic = HelpTopic::companyInfo;
    QString titleKey;
    QStringList bodyKeys;
    // Keys of the error messages this entry helps with, in display order.
    QStringList relatedErrors;
    std::optional<QString> titleAr;
    std::optional<QString> titleEn;
    std::optional<QStringList> bodyAr;
    std::optional<QStringList> bodyEn;

    // The title in the interface language.
    QString displayTitle() const;
    // The paragraphs in the interface language. A keyed paragraph whose key
    // has no text (the lookup gives the digits back) or an empty text is
    // left out, so a gap in the text tables never shows as a number.
    QStringList displayBody() const;
};

struct HelpSection {
    QString titleKey;
    // Names the section's picture (see helpSectionIcon).
    QString iconCode;
    QList<HelpSubsection> subsections;
    std::optional<QString> titleAr;
    std::optional<QString> titleEn;

    QString displayTitle() const;
    bool holds(HelpTopic topic) const;
};
