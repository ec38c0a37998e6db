/*
 * Turns a report page's widgets into plain values that tests can compare. Widgets are found by
 * object name at any depth below the given one, and their contents are read from dynamic
 * properties, so renaming either in the page breaks these readers. A missing property reads as an
 * empty string or list, not as an error.
 */
#pragma once

// Reading the report cards back off their widgets.

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace ScreenRead {

// Strips the Unicode direction isolates, which are invisible but make equal-looking texts compare
// unequal. Works on its own copy of the text.
inline QString plain(QString t) {
    for (QChar c : {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069)}) t.remove(c);
    return t;
}

struct Figure {
    QString label;
    QString value;
    QString color;
};

inline QList<Figure> kpis(const QWidget* w) {
    QList<Figure> out;
    for (QWidget* k : w->findChildren<QWidget*>(QStringLiteral("_Kpi")))
        out.append({k->property("label").toString(), k->property("valueText").toString(), k->property("colorName").toString()});
    return out;
}
// The label must match exactly, and the first match wins. With no match all fields are empty, so a
// comparison with an expected value fails without a crash.
inline Figure kpi(const QWidget* w, const QString& label) {
    for (const Figure& f : kpis(w))
        if (f.label == label) return f;
    return {};
}
inline QList<QWidget*> blocks(const QWidget* w, const char* name) { return w->findChildren<QWidget*>(QString::fromLatin1(name)); }
inline QStringList rowTitles(const QWidget* w) {
    QStringList out;
    for (QWidget* r : blocks(w, "_Row")) out << r->property("title").toString();
    return out;
}
inline QStringList rowSubtitles(const QWidget* w) {
    QStringList out;
    for (QWidget* r : blocks(w, "_Row")) out << r->property("subtitle").toString();
    return out;
}
inline QStringList sectionTitles(const QWidget* w) {
    QStringList out;
    for (QWidget* r : blocks(w, "_SecTitle")) out << r->property("title").toString();
    return out;
}
// Cell texts of a table, row by row (header row excluded).
inline QList<QStringList> tableRows(const QWidget* table) {
    QList<QStringList> rows;
    for (const QVariant& row : table->property("cells").toList()) rows << row.toStringList();
    return rows;
}
inline QStringList amounts(const QWidget* w) {
    QStringList out;
    for (QWidget* a : blocks(w, "_Amt")) out << a->property("valueText").toString();
    return out;
}

}  // namespace ScreenRead
