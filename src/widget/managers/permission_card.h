#pragma once

#include <QHash>
#include <QWidget>

class ManagersFormController;
class ToggleSwitch;
class QLabel;

// The permission card of the user forms: a section per area with one switch
// per flag, then the active-account switch. The online card begins with the
// branches section (can_view_all_branches).
class PermissionCard : public QWidget {
    Q_OBJECT
public:
    enum class Screen { LocalForm, OnlineAdd, OnlineEdit };
    PermissionCard(ManagersFormController* controller, Screen screen, QWidget* parent = nullptr);

    // The switch of a flag, or of "is_active".
    ToggleSwitch* switchOf(const QString& key) const { return m_switches.value(key); }
    void refresh();

private:
    void addSection(const QString& title, int iconIndex);
    void addTile(const QString& key, const QString& label, const QString& description, int iconIndex);

    ManagersFormController* m_c;
    QHash<QString, ToggleSwitch*> m_switches;
    QHash<QString, QList<QLabel*>> m_labels;
};
