/*
 * Builds the customer picker and carries the chosen customer to the cart. Typing narrows the
 * customers controller's own list; its changed() signal leads to refresh(), which resets the model
 * and picks one of three stacked pages. A click or activation goes through pickRow() to the cart
 * and closes the dialog, while the add button closes it first and leaves a callback with the
 * navigator. The controller and the cart are both held by QPointer, so either may go away while
 * the picker is open.
 */
#include "widget/sales/customer_picker/custom_sales_customer_dialog.h"

#include "controller/parties/party_list_controller.h"
#include "controller/sales/sales_cart_base.h"
#include "core/class/navigator.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/app_icons.h"
#include "widget/general/dialog_host.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_palette.h"
#include "widget/general/rounded_button_sheet.h"
#include "widget/sales/customer_picker/customer_picker_delegate.h"
#include "widget/sales/customer_picker/customer_picker_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Makes a page with a grey picture over a line of text, for the states without rows. It is
// returned without a parent; the stack it is added to takes ownership.
QWidget* pickerNote(AppIcon icon, const QString& text) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel;
    picture->setPixmap(AppIcons::pixmap(icon, KitPalette::grey, 48));
    picture->setAlignment(Qt::AlignCenter);
    col->addWidget(picture);
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(KitPalette::textSheet(KitPalette::grey));
    col->addWidget(label);
    return w;
}

// The icon colour has to follow the fill: white on the filled button, navy on the plain one.
QPushButton* pickerButton(const QString& text, AppIcon icon, bool filled) {
    auto* b = new QPushButton(AppIcons::icon(icon, filled ? Qt::white : KitPalette::navy, 18), text);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(38);
    b->setStyleSheet(RoundedButtonSheet::of(filled, KitPalette::navy, QStringLiteral("6px 14px")));
    return b;
}

}  // namespace

void showSalesCustomerDialog(SalesCartBase& cart, QWidget* parent) {
    showSalesCustomerDialogOver(new CustomSalesCustomerDialog(cart), parent);
}

// The minimum width is the window's width less 48, held between 280 and kWidth. A window 1000 wide
// gives 480, one of 400 gives 352, and one of 300 gives 280 because 252 is under the floor. It is
// set before opening, so the first layout already has it.
void showSalesCustomerDialogOver(CustomSalesCustomerDialog* dialog, QWidget* parent) {
    // The card's full width where the window has it, so that the search
    // hint and the names have their room.
    if (QWidget* host = dialogHost(parent))
        dialog->panel()->setMinimumWidth(qBound(280, host->width() - 48, CustomSalesCustomerDialog::kWidth));
    dialog->openOver(parent);
}

CustomSalesCustomerDialog::CustomSalesCustomerDialog(SalesCartBase& cart, QWidget* parent)
    : CustomSalesCustomerDialog(cart, Services::find<CustomersViewController>(),
                                     QStringLiteral("/localCustomersAdd"), parent) {}

// A null customers list is accepted: each use of m_customers is checked, and the picker then shows
// its empty page.
CustomSalesCustomerDialog::CustomSalesCustomerDialog(SalesCartBase& cart,
                                                               CustomersViewController* customers,
                                                               QString addRoute, QWidget* parent)
    : ItemPanelDialog(AppIcon::People, txt("414"), kWidth, parent),
      m_cart(&cart),
      m_customers(customers),
      m_addRoute(std::move(addRoute)) {
    build();
}

