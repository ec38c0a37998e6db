/*
 * Asks for a branch and one of its categories, then starts an Excel import of items through the
 * controller. Choosing a branch clears the category and requests that branch's list; the reply
 * fills the category box, and refresh brings the note and the start button in line with the state.
 * The import itself is queued until the dialog has been accepted.
 */
#include "screen/online_screen/online_items/online_excel_import_dialog.h"

#include "controller/items_excel/items_excel_controller.h"
#include "core/localization/my_translation.h"
#include "controller/branches/branches_mixin.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/items_excel/excel_import_dialog_kit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kOnlineImportAmber = KitPalette::saffron;

}  // namespace

OnlineExcelImportDialog::OnlineExcelImportDialog(ItemsExcelController* controller, QWidget* parent)
    : QDialog(parent), m_controller(controller) {
    setObjectName(QStringLiteral("OnlineExcelImportDialog"));
    setModal(true);
    BranchesMixin* branches = controller ? controller->branches() : nullptr;
    // Decides between the drop-down and the read-only row, so m_branchBox and m_branchName are
    // never both set; later code tests them for null.
    m_canPickBranch = branches && branches->canViewAllBranches();
    QVBoxLayout* col = ExcelImportDialogKit::panelColumn(this, QStringLiteral("onlineExcelImportPanel"));
    col->addWidget(ExcelImportDialogKit::fieldLabel(txt("7033"), m_canPickBranch));
    if (m_canPickBranch) {
        m_branchBox = new QComboBox;
        m_branchBox->setObjectName(QStringLiteral("importBranch"));
        m_branchBox->setPlaceholderText(txt("7035"));
        // Branches without an id are left out, since the id is what the choice hands on.
        for (const BranchesModel& b : branches->branches())
            if (b.id && !b.id->isEmpty())
                m_branchBox->addItem(AppIcons::icon(AppIcon::Building, KitPalette::navy),
                                     ExcelImportDialogKit::displayName(b.nameAr, b.nameEn), *b.id);
        // QComboBox selects the first item added to an empty box; -1 undoes that, so no branch
        // looks chosen before the user picks one.
        m_branchBox->setCurrentIndex(-1);
        col->addWidget(m_branchBox);
        // activated fires for the user's choices only, so setting the index inside
        // _onBranchChanged does not call it again.
        connect(m_branchBox, &QComboBox::activated, this,
                [this](int index) { _onBranchChanged(m_branchBox->itemData(index).toString()); });
    } else {
        // The fixed row shows the branch name between two icons; refresh fills in the text.
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("importBranchReadOnly"));
        box->setStyleSheet(QStringLiteral("QWidget#importBranchReadOnly { background: %1; border-radius: 8px; }")
                               .arg(KitPalette::css(KitPalette::readOnlyFill)));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(10, 8, 10, 8);
        auto* icon = new QLabel;
        icon->setPixmap(AppIcons::pixmap(AppIcon::Building, KitPalette::navy, 20));
        m_branchName = new QLabel;
        m_branchName->setObjectName(QStringLiteral("importBranchName"));
        m_branchName->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        auto* lock = new QLabel;
        lock->setPixmap(AppIcons::pixmap(AppIcon::Lock, KitPalette::grey, 18));
        row->addWidget(icon);
        row->addWidget(m_branchName, 1);
        row->addWidget(lock);
        col->addWidget(box);
    }

    col->addWidget(ExcelImportDialogKit::fieldLabel(txt("7032"), true));
    m_categories = ExcelImportDialogKit::categoryBox();
    col->addWidget(m_categories);
    connect(m_categories, &QComboBox::activated, this, [this](int index) {
        m_categoryId = m_categories->itemData(index).toString();
        refresh();
    });

    m_note = ExcelImportDialogKit::addStatusNote(col);
    const ExcelImportDialogKit::Buttons buttons = ExcelImportDialogKit::addButtons(col, this);
    m_cancel = buttons.cancel;
    m_start = buttons.start;
    connect(m_start, &QPushButton::clicked, this, &OnlineExcelImportDialog::start);

    // A branch already selected in the controller is taken over and its categories are requested
    // at once. The kAll value is skipped because an import needs one definite branch.
    const std::optional<QString> preset = branches ? branches->selectedBranchId() : std::nullopt;
    if (preset && !preset->isEmpty() && *preset != BranchesMixin::kAll)
        _onBranchChanged(*preset);
    else
        refresh();
}

