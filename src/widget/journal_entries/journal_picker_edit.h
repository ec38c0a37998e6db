#pragma once

#include "widget/journal_entries/journal_picker_options.h"

#include <QLineEdit>

#include <functional>

class QCompleter;
class QStringListModel;

// A type-ahead field over accounts or cost centers: typing narrows a pop-up
// list of labels; choosing one puts its label in the field and reports its
// id. Editing the text without choosing changes no choice.
class JournalPickerEdit : public QLineEdit {
    Q_OBJECT
public:
    using Records = std::function<QList<PickerRecord>()>;
    explicit JournalPickerEdit(Records records, QWidget* parent = nullptr);

    QCompleter* options() const { return m_completer; }
    // The labels on offer now, in order.
    QStringList shownLabels() const;
    // Offers the records matching the text as it is.
    void showOptions();
    // Chooses the n-th shown option, as a tap on it does.
    void choose(int n);

    static constexpr int kPopupWidth = 320;
    static constexpr int kPopupHeight = 240;

Q_SIGNALS:
    void chosen(qint64 id);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    Records m_records;
    QList<PickerRecord> m_offered;
    QCompleter* m_completer;
    QStringListModel* m_labels;
};
