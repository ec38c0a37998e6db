/*
 * Builds the local backup page and keeps it in step with two services, the backup controller and
 * the automatic backup service. Clicks go out as controller commands, and the widgets are
 * repainted from the controller's state when it signals a change, so the page holds no backup
 * state of its own. In the other direction the controller reaches the user through hooks set in
 * the constructor: password, session keys, file pickers and details. Progress arrives separately
 * from a shared progress service. Both services must be registered before the page is constructed.
 */
#include "screen/local_screen/backup/backup_screen_local.h"

#include "core/shared/main_layout_actions.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_progress_service.h"
#include "core/services/app_paths.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/service_registry.h"
#include "widget/backup/backup_details_sheet.h"
#include "widget/backup/backup_screen_parts.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_file_dialog.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The frame is returned without a parent; the layout it is added to takes ownership of it.
QFrame* backupCard(const QColor& stripe) {
    auto* f = new QFrame;
    f->setObjectName(QStringLiteral("backupCard"));
    f->setStyleSheet(QStringLiteral("#backupCard{background:white;border:1px solid %1;border-radius:8px;}").arg(stripe.name()));
    return f;
}

// An icon of the kit's (an emoji drawn in another face sat beside them).
QToolButton* barButton(AppIcon icon, const QString& tip, const QString& name) {
    auto* b = new QToolButton;
    b->setIcon(AppIcons::icon(icon, KitPalette::navy, 20));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(tip);
    // The button shows only an icon, so the tip doubles as the name that assistive tools read out.
    b->setAccessibleName(tip);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("color:%1;font-size:16px;").arg(KitPalette::navy.name()));
    return b;
}

// A dialog of the page laid over the window.
QDialog* backupDialog(QWidget* from, const QString& title) {
    // The dialog frees itself when closed, so callers only close it and must not keep the pointer
    // afterwards. It has no parent at construction, which is why the layout direction is copied
    // from the calling widget for right-to-left languages.
    auto* d = new QDialog;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(title);
    d->setLayoutDirection(from->layoutDirection());
    embedInWindow(d, from);
    dimBehind(d);
    return d;
}

}  // namespace