// Runs once, from the constructor. The model, the list and the stack must all exist before
// refresh() is connected or called, as it uses them unchecked.
void CustomSalesCustomerDialog::build() {
    setObjectName(QStringLiteral("salesCustomerDialog"));
    setPanelMaxHeight(600);
    // A list kept from an earlier picker may still be narrowed by its search.
    if (m_customers) m_customers->search(QString());

    auto* searchText = new TextEditingController(this);
    m_search = new CustomTextForm({.hintText = txt("415"),
                                   .icon = AppIcon::Search,
                                   .controller = searchText,
                                   .onChanged = [this](const QString& text) {
                                       if (m_customers) m_customers->search(text);
                                   }});
    m_search->setObjectName(QStringLiteral("customerSearch"));
    body()->addWidget(m_search);

    m_body = new QStackedWidget;
    m_body->setMinimumHeight(320);
    // The order of the pages is fixed: refresh() and bodyState() address them by number, 0 for
    // loading, 1 for no match and 2 for the list.
    m_body->addWidget(pickerNote(AppIcon::Refresh, txt("258")));
    m_body->addWidget(pickerNote(AppIcon::Search, txt("416")));
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("customerList"));
    // The view may measure one row and use its size for all of them, which keeps a long list
    // quick. It holds only while the delegate gives every row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    // Rows are as wide as the list: it only ever scrolls down.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of its model or delegate, so both get the list as parent
    // and go with it.
    m_model = new CustomerPickerModel(m_customers, m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CustomerPickerDelegate(m_list));
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { pickRow(index.row()); });
    // activated brings in the keyboard, so Enter on the current row picks it as a click does.
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { pickRow(index.row()); });
    m_body->addWidget(m_list);
    body()->addWidget(m_body, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    m_cancel = pickerButton(txt("141"), AppIcon::Cancel, false);
    m_cancel->setObjectName(QStringLiteral("customerCancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(m_cancel);
    m_addCustomer = pickerButton(txt("68"), AppIcon::Plus, true);
    m_addCustomer->setObjectName(QStringLiteral("customerAdd"));
    connect(m_addCustomer, &QPushButton::clicked, this, &CustomSalesCustomerDialog::addCustomer);
    footer->addWidget(m_addCustomer);
    body()->addLayout(footer);

    if (m_customers) connect(m_customers, &Controller::changed, this, &CustomSalesCustomerDialog::refresh);
    // Clearing the search above happened before the signal was connected, so the first page has to
    // be chosen by a direct call.
    refresh();
}

QString CustomSalesCustomerDialog::bodyState() const {
    switch (m_body->currentIndex()) {
    case 0:
        return QStringLiteral("loading");
    case 1:
        return QStringLiteral("empty");
    default:
        return QStringLiteral("list");
    }
}

// Loading is tested before the row count: a list still on its way has no rows yet and would
// otherwise be reported as having no match.
void CustomSalesCustomerDialog::refresh() {
    m_model->reload();
    if (m_customers && m_customers->statusRequest() == StatusRequest::loading)
        m_body->setCurrentIndex(0);
    else if (m_model->rowCount() == 0)
        m_body->setCurrentIndex(1);
    else
        m_body->setCurrentIndex(2);
}

void CustomSalesCustomerDialog::pickRow(int row) {
    // A row outside the current list comes back as -1. The picker then stays open and the cart
    // keeps its customer.
    const int shown = m_model->shownRowOf(row);
    if (!m_customers || !m_cart || shown < 0) return;
    m_cart->selectCustomer(m_customers->shownRecord(shown));
    accept();
}

void CustomSalesCustomerDialog::addCustomer() {
    // Both values are copied before the dialog closes. The callback runs when the add screen
    // returns, perhaps long after the dialog has gone, so it holds the cart's guarded pointer and
    // nothing of the dialog.
    const QPointer<SalesCartBase> cart = m_cart;
    const QString route = m_addRoute;
    reject();
    Navigator* nav = Navigator::get();
    if (!nav) return;
    nav->to(route, QVariantMap{{QStringLiteral("fromInvoice"), true}},
            [cart](const QVariant& result) {
                // Leaving the add screen without saving brings nothing back.
                const QVariantMap saved = result.toMap();
                // The cart may have been destroyed while the add screen was open; the guarded
                // pointer is then null and the saved customer is not selected anywhere.
                if (!cart || saved.isEmpty()) return;
                cart->selectCustomer(CustomersModel::fromJson(saved));
            });
}
