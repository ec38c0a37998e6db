/*
 * Builds one text entry per error, with remembered typed texts replaced, and stores it twice:
 * appended to the log file and added to a capped list in the preferences. The two stores are
 * independent, so a file that cannot be opened does not keep the entry out of the list. The typed
 * texts are shared between threads and are reached only under their lock.
 */
#include "core/services/error_log_service.h"

#include "core/functions/app_clock.h"

#include "core/services/app_paths.h"
#include "core/services/my_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {
const QString kEntriesKey = QStringLiteral("error_log_entries");
// Empty means not worked out yet; filePath() fills it on demand.
QString g_path;

// Errors are logged from the worker threads too.
QMutex& typedLock() {
    static QMutex lock;
    return lock;
}

// Oldest first. Callers must hold typedLock() for as long as they use the reference.
QStringList& typedTexts() {
    static QStringList texts;
    return texts;
}

QString withoutTyped(QString text) {
    // The longest first, so that a text holding a shorter one goes whole.
    QStringList longestFirst;
    {
        // Held for the copy only; sorting and replacing work on the copy and do not block other
        // threads.
        const QMutexLocker locked(&typedLock());
        longestFirst = typedTexts();
    }
    // With "12" and "12345" remembered, replacing "12" first would turn "12345" into "<typed>345"
    // and leave part of it readable.
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& typed : std::as_const(longestFirst))
        text.replace(typed, ErrorLogService::kTypedPlaceholder);
    return text;
}
}  // namespace

void ErrorLogService::keepOutTyped(const QString& typed) {
    // Blank input is dropped, because an empty search text would match at every position of a
    // message.
    const QString t = typed.trimmed();
    if (t.isEmpty()) return;
    const QMutexLocker locked(&typedLock());
    QStringList& texts = typedTexts();
    // Removing before appending moves a repeated text to the newest end, so it takes one place and
    // the trimming below drops the one least recently typed.
    texts.removeAll(t);
    texts.append(t);
    while (texts.size() > kMaxTyped) texts.removeFirst();
}

void ErrorLogService::letInTyped(const QString& typed) {
    const QMutexLocker locked(&typedLock());
    // Trimmed as in keepOutTyped(), or the text would not be found.
    typedTexts().removeAll(typed.trimmed());
}

QString ErrorLogService::filePath() {
    if (g_path.isEmpty()) {
        const QString dir = AppPaths::navoDbDir();
        // A folder that is not found is not remembered, so the next call tries again.
        if (!dir.isEmpty()) g_path = QDir(dir).filePath(QStringLiteral("navo_error.log"));
    }
    return g_path;
}

void ErrorLogService::resetPath() { g_path.clear(); }

QString ErrorLogService::formatEntry(const QDateTime& at, const QString& source, const QString& message,
                                     const QString& stackTrace) {
    QString e = QString(35, QChar(0x2501)) + QLatin1Char('\n');
    e += QLatin1Char('[') + at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(']');
    if (!source.isEmpty()) e += QStringLiteral("  (") + source + QLatin1Char(')');
    e += QLatin1Char('\n');
    e += QStringLiteral("ERROR: ") + message + QLatin1Char('\n');
    const QString stack = stackTrace.trimmed();
    if (!stack.isEmpty()) e += QStringLiteral("STACK:\n") + stack + QLatin1Char('\n');
    return e;
}

void ErrorLogService::logError(const QString& source, const QString& message, const QString& stackTrace) {
    // Only the message and the stack are filtered; the source is written as the caller gave it.
    const QString entry = formatEntry(AppClock::now(), source, withoutTyped(message), withoutTyped(stackTrace));

    const QString path = filePath();
    if (!path.isEmpty()) {
        QFileInfo info(path);
        // Measured before writing, so the file may pass the limit by its last entry.
        if (info.exists() && info.size() > kMaxFileBytes) {
            const QString rotated = path + QStringLiteral(".old.log");
            // QFile::rename() does not overwrite, so the previous rotated file has to go first. If
            // either step fails, the entry is still appended to the current file.
            if (!QFile::exists(rotated) || QFile::remove(rotated)) {
                if (QFile::rename(path, rotated)) resetPath();
            }
        }
        // Owner-only, also when an older version left it open to all.
        AppPaths::prepareOwnerOnlyFile(filePath());
        QFile f(filePath());
        if (f.open(QIODevice::Append | QIODevice::Text)) {
            f.write(entry.toUtf8());
            f.flush();
        }
    }

    if (MyServices* s = MyServices::instance()) {
        Preferences& p = s->sharedPreferences();
        QStringList list = p.getStringList(kEntriesKey);
        list.append(entry);
        // The list is stored oldest first: with 101 entries, mid(1) drops the oldest.
        if (list.size() > kMaxEntries) list = list.mid(list.size() - kMaxEntries);
        p.setStringList(kEntriesKey, list);
    }
}

QStringList ErrorLogService::getEntries() {
    MyServices* s = MyServices::instance();
    if (!s) return {};
    QStringList list = s->sharedPreferences().getStringList(kEntriesKey);
    std::reverse(list.begin(), list.end());
    return list;
}

void ErrorLogService::clear() {
    if (MyServices* s = MyServices::instance()) s->sharedPreferences().remove(kEntriesKey);
    const QString path = filePath();
    if (!path.isEmpty() && QFile::exists(path)) {
        // Emptied in place, not deleted; the rotated file is left as it is.
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
    }
}