// The order matters here: the services are found first, then the hooks are set, then the widgets
// are built, then the signals are connected. refresh() comes last because it writes to labels,
// switches and the table without checking that they exist.
BackupScreenLocal::BackupScreenLocal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BackupScreenLocal"));
    // Both come from the route's binding.
    m_c = Services::find<BackupController>();
    m_auto = Services::find<AutoBackupService>();
    m_c->setPasswordAsker([this](BackupController::PasswordMode m, BackupController::PasswordAnswer a) {
        askPassword(m, std::move(a));
    });
    m_c->setSessionKeys([] { return MainLayoutActions::sessionKeys(); });
    // One factory makes both pickers: picker(true) saves and picker(false) opens an existing file.
    // The save flag is copied into the returned function, which the controller can call any number
    // of times, with a new dialog for each call.
    const auto picker = [this](bool save) {
        return [this, save](const QString& suggested, std::function<void(QString)> done) {
            auto* fd = new QFileDialog(nullptr, save ? translateDatabase("تصدير النسخة الاحتياطية", "Export backup")
                                                     : translateDatabase("اختر ملف النسخة الاحتياطية", "Choose backup file"));
            KitFileDialog::prepare(fd);
            fd->setAttribute(Qt::WA_DeleteOnClose);
            if (save) {
                fd->setAcceptMode(QFileDialog::AcceptSave);
                // A bare name is offered in the documents folder.
                fd->setDirectory(AppPaths::documentsDir());
                // An absolute suggestion is kept as it is, while a bare name such as shop.db
                // becomes shop.db inside the documents folder.
                fd->selectFile(QFileInfo(suggested).isAbsolute() ? suggested
                                                                 : QDir(AppPaths::documentsDir()).filePath(suggested));
            } else {
                fd->setFileMode(QFileDialog::ExistingFile);
                KitFileDialog::setFilters(fd, {KitFileDialog::filterFor({"*.db", "*.json", "*.gz", "*.encrypted", "*.enc"})});
            }
            // The result is passed on only when a file is chosen. Cancelling the dialog never
            // calls done, so a caller can't count on an answer. open() returns at once, so the
            // path arrives later through this signal.
            connect(fd, &QFileDialog::fileSelected, this, [done](const QString& f) { done(f); });
            fd->open();
        };
    };
    m_c->setSavePicker(picker(true));
    m_c->setOpenPicker(picker(false));
    m_c->setDetailsOpener([this](const BackupInfo& backup, const QList<BackupDetailSection>& details) {
        // The sheet's two callbacks hold a guarded controller pointer and their own copy of the
        // backup. They stay valid after the list is rebuilt, and do nothing once the controller is
        // gone.
        QPointer<BackupController> c = m_c;
        BackupDetailsSheet::showOver(
            this, backup, details, [c, backup] { if (c) c->restoreEnhancedBackup(backup); },
            [c, backup] { if (c) c->exportBackup(backup); });
    });

    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->addWidget(buildTopActionsBar());

    auto* info = backupCard(KitPalette::navy);
    auto* il = new QHBoxLayout(info);
    il->addWidget(backupLabel(txt("1751"), KitPalette::grey));
    m_dbType = backupLabel({}, KitPalette::navy, true);
    m_dbType->setObjectName(QStringLiteral("backupDatabaseType"));
    il->addWidget(m_dbType, 1);
    v->addWidget(info);
    v->addWidget(buildSettingsCard());
    v->addWidget(buildAutoBackupCard());

    m_count = addBackupListHead(v, QStringLiteral("backupCount"));

    // The page order is fixed: index 0 is the empty notice and index 1 the table. refresh()
    // switches between them by these numbers, so the two addWidget calls below must keep their
    // order.
    m_listStack = new QStackedWidget;
    auto* empty = new QWidget;
    auto* el = new QVBoxLayout(empty);
    el->addStretch();
    auto* e1 = backupLabel(txt("1758"), KitPalette::grey, true);
    e1->setObjectName(QStringLiteral("backupEmptyState"));
    e1->setAlignment(Qt::AlignCenter);
    auto* e2 = backupLabel(txt("1759"), KitPalette::grey);
    e2->setAlignment(Qt::AlignCenter);
    el->addWidget(e1);
    el->addWidget(e2);
    el->addStretch();
    // The five columns match the cells refresh() puts in each row: file name, date, size, markers
    // and actions. The last two have no heading. A new column has to be added in both places.
    m_table = new CustomDataTable({txt("1736"), txt("1738"), txt("1737"), QString(), QString()});
    m_table->setObjectName(QStringLiteral("backupList"));
    // A tap on a backup shows its details, as its (i) does.
    m_table->setRowTapped([this](const QVariant& key) {
        // The key is the row's index in the list at the last refresh(). The range check covers a
        // list that has become shorter since then; with 3 backups, keys 0 to 2 are accepted. The
        // row's action buttons work differently and carry a copy of the backup.
        const int i = key.toInt();
        if (m_c && i >= 0 && i < m_c->backups().size()) m_c->showBackupDetails(m_c->backups().at(i));
    });
    m_listStack->addWidget(empty);
    m_listStack->addWidget(m_table);
    // The list takes the height the cards leave and scrolls inside it, so
    // Import and New Backup stay in view however many backups there are.
    m_listStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // The ignored size hint would let the list shrink to nothing in a low window; this keeps at
    // least 80 pixels of it.
    m_listStack->setMinimumHeight(80);
    v->addWidget(m_listStack, 1);

    m_busy = backupCard(KitPalette::gold);
    m_busy->setObjectName(QStringLiteral("backupProgress"));
    auto* bl = new QVBoxLayout(m_busy);
    m_busyTitle = backupLabel({}, KitPalette::navy, true);
    m_busyBar = new QProgressBar;
    m_busyBar->setRange(0, 100);
    m_busyText = backupLabel({}, KitPalette::darkNavy);
    m_busyText->setObjectName(QStringLiteral("backupProgressText"));
    bl->addWidget(m_busyTitle);
    bl->addWidget(m_busyBar);
    bl->addWidget(m_busyText);
    // The progress card starts hidden; refreshBusy() shows it for a backup or a restore.
    m_busy->hide();
    v->addWidget(m_busy);

    auto* fab = new QHBoxLayout;
    fab->addStretch();
    auto* import = new KitButton(txt("1760"), AppIcon::ArrowDownCircle);
    import->setObjectName(QStringLiteral("backupImport"));
    import->setFill(KitPalette::gold);
    auto* create = new KitButton(txt("1761"), AppIcon::Backup);
    create->setObjectName(QStringLiteral("backupCreate"));
    fab->addWidget(import);
    fab->addWidget(create);
    v->addLayout(fab);
    // The controller is the context object of these connections, so they end when it is destroyed
    // and the captured pointer isn't used after that.
    connect(import, &QPushButton::clicked, m_c, [c = m_c] { c->importBackup(); });
    connect(create, &QPushButton::clicked, m_c, [c = m_c] { c->createEnhancedBackup(); });

    auto* page = new CustomLocalMainLayout(body, {.showBackButton = true, .title = "440"});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);

    connect(m_c, &Controller::changed, this, &BackupScreenLocal::refresh);
    connect(m_c, &BackupController::busyChanged, this, &BackupScreenLocal::refreshBusy);
    // The progress service is shared, not owned by this page. Using the page as context drops the
    // connection when the page goes.
    connect(&BackupProgressService::instance(), &BackupProgressService::progressChanged, this,
            [this](const BackupProgress& p) {
                // Progress is shown only while this page's controller is busy; a late report after
                // the work has ended is ignored and can't write old figures into the card.
                if (!m_c || !m_c->isBusy()) return;
                // Progress is a fraction, and the cast cuts off the rest: 0.5 sets the bar to 50
                // and 0.999 sets it to 99, so 100 appears only at the very end.
                m_busyBar->setValue(int(p.progress() * 100));
                QString text = p.progressPercentage() + QStringLiteral("  ") + p.statusMessage();
                // Elapsed and remaining time are added for a backup only; a restore shows just the
                // percentage and the message. All four values go into one arg() call, so a percent
                // sign inside a translated text isn't taken for a placeholder.
                if (p.operation == QLatin1String("backup"))
                    text += QStringLiteral("\n%1 : %2\n%3 : %4")
                                .arg(txt("1792"), p.elapsedTimeText(), txt("867"), p.estimatedTimeRemainingText());
                m_busyText->setText(text);
            });
    refresh();
}

