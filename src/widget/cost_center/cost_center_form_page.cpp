/*
 * Builds one form for adding or editing a cost center, online or local, and keeps it in step with
 * its controller. The text fields are given the controller's own text objects, while the parent,
 * active switch, branch and save button reach it through callbacks. In the other direction the
 * controller's changed signal runs follow(), which copies its state into the widgets and takes the
 * parent entries' wording from parentText(). Widgets that belong to one mode only stay null in the
 * other, so follow() tests them first.
 */
#include "widget/cost_center/cost_center_form_page.h"

#include "controller/cost_centers/cost_center_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/accent_bar.h"
#include "widget/general/kit_palette.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_form.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Without a controller the page stays an empty layout and the field pointers keep their null
// defaults.
CostCenterFormPage::CostCenterFormPage(CostCenterFormController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("CostCenterFormPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    if (!controller) return;
    CostCenterFormController* c = controller;
    const bool edit = c->isEdit();
    const bool online = c->isOnline();
    // The callbacks below capture this pointer and not c: it turns null when the controller is
    // destroyed, and they then do nothing.
    QPointer<CostCenterFormController> guard(c);

    m_form = new KitForm(&c->formKey);
    QVBoxLayout* col = paddedColumn(m_form, 16, 12);
    if (!edit) {
        auto* heading = new QWidget;
        auto* hr = new QHBoxLayout(heading);
        hr->setContentsMargins(0, 0, 0, 0);
        auto* text = new QLabel(translateDatabase("معلومات المركز", "Center Information"));
        text->setStyleSheet(KitPalette::textSheet(KitPalette::navy, true));
        hr->addWidget(accentBar(KitPalette::navy, 22));
        hr->addWidget(text, 1);
        col->addWidget(heading);
    }

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("costCenterCard"));
    card->setStyleSheet(QStringLiteral("#costCenterCard { background: white; border: 1px solid ") + KitPalette::css(KitPalette::paleBlue) + QStringLiteral("; border-radius: 12px; }"));
    QVBoxLayout* cv = paddedColumn(card, 16, 12);

    // Makes one labelled text field over a text object of the controller. The label doubles as the
    // hint; an empty rule means no validator is given, as for the English name, the manager and
    // the description.
    const auto field = [](const QString& label, AppIcon icon, TextEditingController* text, TextValidator rule = {},
                          int lines = 1) {
        return new CustomTextForm(
            {.hintText = label, .labelText = label, .icon = icon, .controller = text, .validator = rule, .maxLines = lines});
    };
    m_code = field(translateDatabase("الرمز *", "Code *"), AppIcon::Badge, &c->code, CostCenterFormController::requiredRule);
    m_code->setObjectName(QStringLiteral("costCenterCode"));
    m_nameAr = field(translateDatabase("الاسم بالعربي *", "Arabic Name *"), AppIcon::Person, &c->nameAr,
                     CostCenterFormController::requiredRule);
    m_nameAr->setObjectName(QStringLiteral("costCenterNameAr"));
    auto* first = new QHBoxLayout;
    first->addWidget(m_code, 1);
    first->addWidget(m_nameAr, 2);
    cv->addLayout(first);
    m_nameEn = field(translateDatabase("الاسم بالإنجليزي", "English Name"), AppIcon::Person, &c->nameEn);
    m_nameEn->setObjectName(QStringLiteral("costCenterNameEn"));
    cv->addWidget(m_nameEn);

    const QString parentLabel = edit && !online ? translateDatabase("المركز الأب (اختياري)", "Parent Center (Optional)")
                                                : translateDatabase("المركز الأب", "Parent Center");
    // Starts with the "none" entry alone; follow() adds the parents. Entry 0 means no parent and
    // entry i is parent i - 1, so picking entry 3 takes list[2].id. An index outside the list also
    // counts as no parent.
    m_parent = new DropdownField(
        parentLabel, parentLabel, AppIcon::AccountTree, {parentText(0)}, 0,
        [guard](int i) {
            if (!guard) return;
            const QList<CostCenterModel>& list = guard->parentCostCenters();
            guard->setSelectedParentId(i >= 1 && i <= list.size() ? list[i - 1].id : std::nullopt);
        },
        {});
    m_parent->setObjectName(QStringLiteral("costCenterParent"));
    cv->addWidget(m_parent);
    // Only the edit form has this bar; follow() shows it in place of the parent dropdown while the
    // parents load.
    if (edit) {
        m_loading = new QProgressBar;
        m_loading->setObjectName(QStringLiteral("costCenterParentLoading"));
        m_loading->setRange(0, 0);
        m_loading->setTextVisible(false);
        m_loading->setMaximumHeight(6);
        cv->addWidget(m_loading);
    }

    m_manager = field(translateDatabase("اسم المدير", "Manager Name"), AppIcon::Person, &c->managerName);
    m_manager->setObjectName(QStringLiteral("costCenterManager"));
    cv->addWidget(m_manager);
    if (edit) {
        m_active = new QCheckBox(translateDatabase("نشط", "Active"));
        m_active->setObjectName(QStringLiteral("costCenterActive"));
        connect(m_active, &QCheckBox::toggled, this, [guard](bool on) {
            // The comparison ends the circle in which follow() sets the box, toggled fires and the
            // controller would be told what it already holds.
            if (guard && guard->isActive() != on) guard->setIsActive(on);
        });
        cv->addWidget(m_active);
    }
    m_description = field(translateDatabase("الوصف", "Description"), AppIcon::Info, &c->description, {}, 3);
    m_description->setObjectName(QStringLiteral("costCenterDescription"));
    cv->addWidget(m_description);

    // The online edit request carries no branch, so only the add form offers one.
    if (c->hasBranches() && !edit) {
        // The selector reads the chosen branch from the controller at the time of asking and keeps
        // no copy here; follow() calls its refresh() after a change.
        QPointer<CostCenterFormController> o(c);
        m_branch = new BranchSelectorWidget(&c->branches(),
                                            {.selectedBranchId =
                                                 [o]() -> std::optional<QString> {
                                                     return o ? o->branches().selectedBranchId() : std::nullopt;
                                                 },
                                             .onChanged =
                                                 [o](const std::optional<QString>& id) {
                                                     if (o) o->branches().onBranchChanged(id);
                                                 },
                                             .label = txt("95")});
        m_branch->setObjectName(QStringLiteral("costCenterBranch"));
        cv->addWidget(m_branch);
    }
    col->addWidget(card);

    auto* save = new KitButton(edit ? translateDatabase("حفظ التعديلات", "Save Changes") : translateDatabase("حفظ المركز", "Save Center"),
                               AppIcon::Save);
    save->setRadius(12);
    m_save = save;
    m_save->setObjectName(QStringLiteral("costCenterSave"));
    m_save->setFixedHeight(48);
    QFont bold = m_save->font();
    bold.setBold(true);
    m_save->setFont(bold);
    // After the click: a save may close the page.
    connect(m_save, &QPushButton::clicked, this, [guard] {
        if (guard) guard->save();
    }, Qt::QueuedConnection);
    col->addWidget(m_save);
    col->addStretch(1);

    const QString title = edit ? translateDatabase("تعديل مركز تكاليفي", "Edit Cost Center")
                               : translateDatabase("إضافة مركز تكاليفي", "Add Cost Center");
    MainLayoutArgs args{.showBackButton = true, .title = title};
    root->addWidget(systemMainLayout(online ? AppSystem::Online : AppSystem::Local, m_form, args));
    connect(c, &Controller::changed, this, &CostCenterFormPage::follow);
    // Fills the widgets for the first time, as no change may come before the page is shown. It has
    // to stay last, because it uses m_parent and m_save without a test.
    follow();
}

