/*
 * Lays out the user form as a column of cards and keeps it in step with its controller. The
 * constructor builds the widgets once, connects the save button to the controller's submit, and
 * ties the controller's changed signal to refresh(). From then on input goes to the controller,
 * and refresh() writes its state back into the tiles, the permissions, the password field, the
 * branch list and the save button. The branch dropdown is the exception to building once: it is
 * made anew when the set of branches changes.
 */
#include "widget/managers/managers_form_body.h"

#include "controller/managers/managers_form_controller.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_form.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/managers/user_type_tiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// The setup is moved into m_s, so the body below reads m_s and not the emptied parameter. A null
// controller is allowed: the form is then laid out, but save does nothing.
ManagersFormBody::ManagersFormBody(Setup setup, QWidget* parent) : QWidget(parent), m_s(std::move(setup)) {
    setObjectName(QStringLiteral("managersFormBody"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Comes before the cards, because card() and buildBasicInfo() use m_form as a parent.
    m_form = new KitForm(m_s.controller ? m_s.controller->formKey() : nullptr, this);
    root->addWidget(m_form);
    auto* v = paddedColumn(m_form, 16, 16);

    v->addWidget(card(txt("1415"), buildBasicInfo()));
    m_tiles = new UserTypeTiles(m_s.controller, m_form);
    v->addWidget(card(txt("1416"), m_tiles));
    // Without branch calls the card, its holder and the dropdown all stay null, and branchCard()
    // and branchField() return null.
    if (m_s.branches) {
        // An empty holder stands in the card so that rebuildBranchField() can replace the dropdown
        // without touching the card around it.
        m_branchHolder = new QWidget(m_form);
        auto* holder = new QVBoxLayout(m_branchHolder);
        holder->setContentsMargins(0, 0, 0, 0);
        m_branchCard = card(txt("95"), m_branchHolder);
        v->addWidget(m_branchCard);
    }
    m_permissions = new PermissionCard(m_s.controller, m_s.screen, m_form);
    v->addWidget(card(txt("1356"), m_permissions));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_save = new KitButton(txt(m_s.saveText), m_s.saveIcon, m_form);
    m_save->setObjectName(QStringLiteral("managersSave"));
    m_save->setMinimumHeight(48);
    m_cancel = new KitButton(txt("17"), AppIcon::Cancel, m_form);
    m_cancel->setObjectName(QStringLiteral("managersCancel"));
    m_cancel->setMinimumHeight(48);
    m_cancel->setFill(KitPalette::grey);
    // The stretches 2 and 1 give save about twice the width of cancel.
    buttons->addWidget(m_save, 2);
    buttons->addWidget(m_cancel, 1);
    v->addLayout(buttons);
    if (m_s.controller) connect(m_save, &QPushButton::clicked, m_s.controller, &ManagersFormController::submit);
    // Cancel goes through the navigator alone, so it works without a controller.
    connect(m_cancel, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::get()) nav->back();
    });
    if (m_s.controller) connect(m_s.controller, &Controller::changed, this, &ManagersFormBody::refresh);
    // Needs the tiles, the permissions, the password field and the save button, so it stays last.
    // It also creates the first branch dropdown.
    refresh();
}

// Wraps the content in a titled white frame, which becomes its parent. The caller still has to add
// the returned frame to a layout.
QWidget* ManagersFormBody::card(const QString& title, QWidget* content) {
    auto* frame = new QFrame(m_form);
    frame->setObjectName(QStringLiteral("managersCard"));
    frame->setStyleSheet(QStringLiteral("#managersCard { background: white; border: 1px solid %1; border-radius: 14px; }")
                             .arg(KitPalette::line.name()));
    auto* v = paddedColumn(frame, {16, 14, 16, 16}, 12);
    auto* heading = new QLabel(title, frame);
    QFont f = heading->font();
    f.setPixelSize(16);
    f.setBold(true);
    heading->setFont(f);
    heading->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy));
    v->addWidget(heading);
    content->setParent(frame);
    v->addWidget(content);
    return frame;
}

