/*
 * Builds the log, history and compose dialogs for party e-mails and starts the requests behind
 * them. Each view takes a card from newPartyDialog, fills its body column and calls open(), which
 * returns at once, so later results arrive through callbacks. showHistory gets the entries from
 * the local service or by a posted request and hands them to showHistoryContent, whose button
 * leads on to sendEmailDialog. The compose dialog edits the one composer() object, which is reset
 * when the dialog is built and which sending reads after the dialog has closed.
 */
#include "widget/parties/party_email_dialogs.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "data/services/email/local_email_service.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/crud_access.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_file_dialog.h"
#include "widget/general/padded_box.h"
#include "widget/general/printing_overlay.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {

// Holds the replaceable picker for the whole run. It starts as an empty function, which the attach
// button takes to mean the system's file dialog. Returned by reference so that setFilesPicker can
// assign to it.
PartyEmailDialogs::FilesPicker& partyFilesPicker() {
    static PartyEmailDialogs::FilesPicker picker;
    return picker;
}

// Finds the widget to hang a dialog on: the active window, or, when the application has none, the
// first visible top-level widget that is not a dialog. Gives nullptr when there is neither, so
// callers must cope without a host.
QWidget* partyDialogParent() {
    QWidget* w = QApplication::activeWindow();
    if (!w) {
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget* t : tops)
            if (t->isVisible() && !qobject_cast<QDialog*>(t)) {
                w = t;
                break;
            }
    }
    return w ? dialogHost(w) : nullptr;
}

// The e-mail dialogs as the kit draws its dialogs: a layer of the window,
// the page dimmed, the content in a white card with the title at its top;
// a click beside the card closes it.
class PartyCardDialog : public QDialog {
public:
    explicit PartyCardDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
        dimBehind(this);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(24, 24, 24, 24);
        card = new QFrame(this);
        card->setObjectName(QStringLiteral("partyDialogCard"));
        card->setStyleSheet(QStringLiteral("QFrame#partyDialogCard { background: white; border-radius: 16px; }"));
        // The Maximum height policy stops the card from growing past its content; the stretches
        // above and below then keep it centred.
        card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        outer->addStretch();
        outer->addWidget(card, 0, Qt::AlignHCenter);
        outer->addStretch();
        auto* col = paddedColumn(card, {20, 16, 20, 16}, 10);
        title = new QLabel(card);
        title->setObjectName(QStringLiteral("partyDialogTitle"));
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral("; font-size: 17px; font-weight: bold;"));
        col->addWidget(title);
        body = new QVBoxLayout;
        body->setSpacing(8);
        col->addLayout(body);
    }
    // Kept public for the builders below: they size the card, set the title and add their widgets
    // to body.
    QFrame* card = nullptr;
    QLabel* title = nullptr;
    QVBoxLayout* body = nullptr;

protected:
    // A press on an empty part of the card can travel up to the dialog as well, so the position is
    // tested against the card. The card is a direct child, so its geometry is in the same
    // coordinates as the event.
    void mousePressEvent(QMouseEvent* e) override {
        if (!card->geometry().contains(e->position().toPoint())) {
            reject();
            return;
        }
        QDialog::mousePressEvent(e);
    }
};

