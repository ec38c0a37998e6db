/*
 * Builds the employee form around an EmployeeFormController and keeps the two in step. The
 * constructor creates the widgets once: five text fields given to the form screen as rows, and the
 * remaining sections passed in as one additional widget. Typed text goes into the controller's
 * text controllers, while picks, dates and buttons call its methods through guarded callbacks.
 * Data comes back by one path: the controller's changed signal runs refresh(), which copies
 * choices, dates, totals and the photo into the widgets. Allowance cards are the exception to the
 * build-once rule, being thrown away and made again when their rows change shape.
 */
#include "widget/employees/employee_form_page.h"
#include "core/functions/latin_digits.h"

#include "controller/employees/employee_form_controller.h"
#include "core/class/focus_node.h"
#include "core/functions/money.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "data/model/static_employee_data.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/accent_bar.h"
#include "widget/general/app_icons.h"
#include "widget/general/system_form_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/general/kit_palette.h"
#include "widget/general/local_custom_form_field_builder.h"
#include "widget/general/padded_box.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Returns a closure that owns its limits and its own QString of kind, so it can run whenever the
// form checks the field. For example employeeRule(10, 15, "phone") hands validInput the typed text
// with 10 and 15 as the bounds.
TextValidator employeeRule(int min, int max, const char* kind) {
    const QString k = QString::fromLatin1(kind);
    return [min, max, k](const QString& v) { return validInput(v, min, max, k); };
}

// The name becomes the object name, and EmployeeFormPage::field() finds the widget by it, so
// renaming one here breaks that lookup. The same key gives both the hint and the label. An empty
// rule gives a field without a validator that is not marked as required.
CustomTextForm* employeeField(const char* name, TextEditingController* c, const char* key, AppIcon icon,
                              TextValidator rule, bool number, FocusNode* focus, FocusNode* next, int lines = 1) {
    CustomTextForm::Options o;
    o.hintText = txt(QString::fromLatin1(key));
    o.labelText = txt(QString::fromLatin1(key));
    o.icon = icon;
    o.controller = c;
    // What the form checks, it refuses empty: marked as required.
    o.isRequired = bool(rule);
    // The move has to come after isRequired is worked out: a moved-from std::function is in an
    // unspecified state, so testing it later could lose the required mark.
    o.validator = std::move(rule);
    o.isNumber = number;
    o.focusNode = focus;
    o.nextFocusNode = next;
    o.maxLines = lines;
    auto* f = new CustomTextForm(o);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// Both halves have stretch 1, so they share the row evenly. With b null a stretch takes the second
// half, which keeps a field standing alone as wide as the fields in the full rows above and below
// it.
QWidget* employeePair(QWidget* a, QWidget* b) {
    auto* w = new QWidget;
    auto* h = paddedRow(w, 0, 12);
    h->addWidget(a, 1);
    if (b) h->addWidget(b, 1);
    else h->addStretch(1);
    return w;
}

// Creates the badge without text. refresh() writes the text and hides the badge while there is no
// number to show. The background is the text colour at 0.12 opacity, so one colour decides the
// whole look.
QLabel* employeeBadge(const char* name, const QColor& fg) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 10px; font-weight: 600;")
                         .arg(KitPalette::css(KitPalette::alpha(fg, 0.12)), KitPalette::css(fg)));
    return l;
}

// Choices of a fixed list of keyed texts.
DropdownField* employeeChoice(const char* name, const char* labelKey, AppIcon icon,
                              const QList<QPair<QString, const char*>>& items, std::function<void(const QString&)> pick) {
    // Each item pairs the value to store with the key of the text to show. The texts are built in
    // the order of the items, so a combo box index is also an index into items.
    QStringList texts;
    for (const auto& it : items) texts.append(txt(QString::fromLatin1(it.second)));
    auto* d = new DropdownField(txt(QString::fromLatin1(labelKey)), txt(QString::fromLatin1(labelKey)), icon, texts, -1,
                                [items, pick](int i) {
                                    // The callback receives an index and passes on the stored
                                    // value, so picking the second gender hands over "female" and
                                    // not its translated text. An index of -1, meaning no choice,
                                    // is dropped here and does not reach pick.
                                    if (i >= 0 && i < items.size()) pick(items[i].first);
                                },
                                {});
    d->setObjectName(QString::fromLatin1(name));
    // Keeps the stored values on the widget, in the same order as the texts, so that
    // employeeShowChoice() can turn a value back into an index. The lambda is called on the spot,
    // so capturing items by reference does not outlive the argument.
    d->setProperty("values", [&items] {
        QStringList v;
        for (const auto& it : items) v.append(it.first);
        return v;
    }());
    return d;
}

