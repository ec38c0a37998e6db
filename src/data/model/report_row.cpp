#include "data/model/report_row.h"

#include <algorithm>

ReportRow::SharedValues ReportRow::values(qsizetype count) {
    SharedValues out(new Values);
    out->at.resize(count);
    return out;
}

ReportRow::Keys::Keys(QStringList names, QList<qsizetype> places) : m_names(std::move(names)), m_places(std::move(places)) {
    if (m_places.isEmpty())
        for (qsizetype i = 0; i < m_names.size(); ++i) m_places.append(i);
    m_sorted.resize(m_names.size());
    for (qsizetype i = 0; i < m_sorted.size(); ++i) m_sorted[i] = i;
    std::sort(m_sorted.begin(), m_sorted.end(), [this](qsizetype a, qsizetype b) { return m_names.at(a) < m_names.at(b); });
}

qsizetype ReportRow::Keys::placeOf(QStringView key) const {
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (m_names.at(i) == key) return m_places.value(i, -1);
    return -1;
}

ReportRow::SharedKeys ReportRow::keys(QStringList names, QList<qsizetype> places) {
    // A row in a QVariant reads as a map from the first list on; one
    // registration for the program (a list's keys exist before its rows).
    static const bool registered = QMetaType::registerConverter<ReportRow, QVariantMap>(&ReportRow::toMap);
    Q_UNUSED(registered);
    return SharedKeys(new Keys(std::move(names), std::move(places)));
}

QVariant ReportRow::valueAt(qsizetype at) const {
    if (!m_values || at < 0 || at >= m_values->at.size()) return {};
    return m_values->at.at(at);
}

QVariant ReportRow::value(QStringView key) const {
    return m_keys ? valueAt(m_keys->placeOf(key)) : QVariant();
}

QVariantMap ReportRow::toMap() const {
    QVariantMap out;
    if (!m_keys) return out;
    // In key order: each entry goes in at the end, without a search.
    for (const qsizetype k : m_keys->m_sorted) out.insert(out.cend(), m_keys->m_names.at(k), valueAt(m_keys->m_places.value(k, -1)));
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