// The actions split by who does the work: opening the folder and smart retention go straight to
// the controller, while security, statistics and info open dialogs of this page.
QWidget* BackupScreenLocal::buildTopActionsBar() {
    auto* bar = new QFrame;
    bar->setFixedHeight(40);
    auto* h = new QHBoxLayout(bar);
    h->addStretch();
    auto* security = barButton(AppIcon::Lock, txt("1769"), QStringLiteral("backupSecurity"));
    auto* folder = barButton(AppIcon::ArrowDownCircle, txt("1760"), QStringLiteral("backupOpenFolder"));
    auto* info = barButton(AppIcon::Info, txt("1750"), QStringLiteral("backupInfo"));
    auto* more = barButton(AppIcon::Settings, QString(), QStringLiteral("backupMore"));
    // setMenu() doesn't take ownership of the menu, so its parent, the button, is what frees it.
    auto* menu = new QMenu(more);
    // Icons drawn by the kit, not emoji before the words: a picture glyph
    // measured in one face and drawn in another made the menu cut its own
    // entries ("Sma…olicy").
    menu->addAction(AppIcons::icon(AppIcon::Star, KitPalette::gold), txt("1807"), m_c, [c = m_c] { c->applySmartRetention(); })
        ->setObjectName(QStringLiteral("smart_retention"));
    menu->addAction(AppIcons::icon(AppIcon::BarChart, KitPalette::navy), txt("1468"), this, [this] { showStatistics(); })
        ->setObjectName(QStringLiteral("statistics"));
    more->setMenu(menu);
    // The button has no action of its own, so a press opens the menu at once without the usual
    // delay.
    more->setPopupMode(QToolButton::InstantPopup);
    for (QToolButton* b : {security, folder, info, more}) h->addWidget(b);
    connect(security, &QToolButton::clicked, this, [this] { showSecuritySettings(); });
    connect(folder, &QToolButton::clicked, m_c, [c = m_c] { c->openBackupsFolder(); });
    connect(info, &QToolButton::clicked, this, [this] { showInfo(); });
    return bar;
}

