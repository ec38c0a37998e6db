/*
 * Builds a scrolling entry form in the main layout of the chosen system and runs its save. The
 * constructor nests the parts: a card of rows and a card with the button lie in a KitForm, that in
 * a scroll area, that in the main layout, and that in the status view, which fills the screen. The
 * button and the last text field both lead to submit(), which validates through the form key, asks
 * for confirmation if the options want it, and then calls the page's save function. The status
 * view holds the request's state, which the page sets from outside.
 */
#include "widget/general/form_screen.h"

#include "core/class/form_key.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/field_label.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_button.h"
#include "widget/general/kit_form.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Both kits' models carry the same description; the screen draws them alike.
LocalKit::FormFieldModel common(const FormFieldDescription& m) {
    LocalKit::FormFieldModel c;
    // The two models are unrelated types with a common base, so the copy goes through the base; a
    // field added to FormFieldDescription is carried over without a change here.
    static_cast<FormFieldDescription&>(c) = m;
    return c;
}

// The text-field model in item, of either kit: a form both systems share is
// built with one kit's fields and shown in either system's frame.
std::optional<LocalKit::FormFieldModel> ownField(const FormRowItem& item) {
    if (const auto* m = std::get_if<LocalKit::FormFieldModel>(&item)) return *m;
    if (const auto* m = std::get_if<OnlineKit::FormFieldModel>(&item)) return common(*m);
    return std::nullopt;
}

// The style names the card by its object name. A bare QFrame rule would also reach the frames
// inside it, labels included, and draw a border round each.
QFrame* card(const QString& name, QWidget* parent) {
    auto* c = new QFrame(parent);
    c->setObjectName(name);
    c->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid %2; border-radius: 14px; }")
                         .arg(name, KitPalette::line.name()));
    return c;
}

}  // namespace

FormScreen::FormScreen(AppSystem system, const QString& buttonText, const QString& confirmMessage,
                       const QString& confirmTitle, FormKey* formKey, const QList<QList<FormRowItem>>& rows,
                       std::function<void()> onSubmit, const QString& title, StatusRequest statusRequest,
                       FormScreenOptions options, QWidget* parent)
    : QWidget(parent),
      m_system(system),
      m_confirmMessage(confirmMessage),
      m_confirmTitle(confirmTitle),
      m_key(formKey),
      m_onSubmit(std::move(onSubmit)),
      m_options(options) {
    // A page that passes no key gets one owned by the screen; without a key
    // showConfirmationDialog() would return at once and the button would do nothing.
    if (!m_key) m_key = m_ownKey = new FormKey(this);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea#formScroll, QScrollArea#formScroll > QWidget > QWidget "
                                         "{ background: transparent; }"));
    auto* page = new QWidget;
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(8, 8, 8, 8);
    // Made before the cards, since buildFormRows() and the action card take m_form as their
    // parent.
    m_form = new KitForm(m_key, page);
    m_form->setMaximumWidth(kMaxFormWidth);
    auto* v = paddedColumn(m_form, 0, 16);
    v->addWidget(buildFormRows(rows));
    auto* actions = card(QStringLiteral("formActionCard"), m_form);
    auto* a = new QVBoxLayout(actions);
    a->setContentsMargins(16, 16, 16, 16);
    a->addWidget(buildPrimaryButton(buttonText));
    v->addWidget(actions);
    v->addStretch();
    // The form takes the width up to kMaxFormWidth; what a wider page has left goes to the two
    // stretches, which keeps the form centred.
    centre->addStretch(0);
    centre->addWidget(m_form, 1);
    centre->addStretch(0);
    scroll->setWidget(page);

    MainLayoutArgs args;
    args.showBackButton = true;
    args.title = title;
    if (system == AppSystem::Local)
        m_layout = new CustomLocalMainLayout(scroll, args);
    else
        m_layout = new CustomOnlineMainLayout(scroll, args);

    // The status layer covers the whole page, menu included.
    m_status = new HandlingDataView(m_layout, this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_status);
    m_status->setStartingStatus(statusRequest);
}

QWidget* FormScreen::buildFormRows(const QList<QList<FormRowItem>>& rows) {
    auto* main = card(QStringLiteral("formMainCard"), m_form);
    auto* v = paddedColumn(main, 20, 18);
    for (int i = 0; i < rows.size(); ++i) v->addWidget(buildFormRow(rows[i], i == rows.size() - 1));
    // The extra widget lies inside the main card, below the last row and above the button's card.
    if (m_options.additionalWidget) v->addWidget(buildAdditionalWidget(m_options.additionalWidget));
    return main;
}

