/*
 * Shows the orders of one controller as state chips, a date bar and a list of cards, and turns
 * clicks into calls on that controller. The constructor builds the stats bar, the toolbar and the
 * list, connects the controller's changed signal to refresh, then calls refresh once itself. A
 * click on a chip, a date or a card action goes to the controller, and its signal brings refresh,
 * which rereads the counts, filter, dates and cards. The controller is held weakly, so the
 * handlers check it first.
 */
#include "widget/purchase_orders/purchase_orders_register_page.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/plain_scroll_area.h"
#include "widget/purchase_orders/purchase_order_card_delegate.h"
#include "widget/purchase_orders/purchase_order_cards_model.h"
#include "widget/purchase_orders/purchase_order_payment_dialog.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

struct ChipSpec {
    // Read with fromLatin1, so it has to stay plain ASCII. The empty key stands for all orders.
    const char* status;
    const char* ar;
    const char* en;
};

// The order here is the order on screen, and also the index by which refresh pairs a chip with its
// texts. A new row gets its chip from buildStatsBar, but its key must be one the controller can
// filter, count and colour by.
const ChipSpec kChips[] = {
    {"", "الكل", "All"},           {"draft", "مسودة", "Draft"},         {"sent", "مُرسل", "Sent"},
    {"confirmed", "مؤكد", "Confirmed"}, {"received", "مستلم", "Received"}, {"cancelled", "ملغي", "Cancelled"},
};

// Pulling the list down (the wheel turned up while it shows its top) reloads it.
class OrdersPullFilter : public QObject {
public:
    // The list is the parent, so the filter is deleted together with the list it points to.
    OrdersPullFilter(QListView* list, std::function<void()> reload) : QObject(list), m_list(list), m_reload(std::move(reload)) {}

protected:
    // Adds up the upward turns made while the list is at its top. A turn down, a sideways turn or
    // an upward turn further down the list sets the sum back to 0, so only an unbroken pull
    // reloads. A list too short to scroll is at its minimum all the time and can be pulled as
    // well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            auto* w = static_cast<QWheelEvent*>(event);
            if (w->angleDelta().y() > 0 && m_list->verticalScrollBar()->value() == m_list->verticalScrollBar()->minimum()) {
                m_pulled += w->angleDelta().y();
                // One notch of a common wheel is 120, so it takes three: 120, 240, then 360
                // reaches the limit, clears the sum and reloads. Smaller touchpad steps add up the
                // same way.
                if (m_pulled >= 3 * 120) {
                    m_pulled = 0;
                    if (m_reload) m_reload();
                }
            } else {
                m_pulled = 0;
            }
        }
        // The base returns false, so the wheel event still reaches the list and scrolls it.
        return QObject::eventFilter(watched, event);
    }

private:
    QListView* m_list;
    std::function<void()> m_reload;
    int m_pulled = 0;
};

// Gives the object name that buildStatsBar sets and chip() looks for, so both have to go through
// here. An empty status gives chip_all, draft gives chip_draft.
QString chipName(const QString& status) {
    return QStringLiteral("chip_") + (status.isEmpty() ? QStringLiteral("all") : status);
}

}  // namespace

// With a null controller the page takes the local frame, and refresh and the click handlers return
// at once. The widgets are built before refresh is connected or called, because it writes to the
// model, the status view, the chips and the toolbar buttons.
PurchaseOrdersRegisterPage::PurchaseOrdersRegisterPage(PurchaseOrdersViewController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    auto* body = new QWidget;
    auto* col = paddedColumn(body, 12, 10);
    col->addWidget(buildStatsBar());
    col->addWidget(buildToolbar());

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("orderCards"));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view use one card's size for all of them, so the delegate has to give every card
    // the same height.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView { background: white; border: none; }"));
    m_model = new PurchaseOrderCardsModel(m_c, this);
    m_list->setModel(m_model);
    auto* delegate = new PurchaseOrderCardDelegate(m_list);
    m_list->setItemDelegate(delegate);
    connect(delegate, &PurchaseOrderCardDelegate::actionRequested, this, &PurchaseOrdersRegisterPage::onAction);
    connect(delegate, &PurchaseOrderCardDelegate::cardOpened, this,
            [this](qint64 id) { onAction(id, QStringLiteral("print")); });
    // Wheel events arrive at the viewport, not at the list itself, so the filter has to sit there.
    m_list->viewport()->installEventFilter(new OrdersPullFilter(m_list, [this] {
        if (m_c) m_c->getData();
    }));
    m_view = new HandlingDataView(m_list);
    m_view->setObjectName(QStringLiteral("ordersStatusView"));
    col->addWidget(m_view, 1);

    const QString title = translateDatabase("أوامر الشراء", "Purchase Orders");
    // Only a controller that is present and not local gets the online layout. The casts give both
    // branches one type, which the conditional operator needs.
    QWidget* frame = (m_c && !m_c->isLocal())
                         ? static_cast<QWidget*>(new CustomOnlineMainLayout(body, {.showBackButton = true, .title = title}))
                         : static_cast<QWidget*>(new CustomLocalMainLayout(body, {.showBackButton = true, .title = title}));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);

    if (m_c) {
        connect(m_c, &Controller::changed, this, &PurchaseOrdersRegisterPage::refresh);
        // The asker is handed to the controller, which this page does not own. If it is called
        // once the page is gone, the guard is null and the dialog gets no parent instead of a
        // dangling one.
        QPointer<QWidget> guard(this);
        m_c->setPaymentAsker([guard](const QList<PurchaseOrdersViewController::PaymentChoice>& methods,
                                     const QString& initial, PurchaseOrdersViewController::PaymentAnswer answer) {
            PurchaseOrderPaymentDialog::ask(guard, methods, initial, std::move(answer));
        });
    }
    refresh();
}

