#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The 39 fixed expense categories. The key (the Arabic text) is what an
// expense stores and sends in either interface language; screens show a
// label in the interface language and the lists colour it.
namespace ExpenseCategories {

// Which screen labels the category: the add and edit forms name the
// categories alike; the lists shorten a few of them.
enum class Labels { Entry, List };

// The 39 keys in their fixed order.
const QStringList& keys();
// The label of key in the interface language; any key that is not one of
// the first 38 is "أخرى" / "Other".
QString displayName(const QString& key, Labels labels = Labels::Entry);
// The same for a given language ("ar" or any other).
QString displayNameIn(const QString& key, const QString& language, Labels labels = Labels::Entry);
// The list colour; #8A9BB5 for any other key.
QColor color(const QString& key);

}  // namespace ExpenseCategories
