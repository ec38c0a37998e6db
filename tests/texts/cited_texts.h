#pragma once

#include "reference_texts.h"

#include <QMap>
#include <QStringList>

// What the text table must hold for a key that other descriptions cite.
struct ExpectedText {
    QString ar;
    QString en;
    bool hasEn = false;
    QList<TextSource> citedAt;
};

struct CitedTexts {
    QMap<QString, ExpectedText> expected;
    QStringList conflicts;                 // citations that no rule settles
};

// Decides the wording of every cited key:
// - a cited text is the program's own wording, so it is what the table holds;
// - where the reference text tables give the wording themselves (the Arabic
//   of rows that carry one, the English of every row), they hold, and
//   citations that differ are ignored for that language;
// - where citations of one key differ among themselves, the screen's own
//   description holds: owningSection names, per key, the numbered section
//   whose citation wins. A disagreement without an entry there is a conflict
//   to settle by adding one.
CitedTexts resolveCitedTexts(const ReferenceTexts& reference, const QHash<QString, QString>& owningSection);
