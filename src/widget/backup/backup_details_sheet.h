#pragma once

#include "controller/backup/backup_controller.h"
#include "widget/items/item_panel_dialog.h"

#include <functional>

class QPushButton;

// A backup's details as a sheet rising from the window's bottom edge: each
// row a small grey label over its value, the sections apart, and the
// backup's Restore and Export, each of which closes the sheet first. A tap
// beside it closes it.
class BackupDetailsSheet : public ItemPanelDialog {
    Q_OBJECT
public:
    BackupDetailsSheet(const BackupInfo& backup, const QList<BackupDetailSection>& details,
                       std::function<void()> restore, std::function<void()> exportIt);

    QPushButton* restoreButton() const { return m_restore; }
    QPushButton* exportButton() const { return m_export; }

    // Opens one over the window `from` belongs to.
    static BackupDetailsSheet* showOver(QWidget* from, const BackupInfo& backup,
                                        const QList<BackupDetailSection>& details, std::function<void()> restore,
                                        std::function<void()> exportIt);

private:
    QPushButton* m_restore = nullptr;
    QPushButton* m_export = nullptr;
};