// Elements become children of the row as they are added, so one list of rows can serve only one
// screen. A null element is passed over and the others divide its room.
QWidget* FormScreen::buildFormRow(const QList<FormRowItem>& row, bool lastRow) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("formRow"));
    auto* h = paddedRow(w, 0, 16);
    for (int i = 0; i < row.size(); ++i) {
        const FormRowItem& item = row[i];
        // True for one item at most: with rows of 2 and 3 items it is the third of the second row.
        // If that item is a ready-made element, no text field gets the submit action.
        const bool last = lastRow && i == row.size() - 1;
        if (auto m = ownField(item)) {
            h->addWidget(buildEnhancedTextField(*m, last), 1, Qt::AlignTop);
        } else if (QWidget* const* el = std::get_if<QWidget*>(&item); el && *el) {
            QWidget* e = *el;
            if (e->property("kitRowShare").toBool()) {
                // Ignored makes the layout disregard the element's own size hint, so a drop-down
                // with long texts gets no more than its stretch of 1. Text fields set the same
                // policy on their column.
                QSizePolicy p = e->sizePolicy();
                p.setHorizontalPolicy(QSizePolicy::Ignored);
                e->setSizePolicy(p);
                h->addWidget(e, 1, Qt::AlignTop);
            } else {
                h->addWidget(e, 0, Qt::AlignTop);
            }
        }
    }
    return w;
}

QWidget* FormScreen::buildEnhancedTextField(const LocalKit::FormFieldModel& m, bool last) {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("formField"));
    column->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Ignored alone would let a crowded row squeeze the field down to nothing.
    column->setMinimumWidth(140);
    auto* v = paddedColumn(column, 0, 0);
    v->addWidget(new FieldLabel(txt(m.label), m.icon, m.isRequired, column));
    v->addSpacing(6);
    CustomTextForm::Options o;
    o.hintText = txt(m.hint);
    // Left empty because the FieldLabel above already shows the label.
    o.labelText = QString();
    o.icon = m.icon;
    o.onIconTap = m.onIconTap;
    o.controller = m.controller;
    o.validator = m.validator;
    o.isNumber = false;
    o.obscureText = m.obscureText;
    o.readOnly = m.readOnly;
    o.maxLines = m.maxLines;
    // The label above says it with its "*"; the frame, without a label of its own, draws none.
    o.isRequired = m.isRequired;
    o.focusNode = m.focusNode;
    o.nextFocusNode = m.nextFocusNode;
    o.textInputAction = last ? TextInputAction::Done : TextInputAction::Next;
    // Only the last field submits; the others carry the Next action and their nextFocusNode.
    if (last) o.onSubmit = [this] { submit(); };
    auto* field = new CustomTextForm(o, column);
    v->addWidget(field);
    m_textFields.append(field);
    return column;
}

// Puts the page's widget in a faintly tinted box, which becomes its parent.
QWidget* FormScreen::buildAdditionalWidget(QWidget* w) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("formAdditional"));
    box->setStyleSheet(QStringLiteral("QFrame#formAdditional { background: %1; border-radius: 12px; }")
                           .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.03))));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 16, 16, 16);
    v->addWidget(w);
    return box;
}

QWidget* FormScreen::buildPrimaryButton(const QString& buttonText) {
    auto* button = new KitButton(txt(buttonText), AppIcon::Save);
    // m_submit keeps the button for the whole life of the screen, while the local pointer gives
    // access to KitButton's own setRadius().
    m_submit = button;
    m_submit->setObjectName(QStringLiteral("submitButton"));
    m_submit->setFixedHeight(kButtonHeight);
    button->setRadius(12);
    QFont f = m_submit->font();
    f.setPixelSize(15);
    f.setBold(true);
    m_submit->setFont(f);
    // After the click: the save action may close the page.
    connect(m_submit, &QPushButton::clicked, this, &FormScreen::submit, Qt::QueuedConnection);
    return m_submit;
}

void FormScreen::setStatusRequest(StatusRequest status) { m_status->setStatusRequest(status); }
StatusRequest FormScreen::statusRequest() const { return m_status->statusRequest(); }

// The button and the last field meet here, so neither can get round the validation or the
// confirmation.
void FormScreen::submit() { showConfirmationDialog(); }

void FormScreen::showConfirmationDialog() {
    // An invalid form stops here, before any question is asked or anything is saved.
    if (!m_key || !m_key->validate()) return;
    if (m_options.useConfirmationDialog) {
        // The screen may be gone by the time the user answers; the guard is then null and the
        // answer saves nothing.
        QPointer<FormScreen> guard(this);
        CustomConfirmationDialog::show(txt(m_confirmTitle), txt(m_confirmMessage), [guard] {
            if (guard) guard->runSave();
        }, this);
        return;
    }
    runSave();
}

// Reached straight from showConfirmationDialog() or from the dialog's callback. The fields were
// validated before the question and are not checked again here.
void FormScreen::runSave() {
    // The save's refusal is said by its dialog: the form stays open to the
    // user under no layer, with what was typed.
    m_status->beginAction();
    // Stays the last step: the save may close the page, so no member should be used after it.
    // Without a save function only the status changes.
    if (m_onSubmit) m_onSubmit();
}
