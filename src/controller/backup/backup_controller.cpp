/*
 * Drives the backup page: it asks for confirmation or a password, hands the work to the backup
 * services and reports the result in dialogs. Creating, importing and restoring go through
 * runWork(), which lets one of them run at a time and names it in m_busy. Dialogs, password
 * prompts and file pickers answer through callbacks, so a flow continues in nested lambdas and a
 * dismissed prompt ends it there. An import leads into the restore question, and a successful
 * restore ends by removing the session keys and closing the application.
 */
#include "controller/backup/backup_controller.h"

#include "core/class/dialog_presenter.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/shared/main_layout_actions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace {
// Without a presenter the message is dropped, and no caller waits for the dialog to be closed.
void message(DialogPresenter::Kind kind, const QString& title, const QString& text) {
    if (DialogPresenter* d = DialogPresenter::get()) d->show([&] { DialogPresenter::Request r_; r_.kind = kind; r_.title = title; r_.message = text; r_.confirmText = txt("1762"); return r_; }());
}
}  // namespace

BackupController::BackupController(QObject* parent) : Controller(parent) {
    // exit() asks the event loop to stop and then returns, so code after a call of m_quit still
    // runs.
    m_quit = [](int code) { QCoreApplication::exit(code); };
}

void BackupController::onInit() {
    m_databaseType = BackupManager::instance().getCurrentDatabaseType();
    setPasswordState();
    // Compression counts as on until the user has stored a choice.
    m_compression = prefs().getBool(QStringLiteral("backup_compression_enabled"), true);
    loadBackups();
    loadStatistics();
}

void BackupController::setPasswordState() {
    // This is a copy for display. createEnhancedBackup() asks the service itself, and setting,
    // changing or removing the password calls this again to refresh the copy.
    m_passwordProtected = BackupSecurityService::instance().isPasswordProtected();
}

void BackupController::loadBackups() {
    // Listeners are told twice: once with the loading flag set, before the list is read, and once
    // with the new list and the flag cleared.
    m_loading = true;
    Q_EMIT changed();
    m_backups = BackupManager::instance().getBackupsList();
    m_loading = false;
    Q_EMIT changed();
}

void BackupController::loadStatistics() {
    m_statistics = BackupManager::instance().getBackupStatistics();
    Q_EMIT changed();
}

void BackupController::reload() {
    loadBackups();
    loadStatistics();
}

void BackupController::showError(const QString& text, const QString& fallbackKey) {
    // The fallback key counts only when text is empty, so a caller that always has a text may pass
    // an empty key.
    message(DialogPresenter::Kind::Error, txt("105"), text.isEmpty() ? txt(fallbackKey) : text);
}

void BackupController::ask(PasswordMode mode, PasswordAnswer answer) {
    // With no prompt installed the answer is "no password given", the same as a dismissed prompt,
    // so the flow stops instead of going on without a password.
    if (m_askPassword)
        m_askPassword(mode, std::move(answer));
    else
        answer(std::nullopt);
}

void BackupController::sayStillBusy() const {
    // A click while the last backup or restore is still finishing is never
    // dropped without a word: the user is told what is running.
    const bool restoring = m_busy == QLatin1String("restore");
    message(DialogPresenter::Kind::Info,
            restoring ? translateDatabase("الاستعادة جارية", "A restore is running")
                      : translateDatabase("النسخ الاحتياطي جارٍ", "A backup is running"),
            restoring ? translateDatabase("لم تنتهِ الاستعادة الجارية بعد. انتظر حتى تنتهي ثم أعد المحاولة.",
                                          "The restore under way has not finished yet. Wait until it is done, then try again.")
                      : translateDatabase("لم تنتهِ النسخة الاحتياطية الجارية بعد. انتظر حتى تنتهي ثم أعد المحاولة.",
                                          "The backup under way has not finished yet. Wait until it is done, then try again."));
}

void BackupController::runWork(const QString& operation, const Work& work, std::function<void(BackupResult)> done) {
    if (isBusy()) {
        sayStillBusy();
        return;
    }
    // Set before the work starts, so a second request made before the result arrives is turned
    // away by the check above.
    m_busy = operation;
    Q_EMIT busyChanged();
    work({this, m_inline}, [this, done](const BackupResult& r) {
        // Cleared before done runs, because done may lead to the next operation: after an import
        // it goes on to the restore, which runWork() would otherwise refuse as busy.
        m_busy.clear();
        Q_EMIT busyChanged();
        done(r);
    });
}

