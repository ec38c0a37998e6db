#pragma once

#include <QFrame>
#include <QString>

class QAbstractButton;
class QLabel;

// The switch that a document screen puts near its save button: turns the
// automatic journal entry of one kind of document on or off by writing the
// kind's preference key at once (a key never written counts as on). Hidden,
// taking no space, while the master switch "journal_auto_enabled" is off;
// the toggle never changes the master switch.
class JournalAutoToggle : public QFrame {
    Q_OBJECT
public:
    explicit JournalAutoToggle(const QString& preferenceKey, QWidget* parent = nullptr);

    QString preferenceKey() const { return m_key; }
    // The kind's preference, on when missing.
    bool _typeOn() const;
    // Re-reads the preferences (the master switch included) and redraws.
    void refresh();

    // The parts, for tests and for screens that style around them.
    QAbstractButton* switchButton() const { return m_switch; }
    QLabel* pausedNote() const { return m_note; }

signals:
    void toggled(bool on);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onSwitched(bool on);
    void restyle(bool on);

    QString m_key;
    QAbstractButton* m_switch = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_icon = nullptr;
};