// The reverse of a pick: looks up the value's position in the "values" property and shows that
// entry. For the gender field "female" is found at 1. A value that is not in the list gives -1,
// which shows no choice. The combo box's signals are blocked meanwhile, so that showing the state
// is not taken for a pick by the user.
void employeeShowChoice(DropdownField* d, const QString& value) {
    const int at = int(d->property("values").toStringList().indexOf(value));
    const QSignalBlocker block(d->comboBox());
    d->setCurrentIndex(at);
}

// The focus move that follows a pick, a moment later. It gives way to the
// user: a key or a button pressed in that moment means they have gone on by
// themselves (clicked into another field, started typing), and the focus
// stays where they put it. Otherwise a busy machine's late timer pulls the
// caret out of the field being typed in and the rest of the text lands in
// the next field.
class PendingFocusMove : public QObject {
public:
    // The parent is the widget about to get the focus, or the focus node when its target is no
    // widget. If that parent is destroyed during the delay, this object goes with it, and both
    // timers are dropped because they use it as their context.
    PendingFocusMove(FocusNode* next, int delayMs)
        : QObject(qobject_cast<QWidget*>(next->target()) ? next->target() : next), m_next(next) {
        setObjectName(QStringLiteral("pendingFocusMove"));
        // Armed once the pick's own key or click has been delivered.
        QTimer::singleShot(0, this, [this] {
            if (!m_done) qApp->installEventFilter(this);
        });
        QTimer::singleShot(delayMs, this, [this] {
            // The move may have been called off while this timer was running, in which case the
            // object is just waiting to be deleted. The node must also still exist and be attached
            // to something before it is asked to take the focus.
            if (m_done) return;
            if (m_next && m_next->isAttached()) m_next->requestFocus();
            finish();
        });
    }

protected:
    // Watches the whole application, since the user may press a key or click in any widget. It
    // returns false, so the event still reaches its receiver. Releases are not in the list, so
    // letting go of the button or key that made the pick does not call the move off.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Reached from the event filter or from the timer, whichever comes first. One press can pass
    // through the filter several times on its way to different objects, and m_done turns the
    // repeats into no-ops. Deletion is deferred because the object's own code is still running
    // when this is called.
    void finish() {
        if (m_done) return;
        m_done = true;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    // A QPointer, because the parent is usually the target widget and not the node, so the node
    // could disappear first.
    QPointer<FocusNode> m_next;
    bool m_done = false;
};

// After a pick the focus moves on to the next field, as Enter does in a text field.
void employeeFocusNext(FocusNode* next, int delayMs) {
    // The object is not kept by the caller: it deletes itself once the move is made or called off.
    // A null next means there is nowhere to go, and nothing is created.
    if (next) new PendingFocusMove(next, delayMs);
}

}  // namespace