void BackupController::createEnhancedBackup() {
    // runWork() tests this too, but only after the password prompt; testing here spares the user
    // from typing a password for a backup that would be refused.
    if (isBusy()) {
        sayStillBusy();
        return;
    }
    // Taken at the click, so switching compression while the prompt is open does not change this
    // backup.
    const bool compress = m_compression;
    // Shared by the path without a password and the path after the prompt. An empty password means
    // a backup without encryption: the encrypt argument below is simply whether the password has
    // any text.
    const auto start = [this, compress](const QString& password) {
        runWork(
            QStringLiteral("backup"),
            [compress, password](const BackupManager::Caller& caller, BackupManager::Done done) {
                BackupManager::instance().createBackupWithRetry(compress, !password.isEmpty(), password, caller,
                                                                std::move(done));
            },
            [this](const BackupResult& r) {
                if (r.isSuccess) {
                    message(DialogPresenter::Kind::Success, txt("24"), txt("1712"));
                    reload();
                } else {
                    showError(r.errorMessage, QStringLiteral("1706"));
                }
            });
    };
    if (!BackupSecurityService::instance().isPasswordProtected()) {
        start(QString());
        return;
    }
    ask(PasswordMode::Plain, [this, start](std::optional<QString> pw) {
        // Dismissing the prompt makes no backup at all; it does not fall back to an unencrypted
        // one.
        if (!pw) return;
        // A typo would make a backup nobody can open: the password must be
        // the one set.
        if (!BackupSecurityService::instance().verifyPassword(*pw)) {
            showError(txt("1784"), {});
            return;
        }
        start(*pw);
    });
}

void BackupController::restoreEnhancedBackup(const BackupInfo& backup) {
    // The summary only enriches the question. When none can be had, the restore is still offered
    // with the plain text.
    const std::optional<BackupSummary> summary = BackupManager::instance().getBackupSummary(backup.filePath);
    QString text = txt("1714");
    if (summary) {
        // Each arg() call fills the lowest place still open, so the calls must keep the order of
        // the places: label, row count, label, table count. The last call fills %5 to %8 together.
        text += QStringLiteral("\n\n%1: %2\n%3: %4\n%5: %6\n%7: %8")
                    .arg(txt("1793"))
                    .arg(summary->totalRows)
                    .arg(txt("1794"))
                    .arg(summary->tables.size())
                    .arg(txt("1737"), summary->fileSizeFormatted(), txt("1795"), summary->version);
        if (summary->encrypted) text += QStringLiteral("\n%1: %2").arg(txt("1796"), txt("16"));
        if (summary->compressed) text += QStringLiteral("\n%1: %2").arg(txt("1797"), txt("16"));
    }
    DialogPresenter* d = DialogPresenter::get();
    // Without a presenter nobody can confirm, so nothing is restored.
    if (!d) return;
    d->show([&] { DialogPresenter::Request r_; r_.kind = DialogPresenter::Kind::Confirm; r_.title = txt("1713"); r_.message = text; r_.confirmText = txt("1715"); r_.cancelText = txt("141"); r_.id = QStringLiteral("backup_restore_confirm"); return r_; }(),
            [this, backup](bool yes) {
                if (!yes) return;
                const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(backup.filePath);
                // One sign is enough. A name ending in ".enc" asks for the password even without
                // metadata, and a file with neither ending asks for it when its metadata says
                // encrypted.
                const bool encrypted = backup.fileName.endsWith(QLatin1String(".encrypted")) ||
                                       backup.fileName.endsWith(QLatin1String(".enc")) ||
                                       (meta && meta->value(QStringLiteral("encrypted")).toBool());
                if (!encrypted) {
                    runRestore(backup, QString());
                    return;
                }
                ask(PasswordMode::Restore, [this, backup](std::optional<QString> pw) {
                    if (pw) runRestore(backup, *pw);
                });
            });
}