// Returns the dialog prepared but not yet opened. It deletes itself when closed, so a caller that
// gives up before open() has to delete it.
PartyCardDialog* newPartyDialog(const QString& objectName, const QString& title, int width) {
    QWidget* host = partyDialogParent();
    auto* d = new PartyCardDialog(host);
    embedInWindow(d, host);
    d->setObjectName(objectName);
    d->setWindowTitle(title);
    d->title->setText(title);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setModal(true);
    d->setLayoutDirection(MyTranslation::currentLanguage() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    // As wide as asked, within the window.
    const int room = host ? host->window()->width() - 48 : width;
    // The 48 taken off the window's width are the two side margins of 24. For a width of 500, a
    // window of 1200 gives room 1152 and a card of 500; a window of 400 gives 352; a window of 300
    // gives 252, which is raised to the minimum of 280.
    d->card->setFixedWidth(qBound(280, room, width));
    return d;
}

// Opens the system's file dialog without blocking and reports through done. Cancelling emits no
// filesSelected, so done is not called then.
void systemFilesPicker(PartyEmailDialogs::FilesPicked done) {
    auto* dlg = new QFileDialog(partyDialogParent());
    dlg->setFileMode(QFileDialog::ExistingFiles);
    KitFileDialog::prepare(dlg);
    KitFileDialog::setFilters(dlg, {{translateDatabase("الملفات", "Files"),
                                     {QStringLiteral("*.pdf"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                      QStringLiteral("*.png"), QStringLiteral("*.xlsx"), QStringLiteral("*.docx")}}});
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dlg, &QFileDialog::filesSelected, dlg, [done](const QStringList& paths) {
        QList<PartyEmailComposer::PickedFile> files;
        for (const QString& p : paths) {
            QFile f(p);
            // A file that cannot be opened is left out and the others still go on; if none can be
            // read, done gets an empty list.
            if (!f.open(QIODevice::ReadOnly)) continue;
            // The whole content is read here, so the attachment no longer depends on the file on
            // disk.
            files.append({QFileInfo(p).fileName(), f.readAll()});
        }
        done(files);
    });
    dlg->open();
}

// One entry of a log or history list: title, subtitle, time and the
// attachment count.
QListWidgetItem* partyEntryItem(const QString& title, const QVariantMap& e, const QString& subtitle = QString()) {
    // With all parts present the text is four lines, for instance address, subject, "2025-03-01
    // 14:05:09" and "📎 2". A missing title becomes a dash, and the time line is added even when it
    // is empty.
    QString text = title.isEmpty() ? QStringLiteral("—") : title;
    if (!subtitle.isEmpty()) text += QLatin1Char('\n') + subtitle;
    text += QLatin1Char('\n') + PartyEmailDialogs::entryTime(e.value(QStringLiteral("sent_at")).toString());
    // A missing or unreadable count converts to 0, and the attachment line is then left out.
    const int attachments = e.value(QStringLiteral("attachments_count")).toInt();
    if (attachments > 0) text += QStringLiteral("\n📎 ") + QString::number(attachments);
    auto* item = new QListWidgetItem(text);
    // Enabled without being selectable: the entry is drawn normally but cannot be picked.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// The modal waiting layer over the window while a request runs; nullptr
// without a window.
QPointer<PrintingOverlay> showPartyWaiting() {
    QWidget* host = partyDialogParent();
    // The request then runs without a waiting layer; closePartyWaiting accepts the null pointer.
    if (!host) return nullptr;
    auto* overlay = new PrintingOverlay(host);
    overlay->show();
    overlay->raise();
    return overlay;
}

void closePartyWaiting(const QPointer<PrintingOverlay>& overlay) {
    // The layer may have gone with its window before the answer came; the guarded pointer is null
    // then and there is nothing to dismiss.
    if (overlay) overlay->dismiss();
}

}  // namespace

namespace PartyEmailDialogs {

void setFilesPicker(FilesPicker picker) { partyFilesPicker() = std::move(picker); }

PartyEmailComposer* composer() {
    // The application object owns the composer. The guarded pointer turns null when that object is
    // destroyed, so a later call makes a new composer instead of using a dead one.
    static QPointer<PartyEmailComposer> c;
    if (!c) c = new PartyEmailComposer(qApp);
    return c;
}

// Cuts at the first T and then at the first point after it, so whatever follows the point goes
// too: "2025-03-01T14:05:09.123Z" loses the Z along with the fraction, while
// "2025-03-01T14:05:09Z" keeps it. A text without a T comes back unchanged.
QString entryTime(const QString& sentAt) {
    const int t = sentAt.indexOf(QLatin1Char('T'));
    if (t < 0) return sentAt;
    QString time = sentAt.mid(t + 1);
    const int dot = time.indexOf(QLatin1Char('.'));
    if (dot >= 0) time = time.left(dot);
    return sentAt.left(t) + QLatin1Char(' ') + time;
}

// Online, only a note is shown and no log is read; locally the rows are read before the dialog
// opens.
void showEmailLog(bool online) {
    PartyCardDialog* d = newPartyDialog(QStringLiteral("partyEmailLog"), translateDatabase("سجل الرسائل المرسلة", "Email Log"), 500);
    QVBoxLayout* col = d->body;
    if (online) {
        auto* note = new QLabel(translateDatabase("السجل متاح في النسخة المحلية فقط", "Email log is available in the local version only"));
        note->setAlignment(Qt::AlignCenter);
        col->addWidget(note);
    } else {
        QString error;
        const QList<QVariantMap> rows = LocalEmailService::instance()->getEmailLog(&error);
        if (!error.isEmpty()) {
            ErrorLogService::logError(QStringLiteral("PartyEmailLog"), error);
            // The dialog was not opened, so deletion on close would not happen; it is deleted by
            // hand. The error goes to the log and no window appears.
            delete d;
            return;
        }
        if (rows.isEmpty()) {
            auto* none = new QLabel(translateDatabase("لا توجد رسائل مرسلة", "No emails sent"));
            none->setAlignment(Qt::AlignCenter);
            col->addWidget(none);
        } else {
            auto* list = new QListWidget;
            list->setObjectName(QStringLiteral("partyEmailLogList"));
        list->setMaximumHeight(360);
            for (const QVariantMap& r : rows) {
                list->addItem(partyEntryItem(r.value(QStringLiteral("to_email")).toString(), r,
                                             r.value(QStringLiteral("subject")).toString()));
            }
            col->addWidget(list);
        }
    }
    auto* close = new QPushButton(translateDatabase("إغلاق", "Close"));
    QObject::connect(close, &QPushButton::clicked, d, &QDialog::close);
    col->addWidget(close);
    d->open();
}

// Local entries are read at once and shown before this returns. Online, the dialog is built only
// when the answer arrives, with the waiting layer up until then.
void showHistory(bool online, PartyKind kind, const QString& email, const QString& name) {
    if (!online) {
        showHistoryContent(false, kind, email, name, LocalEmailService::instance()->getEmailLogByEmail(email));
        return;
    }
    // When no id is stored, the request carries "0" in its place.
    const QString userId = prefs().getString(QStringLiteral("id"));
    Crud* crud = sharedCrudOr(qApp);
    const QPointer<PrintingOverlay> waiting = showPartyWaiting();
    // No dialog exists yet, so the application object is the receiver, and the callback works on
    // its own copies of kind, email and name.
    crud->postData(AppLink::getEmailLog(),
                   {{QStringLiteral("to_email"), email}, {QStringLiteral("user_id"), userId.isEmpty() ? QStringLiteral("0") : userId}},
                   qApp, [kind, email, name, waiting](const CrudResult& r) {
                       // Taken down before the result is looked at, so a failed request does not
                       // leave the window covered.
                       closePartyWaiting(waiting);
                       QList<QVariantMap> entries;
                       // A request that is not accepted, or whose data is no array, leaves entries
                       // empty, and the dialog then shows the same message as for a party without
                       // e-mails.
                       if (CrudOutcome::accepted(r) &&
                           r.data.value(QStringLiteral("data")).isArray()) {
                           for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                               if (v.isObject()) entries.append(v.toObject().toVariantMap());
                       }
                       showHistoryContent(true, kind, email, name, entries);
                   });
}

// Returns the dialog already open. It deletes itself on closing, so a caller that keeps the
// pointer should guard it.
QDialog* showHistoryContent(bool online, PartyKind kind, const QString& email, const QString& name,
                            const QList<QVariantMap>& entries) {
    PartyCardDialog* d = newPartyDialog(QStringLiteral("partyEmailHistory"), translateDatabase("سجل الرسائل", "Email History"), 520);
    QVBoxLayout* col = d->body;
    col->addWidget(new QLabel(name + QStringLiteral(" — ") + email));
    if (entries.isEmpty()) {
        // Only the wording of the empty message depends on this; local customers have their own
        // text.
        const bool localCustomers = !online && kind == PartyKind::Customer;
        auto* none = new QLabel(localCustomers ? translateDatabase("لا توجد رسائل سابقة لهذا البريد", "No previous emails for this address")
                                               : translateDatabase("لا توجد رسائل مرسلة إلى هذا البريد", "No emails sent to this address"));
        none->setObjectName(QStringLiteral("partyEmailHistoryEmpty"));
        none->setAlignment(Qt::AlignCenter);
        col->addWidget(none);
    } else {
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("partyEmailHistoryList"));
        list->setMaximumHeight(360);
        // The subject is the title here and no subtitle is passed, since the address already
        // stands above the list.
        for (const QVariantMap& e : entries) list->addItem(partyEntryItem(e.value(QStringLiteral("subject")).toString(), e));
        col->addWidget(list);
    }
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(translateDatabase("إغلاق", "Close"));
    auto* fresh = new QPushButton(translateDatabase("إرسال رسالة جديدة", "New Message"));
    fresh->setObjectName(QStringLiteral("partyNewMessage"));
    QObject::connect(close, &QPushButton::clicked, d, &QDialog::close);
    QObject::connect(fresh, &QPushButton::clicked, d, [d, online, email, name] {
        // Closes the history first so that the two modal dialogs do not lie over each other.
        // Deletion on close waits for the event loop, so the captured email and name are still
        // valid for the next call.
        d->close();
        sendEmailDialog(online, email, name);
    });
    buttons->addWidget(close, 1);
    buttons->addWidget(fresh, 2);
    col->addLayout(buttons);
    d->open();
    return d;
}

QDialog* sendEmailDialog(bool online, const QString& email, const QString& name) {
    PartyEmailComposer* c = composer();
    // The composer is shared by every compose dialog, so it is emptied before the new fields,
    // which start blank, are connected to it. Opening another one discards what an earlier one had
    // entered.
    c->reset();
    PartyCardDialog* d = newPartyDialog(QStringLiteral("partySendEmail"), translateDatabase("إرسال بريد إلكتروني", "Send Email"), 480);
    QVBoxLayout* col = d->body;
    col->addWidget(new QLabel(name));
    auto* to = new QLabel(QStringLiteral("@ ") + email);
    to->setObjectName(QStringLiteral("partyEmailTo"));
    col->addWidget(to);
    auto* subject = new QLineEdit;
    subject->setObjectName(QStringLiteral("partyEmailSubject"));
    subject->setPlaceholderText(translateDatabase("الموضوع", "Subject"));
    // Text goes one way, from the field to the composer with each change; the send button reads
    // the composer and not the fields.
    QObject::connect(subject, &QLineEdit::textChanged, c, [c](const QString& t) { c->subject = t; });
    col->addWidget(subject);
    auto* message = new QPlainTextEdit;
    message->setObjectName(QStringLiteral("partyEmailMessage"));
    message->setPlaceholderText(translateDatabase("الرسالة", "Message"));
    // Room for five lines of text plus 12 pixels: with a line spacing of 18 that is 5 * 18 + 12 =
    // 102.
    message->setFixedHeight(5 * message->fontMetrics().lineSpacing() + 12);
    QObject::connect(message, &QPlainTextEdit::textChanged, c, [c, message] { c->message = message->toPlainText(); });
    col->addWidget(message);

    auto* chips = new QWidget;
    chips->setObjectName(QStringLiteral("partyEmailChips"));
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    col->addWidget(chips);
    auto* attach = new QPushButton;
    attach->setObjectName(QStringLiteral("partyEmailAttach"));
    col->addWidget(attach);
    // Rebuilds the whole chip row from the composer's file list, so adding and removing files need
    // no separate handling.
    const auto redraw = [c, chips, chipRow, attach] {
        // A chip may be the sender of this redraw: let it go after its click.
        while (QLayoutItem* item = chipRow->takeAt(0)) {
            // The stretch at the end of the row is an item without a widget; it is just deleted
            // here and added again after the new chips.
            if (QWidget* w = item->widget()) {
                w->hide();
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        for (const PartyEmailComposer::PickedFile& f : c->files()) {
            auto* chip = new QToolButton;
            chip->setObjectName(QStringLiteral("partyEmailChip"));
            chip->setText(QStringLiteral("📎 ") + f.name + QStringLiteral("  ×"));
            // The handler runs long after this pass of the loop, when f is gone, so it keeps its
            // own copy of the name.
            const QString fileName = f.name;
            QObject::connect(chip, &QToolButton::clicked, c, [c, fileName] { c->removeByName(fileName); });
            chipRow->addWidget(chip);
        }
        chipRow->addStretch(1);
        chips->setVisible(!c->files().isEmpty());
        // The count shows only once there are files: with two attached the button reads "Add More
        // (2)".
        attach->setText(c->files().isEmpty() ? translateDatabase("إضافة مرفق", "Add Attachment")
                                             : translateDatabase("إضافة مرفق آخر (", "Add More (") + QString::number(c->files().size()) +
                                                   QLatin1Char(')'));
    };
    // The composer outlives the dialog, so the dialog is the context: the connection ends with it,
    // and redraw does not run on deleted widgets.
    QObject::connect(c, &PartyEmailComposer::filesChanged, d, redraw);
    redraw();
    QObject::connect(attach, &QPushButton::clicked, d, [c] {
        // The picker may answer later, so the callback holds the composer and no widget. The chips
        // follow through filesChanged.
        auto picked = [c](const QList<PartyEmailComposer::PickedFile>& files) { c->addFiles(files); };
        if (partyFilesPicker())
            partyFilesPicker()(picked);
        else
            systemFilesPicker(picked);
    });

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(translateDatabase("إلغاء", "Cancel"));
    auto* send = new QPushButton(translateDatabase("إرسال", "Send"));
    send->setObjectName(QStringLiteral("partyEmailSend"));
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::close);
    QObject::connect(send, &QPushButton::clicked, d, [d, c, online, email, name] {
        // Trimmed copies for the check alone: a subject or message of nothing but spaces counts as
        // empty, and the composer's own text stays as typed.
        const QString s = c->subject.trimmed();
        const QString m = c->message.trimmed();
        if (s.isEmpty() || m.isEmpty()) {
            // The dialog stays open here so that the user can complete the text.
            c->send(online, email, name, {});  // shows the warning, sends nothing
            return;
        }
        // Closing does not reset the composer, so send still finds the text and files there. The
        // handler's captured values also last, since deletion is deferred.
        d->close();
        const QPointer<PrintingOverlay> waiting = showPartyWaiting();
        // The layer comes down whether sending succeeded or not; the flag is not used here.
        c->send(online, email, name, [waiting](bool) { closePartyWaiting(waiting); });
    });
    buttons->addWidget(cancel, 1);
    buttons->addWidget(send, 2);
    col->addLayout(buttons);
    d->open();
    return d;
}

}  // namespace PartyEmailDialogs
