/*
 * Keeps a column of category entries in step with the list it is given. setCategories() rebuilds
 * the entries only when the ids or their order differ from the last call, but applies the
 * selection at every call. A tap only reports the id through m_onSelect; the highlight moves when
 * setCategories() is called with the new selectedId.
 */
#include "widget/home/home_sidebar.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"
#include "widget/home/home_sidebar_entry.h"

#include <QLabel>
#include <QVBoxLayout>

HomeSidebar::HomeSidebar(Select onSelect, QWidget* parent) : QWidget(parent), m_onSelect(std::move(onSelect)) {
    setObjectName(QStringLiteral("HomeSidebar"));
    setFixedWidth(kWidth);
    auto* col = paddedColumn(this, 0, 6);
    m_heading = new QLabel;
    m_heading->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 14px; padding: 4px 6px;")
                                 .arg(KitPalette::darkNavy.name()));
    col->addWidget(m_heading);
    m_list = new QVBoxLayout;
    m_list->setSpacing(2);
    col->addLayout(m_list);
    col->addStretch(1);
}

void HomeSidebar::setCategories(const QList<HomeCategoryEntry>& categories, const QString& selectedId) {
    m_heading->setText(translateDatabase(QStringLiteral("التصنيفات"), QStringLiteral("Categories")));
    m_heading->setAlignment(readingStart(m_heading));
    QStringList ids;
    for (const HomeCategoryEntry& c : categories) ids.append(c.id);
    if (ids != m_ids) {
        m_ids = ids;
        for (HomeSidebarEntry* e : m_entries) {
            // Hidden at once, as deletion waits for the event loop and the old entries would
            // otherwise show beside the new ones until then.
            e->hide();
            e->deleteLater();  // a tap may be running in it
        }
        m_entries.clear();
        for (const HomeCategoryEntry& c : categories) {
            const QString id = c.id;
            auto* e = new HomeSidebarEntry(c.id, c.title, c.icon, [this, id] {
                if (m_onSelect) m_onSelect(id);
            });
            m_list->addWidget(e);
            m_entries.append(e);
        }
    }
    // Runs without a rebuild too, so existing entries can fade. An id that matches no entry leaves
    // none selected.
    for (HomeSidebarEntry* e : m_entries) e->setSelected(e->id() == selectedId);
}

HomeSidebarEntry* HomeSidebar::entry(const QString& id) const {
    for (HomeSidebarEntry* e : m_entries)
        if (e->id() == id) return e;
    return nullptr;
}
