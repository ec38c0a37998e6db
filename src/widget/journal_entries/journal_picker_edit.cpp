/*
 * A line edit paired with a list of matching records that it positions and drives by itself.
 * Typing, Down, or focus on an empty field runs showOptions, which fetches the records, keeps the
 * matches in m_offered beside their labels, then places and shows the list. A click, or Enter
 * passed through steer, ends in choose, which fills the field and emits chosen. m_offered and the
 * labels share their order, so a list row is also an index into m_offered.
 */
#include "widget/journal_entries/journal_picker_edit.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include "core/constant/kit_palette.h"

JournalPickerEdit::JournalPickerEdit(Records records, QWidget* parent)
    : QLineEdit(parent), m_records(std::move(records)) {
    setObjectName(QStringLiteral("journalPickerEdit"));
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_labels = new QStringListModel(this);
    // Created without a parent; placeList later makes it a child of the window.
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("journalPickerOptions"));
    m_list->setModel(m_labels);
    // Focus moving to the list would trigger focusOutEvent and hide it before a click could choose
    // a row.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView#journalPickerOptions { background: white; border: 1px solid ") + KitPalette::css(KitPalette::greyBlue) + QStringLiteral("; "
                                         "border-radius: 6px; } QListView::item { padding: 5px 8px; }"
                                         "QListView::item:selected, QListView::item:hover { background: ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; color: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; }"));
    m_list->hide();
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { choose(index.row()); });
    connect(this, &QLineEdit::textEdited, this, [this] { showOptions(); });
}

// The list is not a child of this field and would outlive it. If the window deleted it first, the
// QPointer is null and delete does nothing.
JournalPickerEdit::~JournalPickerEdit() { delete m_list; }

QAbstractItemView* JournalPickerEdit::popup() const { return m_list; }

bool JournalPickerEdit::isPopupShown() const { return m_list && m_list->isVisible(); }

QStringList JournalPickerEdit::shownLabels() const { return m_labels->stringList(); }

void JournalPickerEdit::showOptions() {
    const QList<PickerRecord> all = m_records ? m_records() : QList<PickerRecord>{};
    m_offered.clear();
    QStringList labels;
    for (int i : JournalPickerOptions::matches(all, text())) {
        m_offered.append(all[i]);
        labels.append(JournalPickerOptions::label(all[i]));
    }
    // Resetting the strings clears the highlight, so after each keystroke steer starts again from
    // no row.
    m_labels->setStringList(labels);
    if (labels.isEmpty()) return hideOptions();
    placeList();
    m_list->show();
    m_list->raise();
}

void JournalPickerEdit::hideOptions() {
    if (m_list) m_list->hide();
}

void JournalPickerEdit::placeList() {
    // Over the page, so that the table's edges cut nothing off.
    QWidget* host = window();
    // setParent also hides a widget, which is why showOptions calls show after placing.
    if (m_list->parentWidget() != host) {
        m_list->setParent(host);
        m_list->setLayoutDirection(layoutDirection());
    }
    const int rows = std::max(1, m_labels->rowCount());
    const int rowHeight = std::max(24, m_list->sizeHintForRow(0));
    // Three rows of 24 with a 1-pixel frame need 3 * 24 + 2 + 4 = 78; twelve would need 294 and
    // are cut to 240.
    const int height = std::min(kPopupHeight, rows * rowHeight + 2 * m_list->frameWidth() + 4);
    const int width = std::min(kPopupWidth, std::max(this->width(), 200));
    QPoint at = mapTo(host, QPoint(0, this->height()));
    // Right to left, the list's right edge meets the field's: a field ending at x 500 and a width
    // of 320 start it at 180.
    if (isRightToLeft()) at.rx() = mapTo(host, QPoint(this->width(), 0)).x() - width;
    // Above the field when the page has no room below it.
    if (at.y() + height > host->height() && mapTo(host, QPoint(0, 0)).y() - height >= 0)
        at.setY(mapTo(host, QPoint(0, 0)).y() - height);
    // The inner max keeps clamp's upper bound from going below 0 when the host is narrower than
    // the list.
    at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - width)));
    m_list->setGeometry(QRect(at, QSize(width, height)));
}

void JournalPickerEdit::choose(int n) {
    if (n < 0 || n >= m_offered.size()) return;
    const PickerRecord r = m_offered[n];
    hideOptions();
    // setText does not raise textEdited, so the list stays closed.
    setText(JournalPickerOptions::label(r));
    if (r.id) Q_EMIT chosen(*r.id);
}

bool JournalPickerEdit::steer(QKeyEvent* e) {
    const int key = e->key();
    if (!isPopupShown()) {
        if (key != Qt::Key_Down) return false;
        showOptions();
        return true;
    }
    const int count = m_labels->rowCount();
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // From no highlight, row -1, Down gives 0 and Up gives max(0, -2) = 0; the ends do not
        // wrap.
        const int next = key == Qt::Key_Down ? std::min(count - 1, row + 1) : std::max(0, row - 1);
        m_list->setCurrentIndex(m_labels->index(next, 0));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with nothing highlighted takes the only option, or the first.
        choose(row >= 0 ? row : 0);
        return true;
    case Qt::Key_Escape:
        hideOptions();
        return true;
    default:
        return false;
    }
}

void JournalPickerEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A field that already holds a label does not open its list on focus; Down or typing does.
    if (text().isEmpty()) showOptions();
}

void JournalPickerEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    hideOptions();
}

void JournalPickerEdit::keyPressEvent(QKeyEvent* e) {
    if (steer(e)) return e->accept();
    QLineEdit::keyPressEvent(e);
}

void JournalPickerEdit::hideEvent(QHideEvent* e) {
    QLineEdit::hideEvent(e);
    // The list is no child of the field, so it would not be hidden with it.
    hideOptions();
}