// Builds the encryption and compression switches without setting their state. refresh() fills in
// both ticks and the note under the first, so the card must exist before refresh() runs.
QWidget* BackupScreenLocal::buildSettingsCard() {
    auto* card = backupCard(KitPalette::line);
    auto* v = new QVBoxLayout(card);
    v->setSpacing(4);
    v->addWidget(backupLabel(txt("1808"), KitPalette::navy, true));
    m_encrypt = new QCheckBox(txt("1809"));
    m_encrypt->setObjectName(QStringLiteral("backupEncryptSwitch"));
    m_encryptNote = backupLabel({}, KitPalette::grey);
    m_compress = new QCheckBox(txt("1812"));
    m_compress->setObjectName(QStringLiteral("backupCompressSwitch"));
    v->addWidget(m_encrypt);
    v->addWidget(m_encryptNote);
    v->addWidget(m_compress);
    v->addWidget(backupLabel(txt("1813"), KitPalette::grey));
    // The switch only follows the controller: a cancelled or refused
    // command leaves it where it was.
    connect(m_encrypt, &QCheckBox::clicked, this, [this](bool on) {
        // Qt has already flipped the box when clicked arrives, so the real state is put back
        // before the command starts. On an unprotected setup, a click gives on = true, the box
        // returns to unticked and setupPassword() runs; the tick appears once refresh() finds the
        // protection active. setChecked() doesn't emit clicked, so this can't call itself again.
        m_encrypt->setChecked(m_c->isPasswordProtected());
        if (on)
            m_c->setupPassword();
        else
            m_c->removePassword();
    });
    connect(m_compress, &QCheckBox::clicked, m_c, [c = m_c](bool on) { c->setCompression(on); });
    return card;
}

// Builds the card for automatic backups. Its text and switch come from refreshAutoBackup(), which
// runs once here, again on each change of the service and once a minute. The label and the switch
// must both be created before that first call.
QWidget* BackupScreenLocal::buildAutoBackupCard() {
    auto* card = backupCard(KitPalette::line);
    card->setObjectName(QStringLiteral("autoBackupCard"));
    auto* h = new QHBoxLayout(card);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Clock, KitPalette::gold, 22));
    h->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(backupLabel(txt("1752"), KitPalette::navy, true));
    m_autoStatus = backupLabel({}, KitPalette::grey);
    m_autoStatus->setObjectName(QStringLiteral("autoBackupStatus"));
    texts->addWidget(m_autoStatus);
    h->addLayout(texts, 1);
    m_autoSwitch = new QCheckBox;
    m_autoSwitch->setObjectName(QStringLiteral("autoBackupSwitch"));
    m_autoSwitch->setAccessibleName(txt("1752"));
    h->addWidget(m_autoSwitch);
    // The switch only shows the service: a click toggles it whatever the
    // switch offers.
    connect(m_autoSwitch, &QCheckBox::clicked, this, [this] {
        if (!m_auto) return;
        // The displayed state is restored before the toggle, so the box moves only when
        // refreshAutoBackup() reads a new state from the service.
        m_autoSwitch->setChecked(m_auto->isEnabled());
        m_auto->toggleAutoBackup();
    });
    connect(m_auto, &Controller::changed, this, &BackupScreenLocal::refreshAutoBackup);
    // "Last backup since 5 Minutes" moves on while the page stays open.
    auto* minute = new QTimer(card);
    minute->setInterval(60'000);
    connect(minute, &QTimer::timeout, this, &BackupScreenLocal::refreshAutoBackup);
    minute->start();
    refreshAutoBackup();
    return card;
}