// Gives the wording of entry i in the parent dropdown: 0 is the "none" text and i from 1 to the
// number of parents reads parent i - 1, so a caller must not go past that. The local edit form
// puts the code before the name, as in "12 - Sales"; the other forms show the name alone.
QString CostCenterFormPage::parentText(int i) const {
    if (!m_c) return QString();
    const bool localEdit = m_c->isEdit() && !m_c->isOnline();
    if (i == 0)
        return localEdit ? translateDatabase("لا يوجد (مركز رئيسي)", "None (Main Center)") : translateDatabase("بدون", "None");
    const CostCenterModel& p = m_c->parentCostCenters()[i - 1];
    // A center's name in the interface's language (the other when it has one only).
    const QString name = translateName(p.name_ar, p.name_en.value_or(QString()));
    return localEdit ? p.code + QStringLiteral(" - ") + name : name;
}

void CostCenterFormPage::follow() {
    if (!m_c) return;
    CostCenterFormController* c = m_c;
    QComboBox* combo = m_parent->comboBox();
    // Rebuilding the list and moving the index would otherwise make the combo signal a change that
    // no user made.
    const QSignalBlocker block(combo);
    const QList<CostCenterModel>& parents = c->parentCostCenters();
    QStringList texts;
    // Begins at -1, no entry, when a parent is set, and is corrected once its id turns up. With
    // parent 7 and a list of ids 4 and 7 it becomes 2; with ids 4 and 9 it stays -1, so the combo
    // doesn't claim there is no parent.
    int selected = c->selectedParentId() ? -1 : 0;
    for (int i = 0; i <= parents.size(); ++i) {
        texts.append(parentText(i));
        if (i > 0 && c->selectedParentId() && parents[i - 1].id == c->selectedParentId()) selected = i;
    }
    // The entries are rebuilt only when their number or wording differs, so a change elsewhere in
    // the controller leaves the list alone.
    bool same = combo->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i) same = combo->itemText(i) == texts[i];
    if (!same) {
        combo->clear();
        // Each entry carries its center's id (none for the first).
        for (int i = 0; i < texts.size(); ++i)
            combo->addItem(texts[i], i == 0 || !parents[i - 1].id ? QVariant() : QVariant(*parents[i - 1].id));
    }
    combo->setCurrentIndex(selected);
    if (m_loading) {
        // Exactly one of the two is shown: the bar during the load, the dropdown after it.
        m_loading->setVisible(c->isLoadingParents());
        m_parent->setVisible(!c->isLoadingParents());
    }
    if (m_active && m_active->isChecked() != c->isActive()) m_active->setChecked(c->isActive());
    if (m_branch) m_branch->refresh();
    // The button takes no clicks while a save is running.
    m_save->setEnabled(!c->isSaving());
}
