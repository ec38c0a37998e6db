#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Appends errors to "<NavoDB>/navo_error.log" and to the preference list
// "error_log_entries" (the last 100). Logging never fails for its callers.
class ErrorLogService {
public:
    static constexpr qint64 kMaxFileBytes = 5242880;
    static constexpr int kMaxEntries = 100;

    static void logError(const QString& source, const QString& message,
                         const QString& stackTrace = QString());
    // Newest first.
    static QStringList getEntries();
    static void clear();
    // Empty when the folder cannot be worked out.
    static QString filePath();

    static QString formatEntry(const QDateTime& at, const QString& source, const QString& message,
                               const QString& stackTrace);
    // Forgets the cached path (tests switch LOCALAPPDATA between cases).
    static void resetPath();

    // What a user typed or scanned into a field that looks something up (an
    // invoice number, a barcode, a search): a password typed into the wrong
    // field must not reach the file or the preferences' copy. Every entry
    // written afterwards carries kTypedPlaceholder where the text stood.
    // Kept in memory only, the last kMaxTyped of them.
    static void keepOutTyped(const QString& typed);
    // A typed text that proved to be no secret (the number of an invoice a
    // search found): entries written afterwards keep it as it stands.
    static void letInTyped(const QString& typed);
    static constexpr int kMaxTyped = 20;
    static inline const QString kTypedPlaceholder = QStringLiteral("<typed>");
};