void BackupController::runRestore(const BackupInfo& backup, const QString& password) {
    // The work captures copies of the path and the password, not this controller, so it touches
    // none of the page's state while it runs.
    const QString path = backup.filePath;
    runWork(
        QStringLiteral("restore"),
        [path, password](const BackupManager::Caller& caller, BackupManager::Done done) {
            BackupManager::instance().restoreWithRollback(path, password, caller, std::move(done));
        },
        [this](const BackupResult& r) {
            // The list is not reloaded after a success, because the application is about to close.
            if (r.isSuccess)
                showRestartDialog();
            else
                showError(r.errorMessage, QStringLiteral("1718"));
        });
}

void BackupController::showRestartDialog() {
    // An empty path means there is no safety copy to name, and the note is left out of the dialog.
    const QString safety = BackupManager::safetyCopyPath();
    const QString safetyNote =
        safety.isEmpty() ? QString()
                         : translateDatabase("\nنسخة من البيانات كما كانت قبل الاستعادة محفوظة في:\n",
                                             "\nA copy of the data as it was before the restore is kept at:\n") +
                               ltrIsolate(QDir::toNativeSeparators(safety));
    DialogPresenter* d = DialogPresenter::get();
    // The answer is ignored: closing is the only way on from here, so the dialog's button and the
    // direct call below do the same thing.
    const auto quit = [this](bool) {
        // The restored file may hold other users: the next start signs in.
        const QStringList keys = MainLayoutActions::signOutKeys(m_sessionKeys ? m_sessionKeys() : QStringList());
        for (const QString& k : keys) prefs().remove(k);
        // Written out before the quit, so the removed session keys are not left to the shutdown
        // and cannot sign the old user in at the next start.
        prefs().sync();
        if (m_quit) m_quit(0);
    };
    // With no dialog to show, the application closes at once rather than go on with data loaded
    // before the restore.
    if (!d) {
        quit(true);
        return;
    }
    d->show([&] { DialogPresenter::Request r_; r_.kind = DialogPresenter::Kind::Success; r_.title = QStringLiteral("✅ ") + translateDatabase("تمت الاستعادة بنجاح", "Restored Successfully"); r_.message = translateDatabase(
                 "تمت استعادة النسخة الاحتياطية بنجاح.\nيجب إعادة تشغيل التطبيق لتحميل البيانات المستعادة.",
                 "Backup restored successfully.\nThe app must be restarted to load the restored data.") + safetyNote; r_.confirmText = QStringLiteral("⏻ ") + translateDatabase("إغلاق التطبيق", "Close App"); r_.id = QStringLiteral("backup_restart"); r_.answerRequired = true; return r_; }(),
            quit);
}

void BackupController::deleteBackup(const BackupInfo& backup) {
    DialogPresenter* d = DialogPresenter::get();
    if (!d) return;
    d->show([&] { DialogPresenter::Request r_; r_.kind = DialogPresenter::Kind::Confirm; r_.title = txt("1719"); r_.message = txt("1720").replace(QStringLiteral("{fileName}"), backup.fileName); r_.confirmText = txt("1721"); r_.cancelText = txt("141"); r_.id = QStringLiteral("backup_delete_confirm"); r_.destructive = true; return r_; }(),
            [this, backup](bool yes) {
                if (!yes) return;
                if (BackupManager::instance().deleteBackup(backup.filePath))
                    message(DialogPresenter::Kind::Success, txt("1722"), txt("1723"));
                else
                    showError(txt("1724"), {});
                // Reloaded after a failure too, so the list shows what is really there, for
                // example when the file had already gone.
                reload();
            });
}

void BackupController::exportBackup(const BackupInfo& backup) {
    // The list can be older than the folder. A file removed since the last load is reported before
    // the user is asked for a target.
    if (!QFileInfo::exists(backup.filePath)) {
        showError(translateDatabase("الملف غير موجود", "File not found"), QStringLiteral("1727"));
        return;
    }
    if (!m_pickSave) return;
    m_pickSave(backup.fileName, [this, backup](const QString& target) {
        if (target.isEmpty()) return;
        // QFile::copy() does not overwrite, so a file already at the target must go first or the
        // copy would fail.
        QFile::remove(target);
        if (QFile::copy(backup.filePath, target))
            message(DialogPresenter::Kind::Success, txt("1725"), txt("1726").replace(QStringLiteral("{path}"), ltrIsolate(target)));
        else
            showError(translateDatabase("خطأ في التصدير: ", "Export error: ") + ltrIsolate(target), QStringLiteral("1727"));
    });
}

