#pragma once

#include "core/services/email/email_attachment.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The state of the message a list page composes to one customer or
// supplier: subject, message and the picked files, and the steps of the
// send. The compose dialog draws it; the e-mail services send it.
class PartyEmailComposer : public QObject {
    Q_OBJECT
public:
    struct PickedFile {
        QString name;
        QByteArray bytes;
    };

    explicit PartyEmailComposer(QObject* parent = nullptr) : QObject(parent) {}

    // A new message: empty subject, message and attachments.
    void reset();

    QString subject;
    QString message;
    const QList<PickedFile>& files() const { return m_files; }

    // Appends every file of at most 10,485,760 bytes; each larger one gets
    // the warning that names it and is left out.
    void addFiles(const QList<PickedFile>& picked);
    // Removes every file of that name.
    void removeByName(const QString& name);

    static QString getMimeType(const QString& extension);
    // The extension of a file name: after its last "." (the whole name without one).
    static QString extensionOf(const QString& fileName);
    // One right-to-left paragraph; the text is HTML-escaped before "<br>"
    // joins its lines, so "a < b > c" arrives whole.
    static QString htmlBody(const QString& message);
    QList<EmailAttachment> attachments() const;

    // False, with the warning shown, when the subject or the message is
    // blank; otherwise sends through the system's service and calls done
    // with its result. A success shows "…إلى " and the party's name.
    bool send(bool online, const QString& to, const QString& partyName, std::function<void(bool)> done);

Q_SIGNALS:
    void filesChanged();

private:
    QList<PickedFile> m_files;
};