// Makes one chip for each row of kChips, still without text; refresh adds count and name and marks
// the chosen one. The scroll area lets a narrow window move the chips sideways instead of cutting
// them off.
QWidget* PurchaseOrdersRegisterPage::buildStatsBar() {
    auto* row = new QWidget;
    auto* h = paddedRow(row, 0, 8);
    for (const ChipSpec& spec : kChips) {
        const QString status = QString::fromLatin1(spec.status);
        const QColor color = PurchaseOrdersViewController::getStatusColor(status);
        auto* chip = new QPushButton;
        chip->setObjectName(chipName(status));
        chip->setProperty("status", status);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setMinimumSize(96, 56);
        // The chip of the filter applied is the one that looks chosen: a
        // deeper tint and a frame in its colour. A click leaves no focus
        // look behind, which read as a second chosen chip.
        chip->setCheckable(true);
        chip->setFocusPolicy(Qt::TabFocus);
        chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                                           "border-radius: 12px; padding: 6px 14px; font-weight: bold; }"
                                           "QPushButton:checked { background: %4; border: 2px solid %2; }")
                                .arg(KitPalette::css(KitPalette::alpha(color, 0.08)), KitPalette::css(color),
                                     KitPalette::css(KitPalette::alpha(color, 0.3)),
                                     KitPalette::css(KitPalette::alpha(color, 0.22))));
        // Qt flips a checkable button before it sends clicked, so a click on the chosen chip
        // arrives with that chip already unchecked. The chips are in no exclusive group, so the
        // loop sets all of them from the clicked status.
        connect(chip, &QPushButton::clicked, this, [this, status] {
            if (!m_c) return;
            // Chosen again, a chip stays chosen until the filter says otherwise.
            for (QPushButton* c : m_chips) c->setChecked(c->property("status").toString() == status);
            if (status.isEmpty()) m_c->applyFilter();
            else m_c->applyFilter(status);
        });
        m_chips.append(chip);
        h->addWidget(chip);
    }
    h->addStretch(1);
    QScrollArea* scroll = plainScrollArea(row);
    scroll->setObjectName(QStringLiteral("ordersStatsBar"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFixedHeight(72);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);
    row->setObjectName(QStringLiteral("ordersChips"));
    // The name in the selector keeps the rule to this row; without it, a style sheet applies to
    // the child widgets too.
    row->setStyleSheet(QStringLiteral("QWidget#ordersChips { background: transparent; }"));
    return scroll;
}

// Creates the date buttons and the clear button that refresh later gives their text, look and
// visibility, so it has to run before the first refresh.
QWidget* PurchaseOrdersRegisterPage::buildToolbar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("ordersToolbar"));
    bar->setStyleSheet(QStringLiteral("QFrame#ordersToolbar { background: white; border: 1px solid %1; border-radius: 12px; }")
                           .arg(KitPalette::css(KitPalette::line)));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(10, 8, 10, 8);
    auto dateField = [this](const char* name, bool start) {
        auto* b = new QPushButton(AppIcons::icon(AppIcon::Calendar, KitPalette::navy, 18), QString());
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(40);
        connect(b, &QPushButton::clicked, this, [this, start] { pickDate(start); });
        return b;
    };
    m_start = dateField("startDate", true);
    m_end = dateField("endDate", false);
    h->addWidget(m_start, 1);
    h->addWidget(m_end, 1);
    auto* add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), translateDatabase("جديد", "New"));
    add->setObjectName(QStringLiteral("newOrder"));
    add->setCursor(Qt::PointingHandCursor);
    add->setMinimumHeight(40);
    add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 0 16px; "
                                      "font-weight: bold; }")
                           .arg(KitPalette::css(KitPalette::navy)));
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->goToAdd();
    });
    h->addWidget(add);
    m_clear = new QPushButton(AppIcons::icon(AppIcon::Close, KitPalette::red, 18), QString());
    m_clear->setObjectName(QStringLiteral("clearFilters"));
    m_clear->setToolTip(translateDatabase("مسح الفلاتر", "Clear Filters"));
    m_clear->setFixedSize(40, 40);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: 8px; }")
                               .arg(KitPalette::css(KitPalette::alpha(KitPalette::red, 0.1))));
    connect(m_clear, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->clearFilters();
    });
    h->addWidget(m_clear);
    return bar;
}