void BackupController::importBackup() {
    if (!m_pickOpen) return;
    m_pickOpen(QString(), [this](const QString& source) {
        if (source.isEmpty()) return;
        // Checked as the restore checks it before it joins the list: a file
        // the restore would refuse is never offered.
        runWork(
            QStringLiteral("import"),
            [source](const BackupManager::Caller& caller, BackupManager::Done done) {
                BackupManager::instance().importBackup(source, caller, std::move(done));
            },
            [this](const BackupResult& r) {
                if (!r.isSuccess) {
                    showError(r.errorMessage, QStringLiteral("1731"));
                    return;
                }
                // On success the result's data is the path of the imported backup; from here on
                // that path is used, not the picked source.
                const QString target = r.data.toString();
                // Must come before the search below, which looks for the new file in the refreshed
                // list.
                reload();
                BackupInfo info;
                for (const BackupInfo& b : m_backups)
                    if (b.filePath == QFileInfo(target).absoluteFilePath()) info = b;
                // When the list does not hold the file, an entry is built from its path. The
                // restore reads only the file name and the path, so the empty remaining fields do
                // no harm.
                if (info.filePath.isEmpty()) info = {QFileInfo(target).fileName(), target, QFileInfo(target).size(), {}, {}};
                // This opens the usual restore question, so the current data stays as it is until
                // the user agrees.
                restoreEnhancedBackup(info);
            });
    });
}

void BackupController::openBackupsFolder() {
    // Read afresh instead of from m_backups. The folder is derived from the first backup's path,
    // which is why an empty list has nothing to open.
    const QList<BackupInfo> list = BackupManager::instance().getBackupsList();
    if (list.isEmpty()) {
        message(DialogPresenter::Kind::Warning, translateDatabase("تنبيه", "Warning"),
                translateDatabase("لا توجد نسخ احتياطية بعد", "No backups yet"));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(list.first().filePath).absolutePath())))
        showError(translateDatabase("فشل فتح المجلد: ", "Failed to open folder: ") + QFileInfo(list.first().filePath).absolutePath(),
                  QStringLiteral("1734"));
}

void BackupController::setupPassword() {
    // The secret store may be the desktop's keychain, which answers on this
    // thread only: the key is derived here.
    ask(PasswordMode::Setup, [this](std::optional<QString> pw) {
        if (!pw) return;
        const bool ok = BackupSecurityService::instance().savePasswordHash(*pw);
        // Asked of the service again whether or not the save worked, so the page shows the actual
        // state and not the expected one.
        setPasswordState();
        Q_EMIT changed();
        if (ok)
            message(DialogPresenter::Kind::Success, txt("24"), txt("1780"));
        else
            showError({}, QStringLiteral("1706"));
    });
}

void BackupController::changePassword() {
    ask(PasswordMode::Current, [this](std::optional<QString> current) {
        if (!current) return;
        // Checked before the new password is asked for, so a mistake is reported at once. The
        // verified text travels on as cur, because the change needs both passwords.
        if (!BackupSecurityService::instance().verifyPassword(*current)) {
            showError(txt("1782"), {});
            return;
        }
        ask(PasswordMode::New, [this, cur = *current](std::optional<QString> next) {
            // Dismissing this second prompt leaves the current password in force.
            if (!next) return;
            const bool ok = BackupSecurityService::instance().changePassword(cur, *next);
            setPasswordState();
            Q_EMIT changed();
            if (ok)
                message(DialogPresenter::Kind::Success, txt("24"), txt("1781"));
            else
                showError(txt("1782"), {});
        });
    });
}

void BackupController::removePassword() {
    ask(PasswordMode::Plain, [this](std::optional<QString> pw) {
        if (!pw) return;
        // Removal needs the password that is set; a wrong or dismissed answer changes nothing.
        if (!BackupSecurityService::instance().verifyPassword(*pw)) {
            showError(txt("1784"), {});
            return;
        }
        // Once the service reports no protection, createEnhancedBackup() stops asking for a
        // password and makes its backups without encryption.
        BackupSecurityService::instance().removePasswordProtection();
        setPasswordState();
        Q_EMIT changed();
        message(DialogPresenter::Kind::Success, txt("24"), txt("1783"));
    });
}