// The page object is a child of the page widget and ends with it. The optional top widget goes
// above the sections. The edit flag decides the titles, the order of the work fields, the focus
// path through them, and whether the employee code can be typed.
EmployeeFormPage::EmployeeFormPage(QWidget* page, EmployeeFormController* c, bool edit, QWidget* top, AppSystem system)
    : QObject(page), m_c(c), m_edit(edit) {
    // Widgets keep the callbacks below, so each of them holds this guarded pointer and tests it
    // first; a callback that runs after the controller is gone then does nothing.
    QPointer<EmployeeFormController> g(c);
    using B = LocalCustomFormFieldBuilder;
    // The order of these five fields is relied on by field(), which finds them by position: code
    // 0, Arabic name 1, English name 2, email 3, phone 4. Adding, removing or moving one here
    // means changing the list there too. Their focus nodes run from focus1 to focus5, and the
    // phone passes on to focus6, the address in the next section.
    QList<LocalFormRowModel> rows{
        LocalFormRowModel{{B::textField(&c->employeeCodeController, QStringLiteral("782"), AppIcon::Badge,
                                        QStringLiteral("782"), employeeRule(1, 20, ""),
                                        {.focusNode = c->focus1(), .nextFocusNode = c->focus2(), .readOnly = !edit, .isRequired = true})}},
        LocalFormRowModel{{B::textField(&c->nameArController, QStringLiteral("65"), AppIcon::Person, QStringLiteral("65"),
                                        employeeRule(1, 50, ""), {.focusNode = c->focus2(), .nextFocusNode = c->focus3(), .isRequired = true}),
                           B::textField(&c->nameEnController, QStringLiteral("66"), AppIcon::Person, QStringLiteral("66"),
                                        employeeRule(1, 50, ""), {.focusNode = c->focus3(), .nextFocusNode = c->focus4(), .isRequired = true})}},
        LocalFormRowModel{{B::textField(&c->emailController, QStringLiteral("72"), AppIcon::Info, QStringLiteral("72"),
                                        employeeRule(5, 100, "email"), {.focusNode = c->focus4(), .nextFocusNode = c->focus5(), .isRequired = true}),
                           B::textField(&c->phoneController, QStringLiteral("71"), AppIcon::Info, QStringLiteral("71"),
                                        employeeRule(10, 15, "phone"), {.focusNode = c->focus5(), .nextFocusNode = c->focus6(), .isRequired = true})}}};

    auto* sections = new QWidget;
    auto* col = paddedColumn(sections, 0, 16);
    if (top) col->addWidget(top);

    // Personal information.
    {
        auto* body = new QWidget;
        auto* v = new QVBoxLayout(body);
        v->setContentsMargins(0, 0, 0, 0);
        // These choices start with nothing selected; the refresh() at the end of the constructor
        // shows the controller's present values. A pick hands setChoice the controller field it
        // belongs to together with the stored value, for instance "bachelor" and not the text of
        // key 790.
        m_qualification = employeeChoice("qualificationField", "787", AppIcon::Book,
                                         {{QStringLiteral("highSchool"), "788"}, {QStringLiteral("diploma"), "789"},
                                          {QStringLiteral("bachelor"), "790"}, {QStringLiteral("master"), "791"},
                                          {QStringLiteral("phd"), "792"}},
                                         [g](const QString& v) { if (g) g->setChoice(g->qualification, v); });
        m_gender = employeeChoice("genderField", "793", AppIcon::Person,
                                  {{QStringLiteral("male"), "794"}, {QStringLiteral("female"), "795"}},
                                  [g](const QString& v) { if (g) g->setChoice(g->gender, v); });
        m_marital = employeeChoice("maritalField", "796", AppIcon::People,
                                   {{QStringLiteral("single"), "797"}, {QStringLiteral("married"), "798"},
                                    {QStringLiteral("divorced"), "799"}, {QStringLiteral("widowed"), "800"}},
                                   [g](const QString& v) { if (g) g->setChoice(g->maritalStatus, v); });
        m_birth = new DateField(txt("801"), txt("1314"), c->birthDate, [g](const QDate& d) { if (g) g->setBirthDate(d); },
                                {}, false);
        m_birth->setObjectName(QStringLiteral("birthDateField"));
        m_age = employeeBadge("ageBadge", KitPalette::navy);
        v->addWidget(employeePair(employeeField("addressController", &c->addressController, "784", AppIcon::Home, {}, false,
                                                c->focus6(), c->focus7()),
                                  employeeField("nationalIdController", &c->nationalIdController, "785", AppIcon::Badge,
                                                employeeRule(1, 30, "number"), true, c->focus7(), c->focus8())));
        v->addWidget(employeePair(employeeField("nationalityController", &c->nationalityController, "786", AppIcon::Globe,
                                                {}, false, c->focus8(), c->focus9()),
                                  m_qualification));
        v->addWidget(employeePair(m_gender, m_marital));
        v->addWidget(employeePair(m_birth, m_age));
        col->addWidget(section(QStringLiteral("783"), KitPalette::navy, body));
    }
    // Work information.
    {
        auto* body = new QWidget;
        auto* v = new QVBoxLayout(body);
        v->setContentsMargins(0, 0, 0, 0);
        QStringList departmentTexts;
        // The department texts are read from the controller here and not again in refresh(), so
        // the departments must be in place before the page is built. Their order must also stay as
        // it is, since both the pick below and refresh() treat the combo box index as an index
        // into c->departments.
        for (const QVariantMap& d : c->departments)
            departmentTexts.append(translateDatabase(d.value(QStringLiteral("name_ar")).toString(),
                                                     d.value(QStringLiteral("name_en")).toString()));
        m_department = new DropdownField(txt("805"), txt("805"), AppIcon::Building, departmentTexts, -1,
                                         [g](int i) {
                                             if (g && i >= 0 && i < g->departments.size())
                                                 g->onDepartmentChanged(g->departments[i].value(QStringLiteral("id")).toString());
                                         },
                                         {});
        m_department->setObjectName(QStringLiteral("departmentField"));
        // The save refuses a form without them (its checks say so).
        m_department->setRequired(true);
        // Starts without entries because the positions depend on the department; refresh() fills
        // them in. A pick stores the position's id and then, after 50 ms, sends the focus to
        // focus15, the basic salary.
        m_position = new DropdownField(txt("806"), txt("806"), AppIcon::Badge, {}, -1,
                                       [g](int i) {
                                           if (!g || i < 0 || i >= g->positions.size()) return;
                                           g->setPosition(g->positions[i].value(QStringLiteral("id")).toString());
                                           employeeFocusNext(g->focus15(), 50);
                                       },
                                       {});
        m_position->setObjectName(QStringLiteral("positionField"));
        m_position->setRequired(true);
        m_contract = employeeChoice("contractField", "809", AppIcon::Clipboard,
                                    {{QStringLiteral("permanent"), "810"}, {QStringLiteral("temporary"), "811"},
                                     {QStringLiteral("contract"), "812"}},
                                    [g](const QString& v) { if (g) g->setChoice(g->contractType, v); });
        m_status = employeeChoice("employeeStatusField", "813", AppIcon::CheckCircle,
                                  {{QStringLiteral("active"), "723"}, {QStringLiteral("inactive"), "724"},
                                   {QStringLiteral("terminated"), "725"}},
                                  [g, edit](const QString& v) {
                                      if (!g) return;
                                      g->setChoice(g->employeeStatus, v);
                                      // With edit false, focus18 belongs to the experience field,
                                      // which comes next in the layout. With edit true that field
                                      // has focus19 instead, and a status pick leaves the focus
                                      // where it is.
                                      if (!edit) employeeFocusNext(g->focus18(), 50);
                                  });
        // The validator follows the convention that an empty string means no error: a chosen date
        // gives an empty string, a missing one gives the text of key 79. With edit false, a pick
        // sends the focus on to the bank account at focus20.
        m_hire = new DateField(txt("808"), txt("1314"), c->hireDate,
                               [g, edit](const QDate& d) {
                                   if (!g) return;
                                   g->setHireDate(d);
                                   if (!edit) employeeFocusNext(g->focus20(), 150);
                               },
                               DateValidator([](const std::optional<QDate>& d) { return d ? QString() : txt("79"); }),
                               false);
        m_hire->setObjectName(QStringLiteral("hireDateField"));
        // Checked with the other fields, not only after the save was pressed.
        m_hire->setRequired(true);
        m_tenure = employeeBadge("tenureBadge", KitPalette::green);
        auto* basic = employeeField("basicSalaryController", &c->basicSalaryController, "807", AppIcon::Money,
                                    employeeRule(1, 10, "number"), true, c->focus15(), c->focus16());
        // The focus nodes depend on the layout chosen below. With edit true the field has focus19
        // and Enter leads to focus20, the bank account. With edit false it has focus18, the node
        // the status pick aims at, and leads to focus19. Changing one of these places means
        // checking the others.
        auto* experience = employeeField("experienceController", &c->experienceController, "814", AppIcon::Star,
                                         employeeRule(1, 10, "number"), true, edit ? c->focus19() : c->focus18(),
                                         edit ? c->focus20() : c->focus19());
        v->addWidget(employeePair(m_department, m_position));
        // The same widgets in two orders. With edit true the hire date sits beside the basic
        // salary. With edit false it takes the last row by itself, directly before the bank
        // account that its pick moves the focus to.
        if (edit) {
            v->addWidget(employeePair(basic, m_hire));
            v->addWidget(employeePair(m_contract, m_status));
            v->addWidget(employeePair(experience, m_tenure));
        } else {
            v->addWidget(employeePair(basic, nullptr));
            v->addWidget(employeePair(m_contract, m_status));
            v->addWidget(employeePair(experience, m_tenure));
            v->addWidget(employeePair(m_hire, nullptr));
        }
        col->addWidget(section(QStringLiteral("804"), KitPalette::gold, body));
    }
    // Banking, emergency contact.
    col->addWidget(section(QStringLiteral("816"), KitPalette::green,
                           employeePair(employeeField("bankAccountController", &c->bankAccountController, "817",
                                                      AppIcon::Bank, employeeRule(1, 100, "number"), true, c->focus20(),
                                                      c->focus21()),
                                        employeeField("ibanController", &c->ibanController, "818", AppIcon::Bank, {}, false,
                                                      c->focus21(), c->focus22()))));
    // The last link of the focus chain: the contact at focus22 leads to the phone at focus23,
    // which has no next field.
    col->addWidget(section(QStringLiteral("819"), KitPalette::red,
                           employeePair(employeeField("emergencyContactController", &c->emergencyContactController, "820",
                                                      AppIcon::Person, {}, false, c->focus22(), c->focus23()),
                                        employeeField("emergencyPhoneController", &c->emergencyPhoneController, "821",
                                                      AppIcon::Info, employeeRule(10, 15, "phone"), true, c->focus23(),
                                                      nullptr))));
    // Allowances and the salary summary.
    {
        auto* body = new QWidget;
        auto* v = new QVBoxLayout(body);
        v->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        auto* headLabel = new QLabel(QStringLiteral("＋ ") + txt("822"));
        headLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
        head->addWidget(headLabel);
        head->addStretch(1);
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("allowanceCount"));
        m_count->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; padding: 2px 10px;")
                                   .arg(KitPalette::css(KitPalette::navy)));
        head->addWidget(m_count);
        v->addLayout(head);
        // The cards get a container and layout of their own, apart from the heading, the add
        // button and the summary. rebuildAllowances() empties this layout completely, so anything
        // else placed in it would be deleted at the first change of the rows.
        auto* cards = new QWidget;
        m_cards = new QVBoxLayout(cards);
        m_cards->setContentsMargins(0, 0, 0, 0);
        v->addWidget(cards);
        m_addAllowance = new QPushButton(AppIcons::icon(AppIcon::Plus, KitPalette::navy), txt("830"));
        m_addAllowance->setObjectName(QStringLiteral("addAllowanceButton"));
        connect(m_addAllowance, &QPushButton::clicked, this, [g] { if (g) g->addAllowance(); });
        v->addWidget(m_addAllowance);
        auto* summary = new QFrame;
        summary->setObjectName(QStringLiteral("salarySummary"));
        summary->setStyleSheet(QStringLiteral("#salarySummary { background: %1; border-radius: 10px; }")
                                   .arg(KitPalette::css(KitPalette::cream)));
        auto* s = new QVBoxLayout(summary);
        auto* st = new QLabel(txt("831"));
        st->setStyleSheet(QStringLiteral("font-weight: bold;"));
        s->addWidget(st);
        m_basic = new QLabel;
        m_basic->setObjectName(QStringLiteral("summaryBasic"));
        m_total = new QLabel;
        m_total->setObjectName(QStringLiteral("summaryAllowances"));
        m_net = new QLabel;
        m_net->setObjectName(QStringLiteral("summaryNet"));
        // The three amount labels are created empty, and _salaryRow only styles and places them.
        // The members keep pointing at them so that refresh() can write the figures.
        s->addWidget(_salaryRow(QStringLiteral("832"), m_basic, KitPalette::darkNavy, false));
        s->addWidget(_salaryRow(QStringLiteral("833"), m_total, KitPalette::green, false));
        auto* rule = new QFrame;
        rule->setFrameShape(QFrame::HLine);
        s->addWidget(rule);
        s->addWidget(_salaryRow(QStringLiteral("834"), m_net, KitPalette::navy, true));
        v->addWidget(summary);
        col->addWidget(section(QStringLiteral("822"), KitPalette::gold, body));
    }
    // Notes.
    {
        CustomTextForm::Options o;
        o.hintText = txt("835");
        o.labelText = txt("513");
        o.icon = AppIcon::Edit;
        // The notes have no validator, so they may stay empty, and no focus node, so they are
        // outside the Enter chain.
        o.controller = &c->notesController;
        o.maxLines = 3;
        auto* notes = new CustomTextForm(o);
        notes->setObjectName(QStringLiteral("notesController"));
        col->addWidget(section(QStringLiteral("513"), KitPalette::grey, notes));
    }
    // Photo.
    {
        auto* body = new QWidget;
        auto* v = new QVBoxLayout(body);
        m_preview = new QLabel;
        m_preview->setObjectName(QStringLiteral("photoPreview"));
        m_preview->setFixedSize(150, 150);
        // Qt must not stretch the picture to the label, because refresh() already supplies one cut
        // to 150 by 150.
        m_preview->setScaledContents(false);
        v->addWidget(m_preview, 0, Qt::AlignHCenter);
        m_imageButton = new QPushButton(AppIcons::icon(AppIcon::Person, KitPalette::navy), txt("837"));
        m_imageButton->setObjectName(QStringLiteral("imageButton"));
        connect(m_imageButton, &QPushButton::clicked, this, [g] { if (g) g->choseImage(); });
        v->addWidget(m_imageButton, 0, Qt::AlignHCenter);
        col->addWidget(section(QStringLiteral("836"), KitPalette::navy, body));
    }

    // The sections have to end up inside m_form, since field() searches its children for every
    // field that is not one of the top five.
    m_form = systemFormScreen(system, edit ? QStringLiteral("32") : QStringLiteral("30"), QStringLiteral("15"),
                                       QStringLiteral("14"), &c->formKey, rows,
                                       [g] {
                                           if (g) g->save();
                                       },
                                       edit ? QStringLiteral("838") : QStringLiteral("432"), c->statusRequest(),
                                       {.useConfirmationDialog = false, .additionalWidget = sections});
    mountFormScreen(page, m_form, c);
    // Connected before the first refresh() below, which is needed because a freshly built page has
    // no choices, badges or totals until the controller's state has been copied in. The connection
    // ends when either object is destroyed.
    connect(c, &EmployeeFormController::changed, this, [this] { refresh(); });
    refresh();
}