// Sets the three field members as well as returning their container, so it must run before
// refresh(), which uses m_password.
QWidget* ManagersFormBody::buildBasicInfo() {
    ManagersFormController* c = m_s.controller;
    auto* w = new QWidget(m_form);
    auto* v = paddedColumn(w, 0, 14);
    const auto rule = [](const QString& value) { return ManagersFormController::requiredRule(value); };
    // The focus nodes form a chain: user name hands on to name, and name to password, which ends
    // it with Done.
    m_userName = new CustomTextForm({.hintText = txt("27"), .labelText = txt("27"), .icon = AppIcon::Person,
                                     .controller = c ? c->userName() : nullptr, .validator = rule,
                                     .focusNode = c ? c->focus1() : nullptr, .nextFocusNode = c ? c->focus2() : nullptr},
                                    w);
    m_name = new CustomTextForm({.hintText = txt("28"), .labelText = txt("28"), .icon = AppIcon::Badge,
                                 .controller = c ? c->name() : nullptr, .validator = rule,
                                 .focusNode = c ? c->focus2() : nullptr, .nextFocusNode = c ? c->focus3() : nullptr},
                                w);
    m_password = new CustomTextForm({.hintText = txt("29"), .labelText = txt("29"), .icon = AppIcon::VisibilityOff,
                                     .controller = c ? c->password() : nullptr,
                                     .validator = [c](const QString& value) -> std::optional<QString> {
                                         // The password rule is asked of the controller object,
                                         // unlike the static rule of the two fields above. Without
                                         // a controller it reports no error.
                                         return c ? c->passwordRule(value) : std::nullopt;
                                     },
                                     .obscureText = true,
                                     .onIconTap = [c] { if (c) c->toggleShowPassword(); },
                                     .textInputAction = TextInputAction::Done,
                                     .focusNode = c ? c->focus3() : nullptr},
                                    w);
    m_userName->setObjectName(QStringLiteral("userNameField"));
    m_name->setObjectName(QStringLiteral("nameField"));
    m_password->setObjectName(QStringLiteral("passwordField"));
    v->addWidget(m_userName);
    v->addWidget(m_name);
    v->addWidget(m_password);
    return w;
}

// Reads m_s.branches without testing it, so it may be called only when the setup has branch calls,
// as refresh() makes sure.
void ManagersFormBody::rebuildBranchField() {
    const QList<BranchesModel> list = m_s.branches->list ? m_s.branches->list() : QList<BranchesModel>{};
    QStringList texts;
    QList<QString> ids;
    for (const BranchesModel& b : list) {
        // The Arabic name is used when there is one, and the English only when it is missing. Both
        // lists grow together, so a position in the dropdown is also the position of the id.
        texts << (b.nameAr ? *b.nameAr : b.nameEn.value_or(QString()));
        ids << b.id.value_or(QString());
    }
    const std::optional<QString> chosen = m_s.branches->chosen ? m_s.branches->chosen() : std::nullopt;
    // A stored branch that is not among the loaded ones shows no selection.
    const int index = chosen ? int(ids.indexOf(*chosen)) : -1;
    // refresh() runs on every controller change, so the dropdown is kept while the ids are the
    // same and in the same order; only its selection moves.
    if (m_branchField && ids == m_branchIds) {
        m_branchField->setCurrentIndex(index);
        return;
    }
    // Deleting null does nothing on the first run. Later, deleting the old widget also takes it
    // out of the holder's layout.
    delete m_branchField;
    m_branchIds = ids;
    m_branchField = new DropdownField(txt("95"), txt("95"), AppIcon::Building, texts, index,
                                      [this](int i) {
                                          // Looks the position up in m_branchIds, which was set
                                          // just above to match the texts. A position outside the
                                          // list, such as -1, is ignored.
                                          if (i >= 0 && i < m_branchIds.size() && m_s.branches->choose)
                                              m_s.branches->choose(m_branchIds.at(i));
                                      },
                                      {}, m_branchHolder);
    m_branchField->setObjectName(QStringLiteral("branchField"));
    m_branchHolder->layout()->addWidget(m_branchField);
}

void ManagersFormBody::refresh() {
    ManagersFormController* c = m_s.controller;
    if (!c) return;
    m_tiles->refresh();
    m_permissions->refresh();
    // The eye button only tells the controller to toggle; the echo mode and the icon change here,
    // both from showPassword(), so they cannot disagree.
    if (QLineEdit* line = m_password->lineEdit()) line->setEchoMode(c->showPassword() ? QLineEdit::Normal : QLineEdit::Password);
    if (QAbstractButton* eye = m_password->iconButton())
        eye->setIcon(AppIcons::icon(c->showPassword() ? AppIcon::Visibility : AppIcon::VisibilityOff, KitPalette::navy, 20));
    if (m_s.branches) {
        rebuildBranchField();
        // Without a "shown" call the card is always visible.
        m_branchCard->setVisible(!m_s.branches->shown || m_s.branches->shown());
    }
    // While a request is loading the button is disabled and shows the busy text, so it cannot
    // start a second submit.
    const bool busy = c->statusRequest() == StatusRequest::loading;
    m_save->setEnabled(!busy);
    m_save->setText(txt(busy ? m_s.busyText : m_s.saveText));
}