void BackupScreenLocal::refreshAutoBackup() {
    if (!m_auto) return;
    m_autoSwitch->setChecked(m_auto->isEnabled());
    m_autoStatus->setText(m_auto->getStatusText());
}

// Repaints everything that depends on the controller: database type, both switches, the count and
// the whole table. It runs on each change signal and rebuilds all rows, so nothing may rely on a
// row surviving a change.
void BackupScreenLocal::refresh() {
    if (!m_c) return;
    m_dbType->setText(m_c->databaseType() == DatabaseType::sqlite ? txt("1740") : txt("1741"));
    m_encrypt->setChecked(m_c->isPasswordProtected());
    m_encryptNote->setText(m_c->isPasswordProtected() ? txt("1810") : txt("1811"));
    m_compress->setChecked(m_c->compressionEnabled());
    m_count->setText(QString::number(m_c->backups().size()));
    QList<TableRow> rows;
    // These three actions are templates without a handler. The loop copies them for each row and
    // gives the copies their own handlers, so the look is defined once.
    const TableAction restore{.id = QStringLiteral("restore"), .text = txt("1743"), .look = TableAction::Look::Outlined,
                              .color = KitPalette::navy};
    const TableAction exportAction{.id = QStringLiteral("export"), .text = txt("1744"),
                                   .look = TableAction::Look::Outlined, .color = KitPalette::green};
    const TableAction del{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("1721"),
                          .look = TableAction::Look::Icon, .color = KitPalette::red};
    // The loop works on its own copy of the list, so row numbers and contents belong together
    // throughout.
    const QList<BackupInfo> list = m_c->backups();
    for (int i = 0; i < list.size(); ++i) {
        const BackupInfo& b = list[i];
        QString markers;
        // The markers come from metadata looked up by file path, once per row on every refresh. A
        // backup without metadata gets an empty cell; one that is both encrypted and compressed
        // gets both signs, the lock first.
        if (const auto meta = BackupSecurityService::loadBackupMetadata(b.filePath)) {
            if (meta->value(QStringLiteral("encrypted")).toBool()) markers += QStringLiteral("🔒");
            if (meta->value(QStringLiteral("compressed")).toBool()) markers += QStringLiteral("🗜");
        }
        // Turns a controller command into a click handler for this row. The handler ignores the
        // key it is given and uses its copy of the backup, so a click acts on the backup shown in
        // the row even if the controller's list has been reordered meanwhile.
        const auto on = [this, b](void (BackupController::*cmd)(const BackupInfo&)) {
            return [this, b, cmd](const QVariant&) {
                if (m_c) (m_c.data()->*cmd)(b);
            };
        };
        TableAction r = restore, x = exportAction, d = del;
        TableAction info{.id = QStringLiteral("details"), .icon = AppIcon::Info, .toolTip = txt("1735"),
                         .look = TableAction::Look::Icon, .color = KitPalette::navy};
        info.onTriggered = on(&BackupController::showBackupDetails);
        r.onTriggered = on(&BackupController::restoreEnhancedBackup);
        x.onTriggered = on(&BackupController::exportBackup);
        d.onTriggered = on(&BackupController::deleteBackup);
        // The index i becomes the row key that the tap handler in the constructor uses to find the
        // backup again.
        rows.append(TableRow{i, {b.fileName, b.formattedDate(), b.formattedSize(), markers,
                                 TableCell::withActions({r, x, d, info})}});
    }
    m_table->setRows(std::move(rows));
    m_listStack->setCurrentIndex(list.isEmpty() ? 0 : 1);
}

