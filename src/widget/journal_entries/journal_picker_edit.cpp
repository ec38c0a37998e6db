#include "widget/journal_entries/journal_picker_edit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>

#include <algorithm>

JournalPickerEdit::JournalPickerEdit(Records records, QWidget* parent)
    : QLineEdit(parent), m_records(std::move(records)) {
    setObjectName(QStringLiteral("journalPickerEdit"));
    setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_labels = new QStringListModel(this);
    m_completer = new QCompleter(m_labels, this);
    // The list is ours (code or either name, any case): the completer only shows it.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(8);
    m_completer->setWidget(this);
    m_completer->popup()->setMaximumHeight(kPopupHeight);
    m_completer->popup()->setTextElideMode(Qt::ElideRight);
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { choose(index.row()); });
    connect(this, &QLineEdit::textEdited, this, [this] { showOptions(); });
}

QStringList JournalPickerEdit::shownLabels() const { return m_labels->stringList(); }

void JournalPickerEdit::showOptions() {
    const QList<PickerRecord> all = m_records ? m_records() : QList<PickerRecord>{};
    m_offered.clear();
    QStringList labels;
    for (int i : JournalPickerOptions::matches(all, text())) {
        m_offered.append(all[i]);
        labels.append(JournalPickerOptions::label(all[i]));
    }
    m_labels->setStringList(labels);
    QRect place = rect();
    place.setWidth(std::min(kPopupWidth, std::max(place.width(), 200)));
    m_completer->complete(place);
}

void JournalPickerEdit::choose(int n) {
    if (n < 0 || n >= m_offered.size()) return;
    const PickerRecord r = m_offered[n];
    m_completer->popup()->hide();
    setText(JournalPickerOptions::label(r));
    if (r.id) Q_EMIT chosen(*r.id);
}

void JournalPickerEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (text().isEmpty()) showOptions();
}