void BackupController::setCompression(bool on) {
    prefs().setBool(QStringLiteral("backup_compression_enabled"), on);
    // The member follows the stored choice at once, so the next backup uses it without reading
    // preferences again.
    m_compression = on;
    Q_EMIT changed();
}

void BackupController::applySmartRetention() {
    DialogPresenter* d = DialogPresenter::get();
    if (!d) return;
    d->show([&] { DialogPresenter::Request r_; r_.kind = DialogPresenter::Kind::Confirm; r_.title = txt("1786"); r_.message = txt("1799"); r_.confirmText = txt("14"); r_.cancelText = txt("141"); r_.id = QStringLiteral("backup_smart_confirm"); return r_; }(),
            [this](bool yes) {
                if (!yes) return;
                // There is no matching reset here: reload() below calls loadBackups(), which
                // clears the flag after the policy has run.
                m_loading = true;
                Q_EMIT changed();
                BackupManager::instance().applySmartRetentionPolicy();
                reload();
                message(DialogPresenter::Kind::Success, txt("24"), txt("1787"));
            });
}

// Builds the sections in a fixed order: file facts, metadata, contents, path. The middle two
// appear only when they can be read, so a backup with neither still gives two sections.
QList<BackupDetailSection> BackupController::backupDetails(const BackupInfo& backup) const {
    QList<BackupDetailSection> out;
    out.append({{},
                {{txt("1736"), backup.fileName},
                 {txt("1737"), backup.formattedSize()},
                 {txt("1738"), backup.formattedDate()},
                 {txt("1739"), backup.type == DatabaseType::sqlite ? txt("1740") : txt("1741")}}});
    if (const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(backup.filePath)) {
        // A key missing from the metadata reads as false and shows the same word as a stored "no".
        const auto yesNo = [&](const char* key) { return meta->value(QLatin1String(key)).toBool() ? txt("16") : txt("17"); };
        const QString version = meta->value(QStringLiteral("version")).toString();
        BackupDetailSection extra{txt("516"),
                                  {{txt("1796"), yesNo("encrypted")},
                                   {txt("1797"), yesNo("compressed")},
                                   {txt("1803"), version.isEmpty() ? txt("457") : version}}};
        const QString hash = meta->value(QStringLiteral("hash")).toString();
        // A long hash is cut for display: 64 characters show as the first 16 and "...", while 16
        // or fewer show in full. Without a hash there is no row.
        if (!hash.isEmpty())
            extra.rows.append({QStringLiteral("🔒 Hash"), hash.size() > 16 ? hash.left(16) + QStringLiteral("...") : hash});
        out.append(extra);
    }
    if (const std::optional<BackupSummary> s = BackupManager::instance().getBackupSummary(backup.filePath)) {
        BackupDetailSection content{txt("1804"),
                                    {{txt("1793"), QString::number(s->totalRows)},
                                     {txt("1794"), QString::number(s->tables.size())}}};
        // Names at most five tables: seven give five names and "...", five give all of them
        // without dots. The row above still holds the full count.
        if (!s->tables.isEmpty())
            content.rows.append({txt("1805"), s->tables.mid(0, 5).join(QStringLiteral(", ")) +
                                                  (s->tables.size() > 5 ? QStringLiteral("...") : QString())});
        out.append(content);
    }
    out.append({{}, {{txt("1742"), backup.filePath, true}}});
    return out;
}

void BackupController::showBackupDetails(const BackupInfo& backup) {
    const QList<BackupDetailSection> details = backupDetails(backup);
    // An installed details view gets the sections as they are. Otherwise they are flattened below
    // into a plain dialog, one "label: value" line for each row, with a heading line only where
    // the section has one.
    if (m_openDetails) {
        m_openDetails(backup, details);
        return;
    }
    QStringList lines;
    for (const BackupDetailSection& section : details) {
        if (!section.heading.isEmpty()) lines << section.heading;
        for (const BackupDetailRow& row : section.rows) lines << row.label + QStringLiteral(": ") + row.value;
    }
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Info;
    r.title = txt("1735");
    r.message = lines.join(QLatin1Char('\n'));
    r.confirmText = txt("1762");
    r.id = QStringLiteral("backup_details");
    if (DialogPresenter* d = DialogPresenter::get()) d->show(r);
}
