#include "data/model/report_row.h"

#include <algorithm>

ReportRow::Keys::Keys(QStringList names) : m_names(std::move(names)) {
    // A row in a QVariant reads as a map from the first list on; one
    // registration for the program (a list's keys exist before its rows).
    static const bool registered = QMetaType::registerConverter<ReportRow, QVariantMap>(&ReportRow::toMap);
    Q_UNUSED(registered);
    m_sorted.resize(m_names.size());
    for (qsizetype i = 0; i < m_sorted.size(); ++i) m_sorted[i] = i;
    std::sort(m_sorted.begin(), m_sorted.end(), [this](qsizetype a, qsizetype b) { return m_names.at(a) < m_names.at(b); });
}

qsizetype ReportRow::Keys::indexOf(QStringView key) const {
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (m_names.at(i) == key) return i;
    return -1;
}

ReportRow::ReportRow(SharedKeys keys, QVariantList values) : m_keys(std::move(keys)), m_values(std::move(values)) {}

const QStringList& ReportRow::names() const {
    static const QStringList none;
    return m_keys ? m_keys->names() : none;
}

QVariant ReportRow::value(QStringView key) const {
    if (!m_keys) return {};
    const qsizetype at = m_keys->indexOf(key);
    return at >= 0 ? m_values.value(at) : QVariant();
}

QVariantMap ReportRow::toMap() const {
    QVariantMap out;
    if (!m_keys) return out;
    // In key order: each entry goes in at the end, without a search.
    for (const qsizetype at : m_keys->m_sorted) out.insert(out.cend(), m_keys->m_names.at(at), m_values.value(at));
    return out;
}

bool ReportRow::isRow(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<ReportRow>();
}

QVariantMap ReportRow::mapOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QVariantMap) return v.toMap();
    if (isRow(v)) return v.value<ReportRow>().toMap();
    return {};
}
