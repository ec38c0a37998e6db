#pragma once

#include "core/services/data_migration/migration_types.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class DataMigrationService;
class MigrationRun;
class MainLayout;
class QFrame;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QVBoxLayout;

// The data transfer page: copies the company's data from this PC to the
// server or from the server to this PC. Pushed as a page of its own from
// the General settings panel, for administrators only.
class MigrationScreen : public QWidget {
    Q_OBJECT
public:
    explicit MigrationScreen(QWidget* parent = nullptr);
    ~MigrationScreen() override;

    DataMigrationService* service() const { return m_service; }
    bool isRunning() const { return m_running; }
    bool isDone() const { return m_done; }

    // Opens the page on top of the current one (the settings tile).
    static void open();

private:
    QString _apiUrl() const;
    void _startUpload();
    void _startDownload();
    void _confirm(bool isUpload, std::function<void(bool)> answer);
    void _beginOperation(const QString& operation);
    void _onProgress(const MigrationProgress& event);
    void _onDone();
    void _onError(const QString& error);
    void _reset();
    void _showError(const QString& title, const QString& message);
    void start(bool isUpload);
    void refresh();
    QWidget* buildStartView();
    QWidget* buildProgressView();
    QWidget* buildSummaryView();
    void fillSummary();

    DataMigrationService* m_service = nullptr;
    QPointer<MigrationRun> m_subscription;
    bool m_running = false;
    bool m_done = false;
    QString m_currentTable;
    int m_currentIndex = 0;
    int m_tableCount = 63;
    qint64 m_rowsSoFar = 0;
    QString m_operation;
    QString m_error;

    MainLayout* m_frame = nullptr;
    QStackedWidget* m_views = nullptr;
    QLabel* m_progressTitle = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_processing = nullptr;
    QLabel* m_tableOf = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_rows = nullptr;
    QFrame* m_summary = nullptr;
    QVBoxLayout* m_summaryLayout = nullptr;
};
