#pragma once

#include "widget/journal_entries/journal_picker_options.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QListView;
class QStringListModel;

// A type-ahead field over accounts or cost centers: typing narrows a list of
// labels shown under the field; choosing one puts its label in the field and
// reports its id. Editing the text without choosing changes no choice.
//
// The list is a plain child of the page, never a pop-up window, and never
// takes the focus: inside the zoom frame's scene a pop-up becomes an item of
// its own that takes the focus from the field, which closes the table's
// editor and, with it, the list. The field keeps the focus and steers the
// list with Up, Down, Enter and Escape (`steer`).
class JournalPickerEdit : public QLineEdit {
    Q_OBJECT
public:
    using Records = std::function<QList<PickerRecord>()>;
    explicit JournalPickerEdit(Records records, QWidget* parent = nullptr);
    ~JournalPickerEdit() override;

    // The list of options under the field.
    QAbstractItemView* popup() const;
    bool isPopupShown() const;
    // The labels on offer now, in order.
    QStringList shownLabels() const;
    // Offers the records matching the text as it is.
    void showOptions();
    void hideOptions();
    // Chooses the n-th shown option, as a tap on it does.
    void choose(int n);
    // Handles a key meant for the open list (Up, Down, Enter, Escape); false
    // when the key is not the list's.
    bool steer(QKeyEvent* e);

    static constexpr int kPopupWidth = 320;
    static constexpr int kPopupHeight = 240;

Q_SIGNALS:
    void chosen(qint64 id);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void placeList();

    Records m_records;
    QList<PickerRecord> m_offered;
    QPointer<QListView> m_list;
    QStringListModel* m_labels;
};
