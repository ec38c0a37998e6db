/*
 * Builds a voucher register page, for payments or receipts, and keeps it in step with its
 * controller. The constructor lays out the filter bar and the table, then wires each control to a
 * controller call; no handler changes the table itself. The controller answers with its changed
 * signal, and refresh() copies model, status and filter values back into the widgets. The
 * controller therefore holds the filter state, and the combo boxes only mirror it. Without a
 * controller the page is still drawn, as a payment register with nothing connected.
 */
#include "widget/voucher_registers/voucher_register_page.h"

#include "controller/vouchers/voucher_register_view_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_page_frame.h"
#include "widget/vouchers/voucher_paper_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

VoucherRegisterPage::VoucherRegisterPage(VoucherRegisterController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    const bool payment = !m_c || m_c->isPayment();
    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 12, 10);

    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("voucherFilters"));
    // The id selector keeps the border on the frame; a bare rule would also reach the child
    // widgets.
    bar->setStyleSheet(QStringLiteral("#voucherFilters { background: white; border: 1px solid %1; border-radius: 10px; }")
                           .arg(KitPalette::css(KitPalette::line)));
    auto* barCol = new QVBoxLayout(bar);
    auto* drops = new QHBoxLayout;
    // Returns the label so that a caller can hide it together with its box, as refresh() does for
    // the branch.
    const auto labelled = [drops](const QString& label, QComboBox* box) {
        auto* l = new QLabel(label);
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        drops->addWidget(l);
        drops->addWidget(box, 1);
        return l;
    };
    m_method = new QComboBox;
    m_method->setObjectName(QStringLiteral("voucherMethodFilter"));
    // The item data, not the translated text, is what the filter calls receive and what refresh()
    // searches for.
    m_method->addItem(txt("97"), QStringLiteral("all"));
    m_method->addItem(txt("2116"), QStringLiteral("cash"));
    m_method->addItem(txt("2117"), QStringLiteral("bank"));
    labelled(txt("274"), m_method);
    m_party = new QComboBox;
    m_party->setObjectName(QStringLiteral("voucherPartyFilter"));
    m_party->addItem(txt("97"), QStringLiteral("all"));
    if (m_c)
        for (const QString& k : m_c->partyKinds()) m_party->addItem(m_c->kindText(k), k);
    labelled(txt(payment ? "2114" : "2042"), m_party);
    m_branch = new QComboBox;
    m_branch->setObjectName(QStringLiteral("voucherBranchFilter"));
    m_branchLabel = labelled(txt("95"), m_branch);
    barCol->addLayout(drops);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(QStringLiteral("+ ") + txt(payment ? "1975" : "1974"));
    m_add->setObjectName(QStringLiteral("voucherAdd"));
    m_add->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 8px;")
                             .arg(KitPalette::css(payment ? KitPalette::red : KitPalette::green)));
    m_clear = new QPushButton(txt("318"));
    m_clear->setObjectName(QStringLiteral("voucherClearFilters"));
    m_clear->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 8px; padding: 8px;").arg(KitPalette::css(KitPalette::navy)));
    buttons->addWidget(m_add, 1);
    buttons->addWidget(m_clear, 1);
    barCol->addLayout(buttons);
    col->addWidget(bar);

    m_list = new CustomTableViewScreen({.showSearch = false, .showAddButton = false});
    m_view = new HandlingDataView(m_list);
    col->addWidget(m_view, 1);

    const MainLayoutArgs args{.showBackButton = true, .title = payment ? QStringLiteral("1975") : QStringLiteral("1973")};
    fillWithSystemLayout(this, content, args, m_c && m_c->isOnline());

    if (m_c) {
        // QComboBox::activated fires on a user's choice only, so setting an index from code in
        // refresh() does not call the filters again.
        connect(m_method, &QComboBox::activated, this, [this](int i) { m_c->applyPaymentMethodFilter(m_method->itemData(i).toString()); });
        connect(m_party, &QComboBox::activated, this, [this](int i) { m_c->applyPartyFilter(m_party->itemData(i).toString()); });
        connect(m_branch, &QComboBox::activated, this, [this](int i) { m_c->applyBranchFilter(m_branch->itemData(i).toString()); });
        connect(m_add, &QPushButton::clicked, m_c, &VoucherRegisterController::goToAddVoucher);
        connect(m_clear, &QPushButton::clicked, m_c, &VoucherRegisterController::clearFilters);
        connect(m_c, &Controller::changed, this, &VoucherRegisterPage::refresh);
        // The asker is handed to the controller and may be called later, so it holds the page by a
        // QPointer, which reads null once the page is deleted.
        QPointer<QWidget> guard(this);
        const QString paperTitle = payment ? QStringLiteral("2010") : QStringLiteral("2036");
        m_c->setPaperAsker([guard, paperTitle](const QString& number, VoucherRegisterController::PaperAnswer answer) {
            VoucherPaperDialog::ask(guard, paperTitle, number, std::move(answer));
        });
    }
    // The first fill; until it runs the branch box has no entries.
    refresh();
}

void VoucherRegisterPage::refresh() {
    if (!m_c) return;
    // With no model yet, the table is left as it is.
    if (m_c->tableModel()) m_list->table()->showModel(m_c->tableModel());
    m_view->setStatusRequest(m_c->statusRequest());
    const auto choose = [](QComboBox* box, const QString& value) {
        const QSignalBlocker block(box);
        // findData() gives -1 for a value not in the list, and max(0, -1) = 0 then selects the
        // first entry, "all".
        box->setCurrentIndex(std::max(0, box->findData(value)));
    };
    choose(m_method, m_c->paymentMethodFilter());
    choose(m_party, m_c->partyFilter());
    const auto branches = m_c->branchChoices();
    {
        // The branch list is rebuilt on each refresh, with signals blocked while it is emptied and
        // refilled.
        const QSignalBlocker block(m_branch);
        m_branch->clear();
        m_branch->addItem(txt("97"), QStringLiteral("all"));
        for (const auto& b : branches) m_branch->addItem(b.second, b.first);
    }
    // With no branches to choose from, box and label both go, leaving no lone caption.
    m_branch->setVisible(!branches.isEmpty());
    m_branchLabel->setVisible(!branches.isEmpty());
    // Must follow the refill, since clear() dropped the earlier selection.
    choose(m_branch, m_c->branchFilter());
}