// Puts the child into a titled card, whose layout takes it over. The title key is kept as a
// property, so a section can be recognised whatever language its title is shown in. The style
// names #employeeSection so that the border does not spread to the widgets inside the card.
QWidget* EmployeeFormPage::section(const QString& titleKey, const QColor& accent, QWidget* child) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("employeeSection"));
    card->setProperty("titleKey", titleKey);
    card->setStyleSheet(QStringLiteral("#employeeSection { border: 1px solid %1; border-radius: 12px; background: white; }")
                            .arg(KitPalette::css(KitPalette::line)));
    auto* v = new QVBoxLayout(card);
    auto* head = new QHBoxLayout;
    QFrame* bar = accentBar(accent, 22);
    head->addWidget(bar);
    auto* title = new QLabel(txt(titleKey));
    title->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    head->addWidget(title);
    head->addStretch(1);
    v->addLayout(head);
    v->addWidget(child);
    return card;
}

// The label argument is a translation key, while value is the caller's own QLabel, placed here and
// filled later. Bold affects both sides of the row, and also raises the amount to 16px.
QWidget* EmployeeFormPage::_salaryRow(const QString& label, QLabel* value, const QColor& colour, bool bold) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(txt(label));
    l->setStyleSheet(bold ? QStringLiteral("font-weight: bold;") : QString());
    h->addWidget(l);
    h->addStretch(1);
    value->setStyleSheet(QStringLiteral("color: %1; %2").arg(KitPalette::css(colour),
                                                            bold ? QStringLiteral("font-weight: bold; font-size: 16px;")
                                                                 : QString()));
    h->addWidget(value);
    h->addWidget(new DynamicCurrencyImage(22, 22));
    return w;
}