// A status that has no chip gives nullptr, so callers must be ready for that.
QPushButton* PurchaseOrdersRegisterPage::chip(const QString& status) const {
    for (QPushButton* c : m_chips)
        if (c->objectName() == chipName(status)) return c;
    return nullptr;
}

// The chosen day comes back through the callback, which stores it in the controller and filters by
// both dates, so picking a start keeps the end chosen before.
QDialog* PurchaseOrdersRegisterPage::pickDate(bool start) {
    const DayPickerNames names{QStringLiteral("ordersDateDialog"), QStringLiteral("ordersDateCalendar"),
                               QStringLiteral("ordersDateCancel"), QStringLiteral("ordersDateOk")};
    // The callback can run after the controller is gone, so it holds a weak pointer and does
    // nothing once that is null.
    QPointer<PurchaseOrdersViewController> c = m_c;
    return openDayPicker(this, names, QDate(2020, 1, 1), QDate(2100, 1, 1), AppClock::today(), this,
                         [c, start](const QDate& day) {
                             if (!c) return;
                             // Year first and padded with zeros, so the text sorts in date order:
                             // 5 March 2024 becomes 2024-03-05. refresh puts this same text on the
                             // button.
                             const QString picked = day.toString(QStringLiteral("yyyy-MM-dd"));
                             if (start) c->startDate = picked;
                             else c->endDate = picked;
                             // The dates alone: the state filter is cleared.
                             c->applyFilter(std::nullopt, c->startDate, c->endDate);
                         });
}

// A card sends only an id and an action name, so the order is looked up anew at each click. An
// order no longer found is ignored, and so is an unknown action name.
void PurchaseOrdersRegisterPage::onAction(qint64 id, const QString& action) {
    if (!m_c) return;
    const std::optional<PurchaseOrderModel> order = m_c->findOrder(id);
    if (!order) return;
    if (action == QLatin1String("print")) m_c->printOrder(*order);
    else if (action == QLatin1String("edit")) m_c->goToEdit(*order);
    else if (action == QLatin1String("send")) m_c->updateStatus(id, QStringLiteral("sent"));
    else if (action == QLatin1String("confirm")) m_c->updateStatus(id, QStringLiteral("confirmed"));
    else if (action == QLatin1String("convert")) m_c->convertToInvoice(id);
    else if (action == QLatin1String("cancel")) m_c->updateStatus(id, QStringLiteral("cancelled"));
    else if (action == QLatin1String("delete")) m_c->deleteOrder(id);
}

void PurchaseOrdersRegisterPage::refresh() {
    if (!m_c) return;
    m_model->reload();
    m_view->setStatusRequest(m_c->statusRequest);
    // m_chips was filled from kChips in order, so i means the same state in both. Reordering one
    // of them alone would put counts and names on the wrong chips.
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const ChipSpec& spec = kChips[i];
        const QString status = QString::fromLatin1(spec.status);
        // Three drafts show as 3 on the first line with Draft below it.
        m_chips[i]->setText(QString::number(m_c->chipCount(status)) + QLatin1Char('\n') + translateDatabase(spec.ar, spec.en));
        m_chips[i]->setChecked(status == m_c->statusFilter);
    }
    auto show = [](QPushButton* b, const QString& date, const char* ar, const char* en) {
        b->setText(date.isEmpty() ? translateDatabase(ar, en) : date);
        b->setStyleSheet((QStringLiteral("QPushButton { color: %1; border: 1px solid ") + KitPalette::css(KitPalette::line) + QStringLiteral("; border-radius: 8px; "
                                        "text-align: left; padding: 0 10px; }"))
                             .arg(date.isEmpty() ? KitPalette::hex(KitPalette::grey) : KitPalette::hex(KitPalette::darkNavy)));
    };
    show(m_start, m_c->startDate, "من تاريخ", "From Date");
    show(m_end, m_c->endDate, "إلى تاريخ", "To Date");
    // Depends on the dates alone: with just a state chip chosen, the button stays hidden.
    m_clear->setVisible(!m_c->startDate.isEmpty() || !m_c->endDate.isEmpty());
}
