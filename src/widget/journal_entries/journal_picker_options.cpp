/*
 * Turns accounts and cost centers into one record shape and does the label and search work on it.
 * Both of() functions replace missing texts with empty strings, and matches returns list
 * positions, so its result holds only for the list it was given.
 */
#include "widget/journal_entries/journal_picker_options.h"

#include "core/localization/my_translation.h"

PickerRecord PickerRecord::of(const AccountModel& a) {
    return {a.id, a.code.value_or(QString()), a.nameAr.value_or(QString()), a.nameEn.value_or(QString())};
}

PickerRecord PickerRecord::of(const CostCenterModel& c) {
    return {c.id, c.code, c.name_ar, c.name_en.value_or(QString())};
}

namespace JournalPickerOptions {

QString label(const PickerRecord& r) {
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    return r.code + QStringLiteral(" - ") + (arabic ? r.nameAr : r.nameEn);
}

QList<int> matches(const QList<PickerRecord>& records, const QString& typed) {
    const QString query = typed.trimmed().toLower();
    QList<int> out;
    for (int i = 0; i < records.size(); ++i) {
        if (query.isEmpty()) {
            // The limit is for an empty query only; a typed one returns each match.
            if (out.size() == kEmptyQueryLimit) break;
            out.append(i);
            continue;
        }
        const PickerRecord& r = records[i];
        if (r.code.toLower().contains(query) || r.nameAr.toLower().contains(query) ||
            r.nameEn.toLower().contains(query))
            out.append(i);
    }
    return out;
}

QString labelOf(const QList<PickerRecord>& records, std::optional<qint64> id) {
    // Without this, an unset id would equal the first record that has no id and show its label.
    if (!id) return {};
    for (const PickerRecord& r : records)
        if (r.id == id) return label(r);
    return {};
}

}  // namespace JournalPickerOptions