// Shows the progress card for the operations named backup and restore, and hides it for any other
// name. The title falls back to the backup text for everything but a restore, which does no harm
// while the card is hidden.
void BackupScreenLocal::refreshBusy() {
    if (!m_c) return;
    const QString op = m_c->busyOperation();
    m_busy->setVisible(op == QLatin1String("backup") || op == QLatin1String("restore"));
    m_busyTitle->setText(op == QLatin1String("restore") ? txt("1798") : txt("1791"));
    // The bar and text are cleared on each change of the busy state, so a new operation doesn't
    // open with the last one's figures.
    m_busyBar->setValue(0);
    m_busyText->clear();
    // Nothing else may start while the core works; "New Backup" stays
    // clickable, and a click then is told the backup is still finishing.
    for (auto* b : findChildren<QPushButton*>())
        b->setEnabled(!m_c->isBusy() || b->objectName() == QLatin1String("backupCreate"));
    // A tap on a row reaches the controller through the table and not through a push button, so
    // the table has to be disabled too.
    m_table->setEnabled(!m_c->isBusy());
}

// Shows a password dialog suited to the mode and returns at once; the password goes back later
// through the answer callback. Setup and New ask for the password twice, while the other modes ask
// once and leave judging it to the receiver of the answer.
void BackupScreenLocal::askPassword(BackupController::PasswordMode mode, BackupController::PasswordAnswer answer) {
    using M = BackupController::PasswordMode;
    auto* d = backupDialog(this, txt("1776"));
    d->setObjectName(QStringLiteral("backupPasswordDialog"));
    auto* v = new QVBoxLayout(d);
    v->addWidget(backupLabel(txt("1776"), KitPalette::navy, true));
    if (mode == M::Current) v->addWidget(backupLabel(txt("1800"), KitPalette::grey));
    if (mode == M::New) v->addWidget(backupLabel(txt("1801"), KitPalette::grey));
    auto* first = new QLineEdit;
    first->setObjectName(QStringLiteral("backupPasswordField"));
    first->setEchoMode(QLineEdit::Password);
    first->setPlaceholderText(txt("6"));
    v->addWidget(first);
    const bool setup = mode == M::Setup || mode == M::New;
    // A null second field is also the sign by which confirm recognises the single-field modes.
    QLineEdit* second = nullptr;
    if (setup) {
        if (mode == M::New) v->addWidget(backupLabel(txt("1802"), KitPalette::grey));
        second = new QLineEdit;
        second->setObjectName(QStringLiteral("backupPasswordConfirm"));
        second->setEchoMode(QLineEdit::Password);
        second->setPlaceholderText(txt("1777"));
        v->addWidget(second);
    }
    if (mode == M::Restore) v->addWidget(backupLabel(txt("1788"), KitPalette::gold));
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    auto* ok = new QPushButton(txt("14"));
    ok->setObjectName(QStringLiteral("backupPasswordOk"));
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    v->addLayout(buttons);
    // The answer is moved into this wrapper along with the dialog and the cancel button, so from
    // here on only give may be used. Cancel gets no connection of its own in this method.
    const BackupPasswordAnswer give = answerPasswordOnce(d, cancel, std::move(answer));
    const auto confirm = [this, first, second, give] {
        const QString pw = first->text();
        if (!second) {
            // An empty password is not sent; the dialog just stays open. There is no length rule
            // here, because an existing password is being entered and not a new one chosen.
            if (!pw.isEmpty()) give(pw);
            return;
        }
        DialogPresenter* dp = DialogPresenter::get();
        // The match is checked before the length. "abc" with "abd" reports the mismatch, while
        // "abc" twice reports the length. Either error returns without calling give, so the user
        // can correct the fields. Without a presenter the password is still refused, only no
        // message is shown.
        if (pw != second->text()) {
            if (dp) dp->show([&] { DialogPresenter::Request r_; r_.kind = DialogPresenter::Kind::Error; r_.title = txt("105"); r_.message = txt("1778"); r_.confirmText = txt("1762"); return r_; }());
            return;
        }
        // A new password needs at least six characters: "abcde" is refused and "abcdef" passes.
        // Two empty fields match each other and are stopped here.
        if (pw.size() < 6) {
            if (dp) dp->show([&] { DialogPresenter::Request r_; r_.kind = DialogPresenter::Kind::Error; r_.title = txt("105"); r_.message = txt("1779"); r_.confirmText = txt("1762"); return r_; }());
            return;
        }
        give(pw);
    };
    // The dialog is the context, so confirm can't run after the dialog and its fields have been
    // destroyed.
    connect(ok, &QPushButton::clicked, d, confirm);
    if (second) {
        connect(first, &QLineEdit::returnPressed, second, [second] { second->setFocus(); });
        connect(second, &QLineEdit::returnPressed, d, confirm);
    } else {
        connect(first, &QLineEdit::returnPressed, d, confirm);
    }
    d->show();
    first->setFocus();
}