// The cards come in the order of the controller's rows. Cards replaced by a rebuild are missing
// from the result even while they await deletion, because they have already been taken out of the
// layout.
QList<QWidget*> EmployeeFormPage::allowanceCards() const {
    QList<QWidget*> out;
    for (int i = 0; i < m_cards->count(); ++i)
        if (QWidget* w = m_cards->itemAt(i)->widget()) out.append(w);
    return out;
}

// The five top fields are found by their place in the form: "nameEnController" is at 2, so the
// third text field is returned. value() gives null instead of failing if the form has fewer. Other
// names are looked up as object names, and an unknown one gives null.
CustomTextForm* EmployeeFormPage::field(const QString& name) const {
    static const QStringList top{QStringLiteral("employeeCodeController"), QStringLiteral("nameArController"),
                                 QStringLiteral("nameEnController"), QStringLiteral("emailController"),
                                 QStringLiteral("phoneController")};
    const int at = int(top.indexOf(name));
    if (at >= 0) return m_form->textFields().value(at);
    return m_form->findChild<CustomTextForm*>(name);
}

// The index must be valid, as it is not checked here. The callbacks keep this index and not the
// row, so a card is right only while its row stays in place. If row 0 of three is removed, the
// former row 1 becomes row 0, and its old card would act on the wrong one; refresh() therefore
// rebuilds all the cards.
QWidget* EmployeeFormPage::allowanceCard(int index) {
    EmployeeFormController* c = m_c;
    const EmployeeAllowanceRow& row = c->allowances[index];
    const std::optional<QVariantMap> kind = StaticEmployeeData::getAllowanceById(row.allowanceId.value_or(QString()));
    // The kind decides the wording, the icon and the % sign. If no kind is found for the row,
    // percentage is false: the card shows the plain amount texts and leaves out the info line at
    // the bottom.
    const bool percentage = kind && kind->value(QStringLiteral("type")).toString() == QLatin1String("percentage");
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("allowanceCard"));
    card->setStyleSheet(QStringLiteral("#allowanceCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(KitPalette::css(KitPalette::line)));
    auto* v = new QVBoxLayout(card);
    auto* first = new QHBoxLayout;
    QStringList texts;
    int current = -1;
    for (int i = 0; i < c->availableAllowances.size(); ++i) {
        const QVariantMap& a = c->availableAllowances[i];
        texts.append(translateDatabase(a.value(QStringLiteral("name_ar")).toString(), a.value(QStringLiteral("name_en")).toString()));
        // The index stays -1, showing no choice, if the row has no allowance yet or its id is not
        // among the available ones.
        if (row.allowanceId && a.value(QStringLiteral("id")).toString() == *row.allowanceId) current = i;
    }
    QPointer<EmployeeFormController> g(c);
    auto* kindField = new DropdownField(txt("824"), txt("824"), AppIcon::Payments, texts, current,
                                        [g, index](int i) {
                                            if (g && i >= 0 && i < g->availableAllowances.size())
                                                g->updateAllowance(index, g->availableAllowances[i].value(QStringLiteral("id")).toString());
                                        },
                                        {});
    kindField->setObjectName(QStringLiteral("allowanceKind"));
    first->addWidget(kindField, 1);
    auto* remove = new QPushButton(AppIcons::icon(AppIcon::Delete, KitPalette::red), QString());
    remove->setObjectName(QStringLiteral("removeAllowance"));
    remove->setToolTip(MyTranslation::currentLanguage() == QLatin1String("ar") ? QStringLiteral("حذف") : QStringLiteral("Remove"));
    connect(remove, &QPushButton::clicked, this, [g, index] { if (g) g->removeAllowance(index); });
    first->addWidget(remove, 0, Qt::AlignBottom);
    v->addLayout(first);
    CustomTextForm::Options o;
    o.hintText = txt(percentage ? QStringLiteral("826") : QStringLiteral("827"));
    o.labelText = txt(percentage ? QStringLiteral("825") : QStringLiteral("280"));
    o.icon = percentage ? AppIcon::Percent : AppIcon::Money;
    // The field edits the row's own text controller, so text already typed is still there when the
    // card is built again.
    o.controller = row.controller.get();
    o.isNumber = true;
    // Passes on each change of the text with the row's index. The amount is not part of the shape
    // compared in refresh(), so typing here does not rebuild the card and the caret stays in the
    // field.
    o.onChanged = [g, index](const QString& text) { if (g) g->setAllowanceAmountText(index, text); };
    auto* amount = new CustomTextForm(o);
    amount->setObjectName(QStringLiteral("allowanceAmount"));
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(amount, 1);
    if (percentage) amountRow->addWidget(new QLabel(QStringLiteral("%")));
    v->addLayout(amountRow);
    if (kind) {
        auto* info = new QLabel(txt(percentage ? QStringLiteral("828") : QStringLiteral("829")));
        info->setObjectName(QStringLiteral("allowanceInfo"));
        info->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
        v->addWidget(info);
    }
    return card;
}

void EmployeeFormPage::rebuildAllowances() {
    // takeAt() removes the layout item but leaves its widget alive, and the item now belongs to
    // this code, hence the delete below. The old card is hidden at once because deleteLater()
    // waits for the event loop, and until then it would still be visible among the new cards.
    while (QLayoutItem* item = m_cards->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            // A card's own button may be what changed the rows.
            w->deleteLater();
        }
        delete item;
    }
    for (int i = 0; i < m_c->allowances.size(); ++i) m_cards->addWidget(allowanceCard(i));
}

