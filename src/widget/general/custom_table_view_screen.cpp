#include "widget/general/custom_table_view_screen.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/field_frame.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_alignment.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CustomTableViewScreen::CustomTableViewScreen(Options options, QWidget* parent)
    : QWidget(parent), m_o(std::move(options)) {
    setObjectName(QStringLiteral("CustomTableViewScreen"));
    auto* v = paddedColumn(this, 0, 12);
    if (m_o.showSearch || m_o.showAddButton) v->addWidget(buildToolBar());
    m_table = new CustomDataTable(m_o.columns, std::move(m_o.rows), this);
    // An empty list says so: "no data" without a search, "no results" with one.
    m_table->setNoResultsText(txt("46"));
    v->addWidget(m_table, 1);
    m_o.rows = {};
}

QWidget* CustomTableViewScreen::buildToolBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("listToolBar"));
    bar->setStyleSheet(QStringLiteral("QFrame#listToolBar { background: white; border: 1px solid %1; border-radius: 12px; }")
                           .arg(KitPalette::line.name()));
    auto* h = paddedRow(bar, {12, 10, 12, 10}, 10);
    if (m_o.showSearch) {
        auto* frame = new FieldFrame(bar);
        frame->setObjectName(QStringLiteral("searchBox"));
        frame->setMinimumHeight(kAddButtonHeight);
        frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        auto* s = paddedRow(frame, {12, 0, 12, 0}, 8);
        s->addWidget(AppIcons::label(AppIcon::Search, KitPalette::grey, 18, frame));
        m_search = new QLineEdit(frame);
        m_search->setObjectName(QStringLiteral("searchField"));
        m_search->setFrame(false);
        m_search->setPlaceholderText(txt("60"));
        m_search->setAlignment(readingStart(this));
        m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; }")
                                    .arg(KitPalette::darkNavy.name()));
        QFont f = m_search->font();
        f.setPixelSize(14);
        m_search->setFont(f);
        frame->followFocusOf(m_search);
        s->addWidget(m_search, 1);
        auto onSearch = m_o.onSearch;
        // The whole text at every change, cleared text included.
        connect(m_search, &QLineEdit::textChanged, this, [this, onSearch](const QString& t) {
            if (m_table) m_table->setNoResultsText(txt(t.trimmed().isEmpty() ? "46" : "6002"));
            if (onSearch) onSearch(t);
        });
        h->addWidget(frame, 5);
    }
    if (m_o.showAddButton) {
        m_add = new KitButton(m_o.addButtonText, AppIcon::Plus, bar);
        m_add->setObjectName(QStringLiteral("addButton"));
        m_add->setFixedHeight(kAddButtonHeight);
        m_add->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_add->setMinimumWidth(120);
        QFont f = m_add->font();
        f.setPixelSize(14);
        f.setBold(true);
        m_add->setFont(f);
        auto onAdd = m_o.onAdd;
        connect(m_add, &QPushButton::clicked, this, [this, onAdd] {
            if (onAdd) QMetaObject::invokeMethod(this, onAdd, Qt::QueuedConnection);
        });
        h->addWidget(m_add, 2);
    }
    m_toolBar = bar;
    return bar;
}

void CustomTableViewScreen::setRows(QList<TableRow> rows) { m_table->setRows(std::move(rows)); }