void BackupScreenLocal::showInfo() {
    auto* d = backupDialog(this, txt("1750"));
    auto* v = new QVBoxLayout(d);
    v->addWidget(backupLabel(QStringLiteral("ℹ ") + txt("1750"), KitPalette::navy, true));
    // In each group the first text is the heading and the others are the lines under it, which is
    // why the inner loop starts at 1.
    const QList<QStringList> groups = {{txt("1814") + QStringLiteral(" : "), txt("1815"), txt("1816"), txt("1817")},
                                       {txt("1818"), txt("1819"), txt("1820"), txt("1821")},
                                       {txt("1822"), txt("1823"), txt("1824"), txt("1825")},
                                       {txt("1826"), txt("1827"), txt("1828"), txt("1829")}};
    for (const QStringList& g : groups) {
        v->addWidget(backupLabel(g.first(), KitPalette::darkNavy, true));
        for (int i = 1; i < g.size(); ++i) v->addWidget(backupLabel(g[i], KitPalette::grey));
    }
    auto* ok = new QPushButton(txt("1762"));
    v->addWidget(ok);
    connect(ok, &QPushButton::clicked, d, &QDialog::close);
    d->show();
}

void BackupScreenLocal::showSecuritySettings() {
    auto* d = backupDialog(this, txt("1769"));
    d->setObjectName(QStringLiteral("backupSecurityDialog"));
    auto* v = new QVBoxLayout(d);
    v->addWidget(backupLabel(txt("1769"), KitPalette::navy, true));
    // The protection state is read once, when the dialog opens. Without protection only the first
    // row can be clicked; with it, only the change and remove rows can.
    const bool on = m_c->isPasswordProtected();
    // This helper captures by reference, which works because it is called only inside this method.
    // The click handler below outlives the method and so captures its values by copy.
    const auto row = [&](const QString& title, const QString& sub, bool enabled, void (BackupController::*cmd)(),
                         const QString& name) {
        auto* b = new QPushButton(title + QStringLiteral("\n") + sub);
        b->setObjectName(name);
        b->setEnabled(enabled);
        v->addWidget(b);
        connect(b, &QPushButton::clicked, d, [this, d, cmd] {
            // The dialog is closed first so that it is out of the way of anything the command
            // opens. Closing only schedules the deletion, so the handler can finish. The
            // controller is checked again because it may have gone while the dialog was open.
            d->close();
            if (m_c) (m_c.data()->*cmd)();
        });
    };
    row(txt("1770"), txt("1771"), !on, &BackupController::setupPassword, QStringLiteral("backupSetPassword"));
    row(txt("1772"), txt("1773"), on, &BackupController::changePassword, QStringLiteral("backupChangePassword"));
    row(txt("1774"), txt("1775"), on, &BackupController::removePassword, QStringLiteral("backupRemovePassword"));
    auto* ok = new QPushButton(txt("1762"));
    v->addWidget(ok);
    connect(ok, &QPushButton::clicked, d, &QDialog::close);
    d->show();
}

