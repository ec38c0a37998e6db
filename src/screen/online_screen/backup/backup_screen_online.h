#pragma once

#include <QColor>
#include <QPointer>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <optional>

class CustomDataTable;
class QDialog;
class QLabel;
class QStackedWidget;

// "/onlineBackup": the backups kept on the company's server, with create,
// restore, download and delete. The page keeps its state itself; every
// answer acts only while the page is still open.
class BackupScreenOnline : public QWidget {
    Q_OBJECT
public:
    explicit BackupScreenOnline(QWidget* parent = nullptr);
    ~BackupScreenOnline() override;

    bool isLoading() const { return m_loading; }
    const QVariantList& backups() const { return m_backups; }
    int backupCount() const { return m_count; }
    qint64 totalSize() const { return m_totalSize; }

    struct KindInfo {
        QString label;
        QColor color;
        QString icon;
    };
    static QString _fmtSize(const QVariant& bytes);
    static QString _fmtDate(const QVariant& createdAt);
    static KindInfo _kindInfo(const QString& kind);

    using SavePicker = std::function<void(const QString& suggested, std::function<void(QString)> chosen)>;
    // Tests: the save dialog's answer, and the end of the process.
    static void setSavePickerForTesting(SavePicker picker);
    static void setQuitForTesting(std::function<void(int)> quit);

private:
    void _load();
    void _createNow();
    void _restore(const QVariantMap& backup);
    void _delete(const QVariantMap& backup);
    void _download(const QVariantMap& backup);
    void _askPassword(std::function<void(std::optional<QString>)> answer);
    static QString _getUserName();
    void _showError(const QString& message);
    void _showRestartDialog(const QVariantMap& reply);
    QWidget* _buildCloudCard();
    QWidget* _buildEmptyState();
    void refresh();
    // Password, then user name, then the request; false when it stopped.
    void withCredentials(std::function<void(const QString& password, const QString& user)> go);
    void showBusy();
    void closeBusy();
    void saveDownload(const QVariantMap& backup, const QByteArray& bytes);

    bool m_loading = true;
    QVariantList m_backups;
    int m_count = 0;
    qint64 m_totalSize = 0;

    QStackedWidget* m_stack = nullptr;
    QStackedWidget* m_listStack = nullptr;
    CustomDataTable* m_table = nullptr;
    QLabel* m_cloudCount = nullptr;
    QLabel* m_cloudSize = nullptr;
    QLabel* m_badge = nullptr;
    QPointer<QDialog> m_busy;
};