QString OnlineExcelImportDialog::statusText() const { return m_note.text->text(); }

// Falls back to the id itself when the branch is not in the list, and is empty while no branch is
// chosen.
QString OnlineExcelImportDialog::_currentBranchName() const {
    if (!m_branchId) return QString();
    if (BranchesMixin* branches = m_controller ? m_controller->branches() : nullptr) {
        for (const BranchesModel& b : branches->branches())
            if (b.id == m_branchId) return ExcelImportDialogKit::displayName(b.nameAr, b.nameEn);
    }
    return *m_branchId;
}

// Switches the dialog to another branch. It serves both the user's choice and the preset, so it
// also moves the drop-down to match.
void OnlineExcelImportDialog::_onBranchChanged(const QString& branchId) {
    m_branchId = branchId;
    // The chosen category belongs to the former branch and must not be sent with the new one.
    m_categoryId.reset();
    m_categories->clear();
    m_loading = true;
    // findData gives -1 for an unknown id, which leaves the drop-down without a selection.
    if (m_branchBox) m_branchBox->setCurrentIndex(m_branchBox->findData(branchId));
    refresh();
    if (!m_controller) return;
    // Numbers the request so that late replies can be told apart. If branch A takes number 1 and
    // branch B number 2, a reply for A arriving afterwards still carries 1 and is dropped.
    const int request = ++m_request;
    QPointer<OnlineExcelImportDialog> self(this);
    m_controller->fetchCategoriesForBranch(branchId, this, [self, request](const QList<CategoriesModel>& list) {
        // self is tested first, because the reply may arrive after the dialog was deleted and
        // m_request could not be read then.
        if (!self || request != self->m_request) return;
        self->m_loading = false;
        self->m_categories->clear();
        for (const CategoriesModel& c : list)
            if (c.id && !c.id->isEmpty()) self->m_categories->addItem(ExcelImportDialogKit::displayName(c.nameAr, c.nameEn), *c.id);
        // Undoes the automatic selection of the first item, which would show a category while
        // m_categoryId is still empty.
        self->m_categories->setCurrentIndex(-1);
        self->refresh();
    });
}

// Derives the widgets' state from the members, so it has to run after every change to the branch,
// the category or m_loading.
void OnlineExcelImportDialog::refresh() {
    if (m_branchName) m_branchName->setText(_currentBranchName());
    m_categories->setEnabled(m_branchId.has_value());
    m_categories->setPlaceholderText(m_branchId ? txt("7034") : txt("7046"));
    // The order matters: the list is also empty before a branch is chosen and while it loads, so
    // the empty case is tested only after those two.
    if (!m_branchId)
        ExcelImportDialogKit::showStatus(m_note, AppIcon::Help, kOnlineImportAmber, txt("7047"));
    else if (m_loading)
        ExcelImportDialogKit::showStatus(m_note, AppIcon::Clock, KitPalette::navy, txt("7049"));
    else if (m_categories->count() == 0)
        ExcelImportDialogKit::showStatus(m_note, AppIcon::Cancel, KitPalette::red, txt("7048"));
    else
        ExcelImportDialogKit::showStatus(m_note, AppIcon::Info, KitPalette::navy, txt("7038"));
    // Both ids are needed, so changing the branch disables the button until a category is chosen
    // again.
    m_start->setEnabled(m_branchId.has_value() && m_categoryId.has_value());
}

// Closes the dialog and queues the import; it does nothing if either id is missing.
void OnlineExcelImportDialog::start() {
    if (!m_branchId || !m_categoryId) return;
    // The ids are copied because the queued call runs after the dialog has closed and must not
    // read its members.
    const QString branchId = *m_branchId;
    const QString categoryId = *m_categoryId;
    QPointer<ItemsExcelController> controller = m_controller;
    accept();
    // Started after the dialog has gone; the dialog does not wait for it.
    if (controller)
        QTimer::singleShot(0, controller,
                           [controller, branchId, categoryId] { controller->importItemsFromExcel(branchId, categoryId); });
}

OnlineExcelImportDialog* OnlineExcelImportDialog::showFor(ItemsExcelController* controller, QWidget* from) {
    auto* dialog = new OnlineExcelImportDialog(controller);
    ExcelImportDialogKit::openOver(dialog, from);
    return dialog;
}