void BackupScreenLocal::showStatistics() {
    auto* d = backupDialog(this, txt("1785"));
    d->setObjectName(QStringLiteral("backupStatisticsDialog"));
    d->setMaximumSize(500, 600);
    auto* v = new QVBoxLayout(d);
    v->addWidget(backupLabel(QStringLiteral("📊 ") + txt("1785"), KitPalette::navy, true));
    // The figures are read once for this dialog. If the controller has none to give, an ellipsis
    // stands in for the whole body and only the close button follows.
    const std::optional<BackupStatistics> s = m_c->statistics();
    if (!s) {
        v->addWidget(backupLabel(QStringLiteral("…")));
    } else {
        const auto stat = [v](const QString& label, const QString& value, const QColor& c, const QString& name) {
            auto* l = backupLabel(label + QStringLiteral(": ") + value, c, true);
            l->setObjectName(name);
            v->addWidget(l);
        };
        stat(txt("1830"), QString::number(s->totalBackups), KitPalette::navy, QStringLiteral("statTotal"));
        stat(txt("1831"), s->totalSizeFormatted(), KitPalette::green, QStringLiteral("statSpace"));
        stat(txt("1796"), QString::number(s->encryptedCount), KitPalette::gold, QStringLiteral("statEncrypted"));
        stat(txt("1797"), QString::number(s->compressedCount), KitPalette::blue, QStringLiteral("statCompressed"));
        stat(QStringLiteral("SQLite"), QString::number(s->sqliteCount), KitPalette::navy, QStringLiteral("statSqlite"));
        stat(QStringLiteral("MySQL"), QString::number(s->mysqlCount), KitPalette::green, QStringLiteral("statMysql"));
        // The two dates are shown together or not at all, since either may be absent and is
        // dereferenced below.
        if (s->oldestBackup && s->newestBackup) {
            const auto day = [](const QDateTime& t) {
                // Day and month aren't padded: 5 March 2024 reads 5/3/2024.
                return QStringLiteral("%1/%2/%3").arg(t.date().day()).arg(t.date().month()).arg(t.date().year());
            };
            v->addWidget(backupLabel(txt("1832") + QStringLiteral(": ") + day(*s->oldestBackup)));
            v->addWidget(backupLabel(txt("1833") + QStringLiteral(": ") + day(*s->newestBackup)));
        }
        const auto bar = [v](const QString& label, int part, int total, const QColor& c, const QString& name) {
            // With no backups the ratio is set to 0 instead of dividing by zero. Otherwise 3 of 8
            // gives 0.375, which both the label and the bar round to 38.
            const double ratio = total > 0 ? double(part) / total : 0.0;
            auto* l = backupLabel(label + QStringLiteral("  ") + QString::number(qRound(ratio * 100)) + QStringLiteral("%"), c);
            l->setObjectName(name);
            v->addWidget(l);
            auto* b = new QProgressBar;
            b->setRange(0, 100);
            b->setValue(qRound(ratio * 100));
            b->setTextVisible(false);
            v->addWidget(b);
        };
        bar(txt("1834"), s->encryptedCount, s->totalBackups, KitPalette::gold, QStringLiteral("statEncryptionRate"));
        bar(txt("1835"), s->compressedCount, s->totalBackups, KitPalette::blue,
            QStringLiteral("statCompressionRate"));
    }
    auto* close = new QPushButton(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("backupStatisticsClose"));
    v->addWidget(close);
    connect(close, &QPushButton::clicked, d, &QDialog::close);
    d->show();
}
