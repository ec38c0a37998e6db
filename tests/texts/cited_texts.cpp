/*
 * Settles one expected Arabic and English text for each key from the places that cite it. A
 * wording in the key's reference row wins; otherwise the citations must agree, or the owning
 * section must decide. Disagreements nobody settles are collected as conflicts.
 */
#include "cited_texts.h"

#include <optional>

namespace {

using Pick = QString (*)(const TextQuote&);

QString describe(const QList<const TextQuote*>& quotes, Pick pick) {
    QStringList items;
    for (const TextQuote* q : quotes) items << QStringLiteral("\"%1\" at %2").arg(pick(*q), q->source.toString());
    return items.join(QStringLiteral(", "));
}

// The single wording the citations agree on, or the owning section's one.
std::optional<QString> settle(const QString& key, const QList<const TextQuote*>& quotes, Pick pick,
                              const QString& owner, const QString& language, QStringList& conflicts) {
    QStringList distinct;
    for (const TextQuote* q : quotes)
        if (!distinct.contains(pick(*q))) distinct << pick(*q);
    // Happens for English when no citation gives any; that is no conflict.
    if (distinct.isEmpty()) return std::nullopt;
    if (distinct.size() == 1) return distinct.first();
    QStringList owned;
    for (const TextQuote* q : quotes)
        if (q->source.section == owner && !owned.contains(pick(*q))) owned << pick(*q);
    // With "A" and "B" cited, an owner that cites only "A" settles it as "A"; one that cites both,
    // or neither, leaves a conflict.
    if (!owner.isEmpty() && owned.size() == 1) return owned.first();
    conflicts << QStringLiteral("key %1: %2 cited differently: %3").arg(key, language, describe(quotes, pick));
    return std::nullopt;
}

}  // namespace

CitedTexts resolveCitedTexts(const ReferenceTexts& reference, const QHash<QString, QString>& owningSection) {
    // A QMap walks its keys in order, so conflicts are reported in the same order on each run.
    QMap<QString, QList<const TextQuote*>> byKey;
    for (const TextQuote& q : reference.quotes()) byKey[q.key].append(&q);

    CitedTexts out;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        const QString& key = it.key();
        const QList<const TextQuote*>& quotes = it.value();
        const ReferenceRow row = reference.rows().value(key);
        const QString owner = owningSection.value(key);

        ExpectedText e;
        for (const TextQuote* q : quotes) e.citedAt << q->source;

        if (row.hasAr) {
            e.ar = row.ar;
        } else if (auto ar = settle(key, quotes, [](const TextQuote& q) { return q.ar; }, owner,
                                    QStringLiteral("Arabic"), out.conflicts)) {
            e.ar = *ar;
        } else {
            // Without a settled Arabic text the key gets no entry at all, and its English is not
            // examined.
            continue;
        }

        // Quotes lacking English are dropped first, or their text would count as a differing
        // wording.
        QList<const TextQuote*> withEnglish;
        for (const TextQuote* q : quotes)
            if (q->hasEn) withEnglish << q;
        // Unlike Arabic, unsettled English still leaves the key its entry, just without hasEn
        // being set here.
        if (row.hasEn) {
            e.en = row.en;
            e.hasEn = true;
        } else if (auto en = settle(key, withEnglish, [](const TextQuote& q) { return q.en; }, owner,
                                    QStringLiteral("English"), out.conflicts)) {
            e.en = *en;
            e.hasEn = true;
        }
        out.expected.insert(key, e);
    }
    return out;
}