// Copies the controller's whole state into the widgets on each change, without asking what
// changed, so it must be fine to run repeatedly. Steps that would disturb the user, such as
// refilling the positions or rebuilding the cards, are done only when a remembered value differs.
void EmployeeFormPage::refresh() {
    EmployeeFormController* c = m_c;
    if (!c) return;
    // Departments and positions.
    int dept = -1;
    for (int i = 0; i < c->departments.size(); ++i)
        if (c->selectedDepartment && c->departments[i].value(QStringLiteral("id")).toString() == *c->selectedDepartment) dept = i;
    {
        // Without the block, setting the index from here could come back as a pick and run
        // onDepartmentChanged in the middle of a refresh.
        const QSignalBlocker block(m_department->comboBox());
        m_department->setCurrentIndex(dept);
    }
    const QString positionsOf = c->selectedDepartment.value_or(QString());
    QComboBox* pos = m_position->comboBox();
    {
        // The block covers the refill as well as the index. A QComboBox selects its first entry
        // when one is added to an empty list, which would otherwise be reported as a position the
        // user picked. Setting the index at the end undoes that selection when no position is
        // chosen.
        const QSignalBlocker block(pos);
        // The entries are refilled only when the department id changes. The controller must
        // therefore already hold the new department's positions when it first reports the change;
        // positions replaced later under the same id would not reach the list.
        if (positionsOf != m_positionsOf) {
            m_positionsOf = positionsOf;
            pos->clear();
            // Position names are shown in Arabic in both languages.
            for (const QVariantMap& p : c->positions) pos->addItem(p.value(QStringLiteral("name_ar")).toString());
        }
        int at = -1;
        for (int i = 0; i < c->positions.size(); ++i)
            if (c->selectedPosition && c->positions[i].value(QStringLiteral("id")).toString() == *c->selectedPosition) at = i;
        m_position->setCurrentIndex(at);
    }
    employeeShowChoice(m_qualification, c->qualification);
    employeeShowChoice(m_gender, c->gender);
    employeeShowChoice(m_marital, c->maritalStatus);
    employeeShowChoice(m_contract, c->contractType);
    employeeShowChoice(m_status, c->employeeStatus);
    m_hire->setDate(c->hireDate);
    m_birth->setDate(c->birthDate);
    const std::optional<int> age = c->calculateAge();
    // Without a value the badge is hidden, not shown with a zero. The text is put together from
    // two keys around the number, so an age of 30 reads as the text of 802, then 30, a space and
    // the text of 803. The tenure badge works the same way.
    m_age->setVisible(age.has_value());
    if (age) m_age->setText(txt("802") + QString::number(*age) + QStringLiteral(" ") + txt("803"));
    const std::optional<int> tenure = c->calculateExperienceYears();
    m_tenure->setVisible(tenure.has_value());
    if (tenure) m_tenure->setText(txt("815") + QString::number(*tenure) + QStringLiteral(" ") + txt("803"));
    // Allowance cards are rebuilt only when their rows change shape, so a
    // field being typed in keeps its focus.
    QString shape;
    // One entry per row: the allowance id, or "-" if none is chosen, then the address of its text
    // controller. A row with id 2 gives "2|address;". Adding or removing a row or changing its
    // kind alters the string, while a new amount does not. The address tells apart rows of the
    // same kind.
    for (const EmployeeAllowanceRow& r : c->allowances)
        shape += r.allowanceId.value_or(QStringLiteral("-")) + QLatin1Char('|') +
                 QString::number(quintptr(r.controller.get())) + QLatin1Char(';');
    if (shape != m_allowanceShape) {
        m_allowanceShape = shape;
        rebuildAllowances();
    }
    m_count->setText(QString::number(c->allowances.size()) + QStringLiteral(" ") + txt("823"));
    // The basic salary is taken from the typed text at this moment, while the total and the net
    // come ready from the controller. All three are rewritten only when changed is emitted, so the
    // controller has to emit it after recalculating.
    m_basic->setText(Money::text(typedNumberOr0(c->basicSalaryController.text())));
    m_total->setText(Money::text(c->totalAllowances));
    m_net->setText(Money::text(c->netSalary));
    if (c->imageFile) {
        // The picture is scaled until it covers the square, then cut from its top left corner. One
        // of 600 by 300 becomes 300 by 150 and keeps its left half. If it cannot be loaded, the
        // preview stays visible but empty, and the button still changes its text, since imageFile
        // is set.
        QPixmap pic(*c->imageFile);
        m_preview->setPixmap(pic.isNull() ? QPixmap()
                                          : pic.scaled(150, 150, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                                .copy(0, 0, 150, 150));
        m_preview->show();
        m_imageButton->setText(txt("370"));
    } else {
        m_preview->clear();
        m_preview->hide();
        m_imageButton->setText(txt("837"));
    }
}
