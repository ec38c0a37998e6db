/*
 * Declares a fixed-width category list that reports taps by id and takes its selection from
 * outside through setCategories().
 */
#pragma once

#include "controller/home/home_catalog.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class HomeSidebarEntry;

// The heading "Categories" over the user's categories, 160 wide.
class HomeSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 160;
    using Select = std::function<void(const QString& id)>;

    explicit HomeSidebar(Select onSelect, QWidget* parent = nullptr);

    void setCategories(const QList<HomeCategoryEntry>& categories, const QString& selectedId);
    QList<HomeSidebarEntry*> entries() const { return m_entries; }
    HomeSidebarEntry* entry(const QString& id) const;

private:
    Select m_onSelect;
    class QLabel* m_heading;
    QVBoxLayout* m_list;
    QList<HomeSidebarEntry*> m_entries;
    // Ids of the entries now built, in display order. setCategories() compares against them, so
    // they must change together with m_entries.
    QStringList m_ids;
};
