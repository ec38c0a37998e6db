/*
 * Lets the user pick the cart's customer, or none. The list model keeps the customers beside a
 * list of the positions that match the search; typing rebuilds those positions, and the dialog
 * then flips a stack between the list and the "no results" page by the row count. A click on a row
 * or on the no-customer button writes to the cart and accepts the dialog. The cart sits in a
 * guarded pointer that is tested before use, so the dialog still closes when the cart is gone.
 */
#include "widget/quote_cart/quote_customer_dialog.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Paints a letter's badge once and then hands out the stored pixmap, so redrawing the list does
// not paint it again: "Sara" and "sami" both give "S" and share one entry. The painter is ended
// before the pixmap is stored, because Qt makes a full copy of a pixmap that is still being
// painted on.
QPixmap avatarOf(QHash<QString, QPixmap>& made, const QString& letter) {
    auto found = made.constFind(letter);
    if (found != made.constEnd()) return *found;
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(KitPalette::navy);
    p.drawEllipse(0, 0, 32, 32);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letter);
    p.end();
    made.insert(letter, pm);
    return pm;
}

}  // namespace

QuoteCustomersModel::QuoteCustomersModel(QList<CustomersModel> customers, QObject* parent)
    : QAbstractListModel(parent), m_customers(std::move(customers)) {
    // An empty text matches every customer; without this call m_shown would stay empty and the
    // list would open with no rows.
    _filter(QString());
}

int QuoteCustomersModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QString QuoteCustomersModel::avatarLetter(const CustomersModel& c) {
    const QString name = c.name.value_or(QString());
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

QVariant QuoteCustomersModel::data(const QModelIndex& index, int role) const {
    // Rows count through m_shown, so the bound is the narrowed count, not the number of customers.
    if (!index.isValid() || index.row() >= m_shown.size()) return {};
    const CustomersModel& c = shownAt(index.row());
    if (role == Qt::DisplayRole) {
        QString text = c.name.value_or(QString());
        const QString phone = c.phone.value_or(QString());
        if (!phone.isEmpty()) text += QLatin1Char('\n') + phone;
        return text;
    }
    if (role == Qt::DecorationRole) return avatarOf(m_avatars, avatarLetter(c));
    return {};
}

// Each entry of m_shown is a position in m_customers, so rows keep the list's order and no
// customer is copied. With Sara and Omar in the list, typing "OM" leaves m_shown as [1], and row 0
// is then Omar. m_shown may change only between the two reset calls, which tell the views to drop
// the indexes they hold.
void QuoteCustomersModel::_filter(const QString& query) {
    beginResetModel();
    m_shown.clear();
    const QString lowered = query.toLower();
    for (int i = 0; i < m_customers.size(); ++i) {
        const CustomersModel& c = m_customers.at(i);
        // A missing name or phone counts as an empty one, which a non-empty text never matches.
        if (query.isEmpty() || c.name.value_or(QString()).toLower().contains(lowered) ||
            c.phone.value_or(QString()).contains(query))
            m_shown.append(i);
    }
    endResetModel();
}

QuoteCustomerDialog::QuoteCustomerDialog(QuoteCartController* cart, bool online, QWidget* parent)
    : ItemPanelDialog(AppIcon::People, translateDatabase("اختيار العميل", "Select Customer"), 420, parent), m_cart(cart) {
    setObjectName(QStringLiteral("quoteCustomerDialog"));
    m_model = new QuoteCustomersModel(cart ? cart->customers : QList<CustomersModel>{}, this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("quoteCustomerSearch"));
    m_search->setPlaceholderText(translateDatabase("ابحث بالاسم أو رقم الجوال...", "Search by name or phone..."));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 16), QLineEdit::LeadingPosition);
    // The local picker has a cross that empties the search.
    m_search->setClearButtonEnabled(!online);
    body()->addWidget(m_search);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Filter first: refresh chooses the page by the row count the filter leaves.
        m_model->_filter(t);
        refresh();
    });

    m_body = new QStackedWidget(this);
    m_list = new QListView(m_body);
    m_list->setObjectName(QStringLiteral("quoteCustomerList"));
    m_list->setModel(m_model);
    m_list->setIconSize(QSize(32, 32));
    m_list->setSpacing(2);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { pickRow(i.row()); });
    m_body->addWidget(m_list);
    auto* empty = new QWidget(m_body);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    auto* icon = new QLabel(empty);
    icon->setPixmap(AppIcons::pixmap(AppIcon::Person, KitPalette::grey, 48));
    icon->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(icon);
    auto* none = new QLabel(translateDatabase("لا توجد نتائج", "No results found"), empty);
    none->setObjectName(QStringLiteral("quoteCustomerNoResults"));
    none->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(none);
    emptyColumn->addStretch(1);
    m_body->addWidget(empty);
    body()->addWidget(m_body, 1);

    m_none = new QPushButton(AppIcons::icon(AppIcon::Person, KitPalette::navy, 16),
                             translateDatabase("بدون عميل", "No Customer"), this);
    m_none->setObjectName(QStringLiteral("quoteNoCustomer"));
    connect(m_none, &QPushButton::clicked, this, [this] {
        // No value stands for "no customer" and clears an earlier choice.
        if (m_cart) m_cart->selectCustomers(std::nullopt);
        accept();
    });
    body()->addWidget(m_none);
    m_body->setMinimumHeight(360);
    refresh();
    m_search->setFocus();
}

// Opens the dialog over the given widget and returns it without waiting for an answer. The focus
// is set again after opening, so that typing goes to the search at once.
QuoteCustomerDialog* QuoteCustomerDialog::showFor(QuoteCartController* cart, bool online, QWidget* from) {
    auto* dialog = new QuoteCustomerDialog(cart, online, from);
    dialog->openOver(from);
    dialog->m_search->setFocus();
    return dialog;
}

bool QuoteCustomerDialog::showsNoResults() const { return m_body->currentIndex() == 1; }

// The pages go by the order they were added in the constructor: 0 is the list, 1 the "no results"
// page that showsNoResults tests for.
void QuoteCustomerDialog::refresh() { m_body->setCurrentIndex(m_model->rowCount() > 0 ? 0 : 1); }

void QuoteCustomerDialog::pickRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) return;
    // Taken as a copy, because shownAt returns a reference into the model's own list.
    const CustomersModel chosen = m_model->shownAt(row);
    if (m_cart) m_cart->selectCustomers(chosen);
    accept();
}
