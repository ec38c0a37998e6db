#include "data/data_source/remote/crud_row_record.h"

namespace {

QLatin1StringView keyOf(const CrudListReader::Row::Field& f) { return QLatin1StringView(f.key.data(), f.key.size()); }

}  // namespace

// The keys asked for are plain ASCII: compared as they stand, no text made.
// From the end, as a map keeps the last of a repeated key.
const CrudListReader::Row::Field* CrudRowRecord::field(const QString& key, int* index) const {
    const auto& fields = m_row.fields();
    for (int i = int(fields.size()) - 1; i >= 0; --i) {
        if (fields[i].key.size() == key.size() && keyOf(fields[i]) == key) {
            *index = i;
            return &fields[i];
        }
    }
    return nullptr;
}

QVariant CrudRowRecord::value(const QString& key) const {
    int index = 0;
    const CrudListReader::Row::Field* f = field(key, &index);
    return f ? m_row.value(keyOf(*f), &index) : QVariant();
}

JsonRead::Record::List CrudRowRecord::forEachObject(const QString& key,
                                                   const std::function<void(const JsonRead::Record&)>& onObject) const {
    int index = 0;
    const CrudListReader::Row::Field* f = field(key, &index);
    if (!f || f->kind == 'z') return List::Null;
    if (f->kind != 'a') return List::NotList;
    int skipped = 0;
    const bool read = m_row.forEachObject(
        keyOf(*f), [&onObject](const CrudListReader::Row& element) { onObject(CrudRowRecord(element)); }, &skipped);
    if (!read) return List::Null;
    return skipped ? List::NotObject : List::Read;
}
