/*
 * Builds the form that moves money between two accounts, each a cash box or a bank, and hands the
 * transfer to the controller. The controller holds the state: edits are written to it, and its
 * changed signal makes refresh copy that state back into the widgets. Both sides come from the
 * same method and share one index scheme, 0 for from and 1 for to. refresh blocks signals on the
 * boxes and text fields it rewrites, so its own writes do not return as user input. press checks
 * the amount before the transfer is started.
 */
#include "widget/treasury/transfer_frame_page.h"

#include "core/functions/money.h"
#include "widget/general/balance_hint.h"
#include "widget/general/date_field.h"

#include "controller/treasury/transfer_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_page_frame.h"
#include "widget/journal/journal_auto_toggle.h"
#include "widget/general/number_field.h"

#include <QComboBox>
#include <QPointer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The type travels with the id, so that equal ids of the two kinds stay apart: bank 7 becomes
// bank:7 and cash box 7 becomes treasury:7. The box handlers in the constructor split the key
// again, so both places must keep the same prefixes.
QString transferSideKey(TransferSource type, const QString& id) {
    return (type == TransferSource::treasury ? QStringLiteral("treasury:") : QStringLiteral("bank:")) + id;
}

}  // namespace

TransferFramePage::TransferFramePage(TransferControllerImp* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 16, 14);

    // The branch whose cash boxes and banks are offered (online administrators).
    if (m_c && m_c->branchChoice()) {
        QPointer<TransferControllerImp> guard(m_c);
        // The callbacks ask the controller for the branch each time, so the choice is kept in one
        // place. Once the controller is gone, no branch counts as chosen.
        auto* picker = new BranchSelectorWidget(
            m_c->branchChoice(), {.selectedBranchId = [guard] { return guard ? guard->chosenBranchId() : std::nullopt; },
                                  .onChanged = [guard](const std::optional<QString>& id) {
                                      if (guard) guard->chooseBranch(id);
                                  },
                                  .label = txt("95")});
        picker->setObjectName(QStringLiteral("transferBranchSelector"));
        // The picker is not kept in a member, so refresh does not reach it and it needs its own
        // connection.
        connect(m_c, &Controller::changed, picker, &BranchSelectorWidget::refresh);
        col->addWidget(picker);
    }

    // From / To
    auto* sidesBody = new QWidget;
    auto* sidesCol = new QVBoxLayout(sidesBody);
    sidesCol->setContentsMargins(0, 0, 0, 0);
    auto* sidesRow = new QHBoxLayout;
    // Besides the visible half, side(true) creates m_from and m_balance, and side(false) creates
    // m_to; the connections and the refresh at the end of the constructor need them.
    sidesRow->addWidget(side(true), 1, Qt::AlignTop);
    auto* arrow = new QLabel(QStringLiteral("⇄"));
    arrow->setStyleSheet(QStringLiteral("font-size: 22px; color: %1;").arg(KitPalette::css(KitPalette::navy)));
    sidesRow->addWidget(arrow, 0, Qt::AlignVCenter);
    sidesRow->addWidget(side(false), 1, Qt::AlignTop);
    sidesCol->addLayout(sidesRow);
    m_same = new QLabel(QStringLiteral("⚠ ") + translateDatabase(QStringLiteral("لا يمكن التحويل لنفس الحساب"),
                                                                   QStringLiteral("Cannot transfer to the same account")));
    m_same->setObjectName(QStringLiteral("transferSameAccount"));
    m_same->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    m_same->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    sidesCol->addWidget(m_same);
    col->addWidget(card(translateDatabase(QStringLiteral("من / إلى"), QStringLiteral("From / To")), sidesBody));

    // Amount
    auto* amountBody = new QWidget;
    auto* amountCol = new QVBoxLayout(amountBody);
    amountCol->setContentsMargins(0, 0, 0, 0);
    m_amount = new QLineEdit;
    m_amount->setObjectName(QStringLiteral("transferAmount"));
    m_amount->setPlaceholderText(QStringLiteral("0.00"));
    NumberField::mark(m_amount);
    m_amountError = new QLabel;
    m_amountError->setObjectName(QStringLiteral("transferAmountError"));
    m_amountError->setStyleSheet(KitPalette::textSheet(KitPalette::red));
    m_amountError->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // Stays hidden until press finds an error, so an untouched form shows none.
    m_amountError->hide();
    amountCol->addWidget(m_amount);
    amountCol->addWidget(m_amountError);
    col->addWidget(card(translateDatabase(QStringLiteral("المبلغ"), QStringLiteral("Amount")), amountBody));

    // Details
    auto* detailsBody = new QWidget;
    auto* detailsCol = new QVBoxLayout(detailsBody);
    detailsCol->setContentsMargins(0, 0, 0, 0);
    // The kit's date field, as on every other page.
    QPointer<TransferControllerImp> dateOwner(m_c);
    m_date = new DateField(translateDatabase(QStringLiteral("التاريخ"), QStringLiteral("Date")), QString(),
                           m_c ? std::optional<QDate>(m_c->transferDate.date()) : std::nullopt,
                           [dateOwner](const QDate& d) {
                               // The field gives a day only, so the time already stored is kept: a
                               // transfer set to 14:30 stays at 14:30 when another day is picked.
                               if (dateOwner) dateOwner->setTransferDate(QDateTime(d, dateOwner->transferDate.time()));
                           },
                           {}, false);
    m_date->setObjectName(QStringLiteral("transferDate"));
    m_description = new QLineEdit;
    m_description->setObjectName(QStringLiteral("transferDescription"));
    m_description->setPlaceholderText(
        translateDatabase(QStringLiteral("وصف التحويل (اختياري)"), QStringLiteral("Transfer description (optional)")));
    detailsCol->addWidget(m_date);
    detailsCol->addWidget(m_description);
    col->addWidget(card(translateDatabase(QStringLiteral("التفاصيل"), QStringLiteral("Details")), detailsBody));

    col->addWidget(new JournalAutoToggle(QStringLiteral("journal_auto_transfer")), 0, Qt::AlignLeading);
    m_button = new QPushButton(QStringLiteral("⇄ ") +
                               translateDatabase(QStringLiteral("تنفيذ التحويل"), QStringLiteral("Execute Transfer")));
    m_button->setObjectName(QStringLiteral("transferButton"));
    m_button->setMinimumHeight(54);
    m_button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 10px; }"
                                           "QPushButton:disabled { background: %2; }")
                                .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    col->addWidget(m_button);
    col->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    const MainLayoutArgs args{.showBackButton = true,
                              .title = translateDatabase(QStringLiteral("تحويل الأموال"), QStringLiteral("Fund Transfer"))};
    fillWithSystemLayout(this, scroll, args, m_c && m_c->isOnline());

    if (m_c) {
        connect(m_amount, &QLineEdit::textChanged, this, [this](const QString& t) {
            // The controller gets the new text before balanceHint is asked, or the hint would be
            // about the previous amount.
            m_c->amountController.setText(t);
            showBalanceHint(m_balance, m_c->balanceHint());
            // Typing updates an error that is already showing but does not bring up the first one;
            // that is left to press. The message disappears as soon as the text is valid.
            if (m_amountError->isVisible()) {
                const QString e = TransferControllerImp::amountError(t);
                m_amountError->setText(e);
                m_amountError->setVisible(!e.isEmpty());
            }
        });
        connect(m_description, &QLineEdit::textChanged, &m_c->descriptionController, &TextEditingController::setText);
        const auto pick = [this](QComboBox* box, bool fromSide) {
            // activated comes from the user's choice, not from clear or setCurrentIndex, so
            // refilling the boxes in refresh does not choose an account.
            connect(box, &QComboBox::activated, this, [this, box, fromSide](int index) {
                const QString key = box->itemData(index).toString();
                const TransferSource type = key.startsWith(QLatin1String("bank:")) ? TransferSource::bank : TransferSource::treasury;
                // Takes everything after the first colon: bank:12 gives 12, and an id with a colon
                // of its own stays whole, as treasury:a:b gives a:b.
                const QString id = key.section(u':', 1);
                fromSide ? m_c->chooseFrom(type, id) : m_c->chooseTo(type, id);
            });
        };
        pick(m_from, true);
        pick(m_to, false);
        connect(m_button, &QPushButton::clicked, this, &TransferFramePage::press);
        connect(m_c, &Controller::changed, this, &TransferFramePage::refresh);
    }
    // The boxes are still empty and no tab is checked at this point; this first call fills them
    // from the controller.
    refresh();
}

// The first index is the side and the second the type, so m_tabs[0][1] is the bank tab of the from
// side. side stores the tabs by this scheme, and refresh relies on it.
QPushButton* TransferFramePage::typeTab(bool fromSide, bool bank) const { return m_tabs[fromSide ? 0 : 1][bank ? 1 : 0]; }

// Adding body to the layout makes the frame its parent, so the frame deletes it and the caller
// must not. The style selector matches the object name that all these cards share.
QWidget* TransferFramePage::card(const QString& title, QWidget* body) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("transferCard"));
    frame->setStyleSheet(QStringLiteral("#transferCard { background: white; border: 1px solid %1; border-radius: 10px; }")
                             .arg(KitPalette::css(KitPalette::line)));
    auto* col = new QVBoxLayout(frame);
    col->setContentsMargins(14, 12, 14, 12);
    auto* header = new QLabel(title);
    header->setStyleSheet(KitPalette::textSheet(KitPalette::darkNavy, true));
    header->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    col->addWidget(header);
    col->addWidget(body);
    return frame;
}

// Builds one half of the from and to row and stores its box and tabs in the members for that side.
// The source is red and the destination green; only the source gets a balance label, since the
// amount is taken from there.
QWidget* TransferFramePage::side(bool fromSide) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    const QColor accent = fromSide ? KitPalette::red : KitPalette::green;
    auto* label = new QLabel((fromSide ? QStringLiteral("↑ ") : QStringLiteral("↓ ")) +
                             (fromSide ? translateDatabase(QStringLiteral("من"), QStringLiteral("From"))
                                       : translateDatabase(QStringLiteral("إلى"), QStringLiteral("To"))));
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::css(accent)));
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    col->addWidget(label);
    auto* tabs = new QHBoxLayout;
    for (const bool bank : {false, true}) {
        auto* tab = new QPushButton(bank ? translateDatabase(QStringLiteral("بنك"), QStringLiteral("Bank"))
                                         : translateDatabase(QStringLiteral("خزينة"), QStringLiteral("Safe")));
        tab->setCheckable(true);
        tab->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 6px; padding: 4px; }"
                                          "QPushButton:checked { background: %1; color: white; }")
                               .arg(KitPalette::css(accent)));
        m_tabs[fromSide ? 0 : 1][bank ? 1 : 0] = tab;
        connect(tab, &QPushButton::clicked, this, [this, fromSide, bank] {
            if (!m_c) return;
            const TransferSource type = bank ? TransferSource::bank : TransferSource::treasury;
            fromSide ? m_c->onFromTypeChanged(type) : m_c->onToTypeChanged(type);
            // A checkable button toggles itself on a click, so clicking the tab already chosen
            // would uncheck it. refresh sets both tabs from the controller's type, which restores
            // the check, and fills the box with the accounts of that type.
            refresh();
        });
        tabs->addWidget(tab);
    }
    col->addLayout(tabs);
    auto* box = new QComboBox;
    box->setObjectName(fromSide ? QStringLiteral("transferFrom") : QStringLiteral("transferTo"));
    box->setPlaceholderText(translateDatabase(QStringLiteral("اختر..."), QStringLiteral("Select...")));
    (fromSide ? m_from : m_to) = box;
    col->addWidget(box);
    if (fromSide) {
        m_balance = new QLabel;
        m_balance->setObjectName(QStringLiteral("transferBalance"));
        m_balance->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        col->addWidget(m_balance);
    }
    return w;
}

// Copies the controller's state into the widgets. It runs after each changed signal and after a
// tab click, so calling it again with nothing changed must give the same form.
void TransferFramePage::refresh() {
    if (!m_c) return;
    const auto fill = [this](QComboBox* box, TransferSource type, const std::optional<QString>& treasuryId,
                             const std::optional<QString>& bankId) {
        const QSignalBlocker block(box);
        box->clear();
        // -1 means that no account is chosen or that the chosen one is not in the list; the box
        // then shows its placeholder.
        int chosen = -1;
        // Only the records of the side's tab: cash boxes under "Safe", banks under "Bank".
        if (type == TransferSource::treasury) {
            for (const TreasuryModel& t : m_c->treasuries) {
                box->addItem(translateDatabase(t.nameAr.value_or(QString()), t.nameEn.value_or(QString())),
                             transferSideKey(TransferSource::treasury, t.id.value_or(QString())));
                // count() - 1 is the position of the item just added: when the third cash box
                // matches, the count is 3 and chosen becomes 2.
                if (treasuryId == t.id) chosen = box->count() - 1;
            }
        } else {
            for (const BankModel& b : m_c->banks) {
                box->addItem(translateDatabase(b.bankNameAr.value_or(QString()), b.bankNameEn.value_or(QString())),
                             transferSideKey(TransferSource::bank, b.id.value_or(QString())));
                if (bankId == b.id) chosen = box->count() - 1;
            }
        }
        box->setCurrentIndex(chosen);
    };
    // Each side passes both of its ids, and fill compares only the one that belongs to the side's
    // type.
    fill(m_from, m_c->fromType, m_c->fromTreasuryId, m_c->fromBankId);
    fill(m_to, m_c->toType, m_c->toTreasuryId, m_c->toBankId);
    for (int s = 0; s < 2; ++s) {
        const TransferSource type = s == 0 ? m_c->fromType : m_c->toType;
        m_tabs[s][0]->setChecked(type == TransferSource::treasury);
        m_tabs[s][1]->setChecked(type == TransferSource::bank);
    }
    // The source must pay the amount typed: short of it is a warning before the transfer.
    showBalanceHint(m_balance, m_c->balanceHint());
    m_same->setVisible(m_c->isSameAccount());
    m_button->setEnabled(!m_c->isLoading && !m_c->isSameAccount());
    m_button->setText(m_c->isLoading ? QStringLiteral("…")
                                     : QStringLiteral("⇄ ") + translateDatabase(QStringLiteral("تنفيذ التحويل"),
                                                                                QStringLiteral("Execute Transfer")));
    // Written only when it differs: setText moves the cursor to the end, which would disturb
    // someone typing in the middle of the amount. The blocker keeps textChanged from sending the
    // text back to the controller.
    if (m_amount->text() != m_c->amountController.text()) {
        const QSignalBlocker block(m_amount);
        m_amount->setText(m_c->amountController.text());
    }
    if (m_description->text() != m_c->descriptionController.text()) {
        const QSignalBlocker block(m_description);
        m_description->setText(m_c->descriptionController.text());
    }
    m_date->setDate(m_c->transferDate.date());
}

void TransferFramePage::press() {
    // The same conditions disable the button in refresh; they are tested again here because the
    // state may have changed since the last redraw.
    if (!m_c || m_c->isLoading || m_c->isSameAccount()) return;
    // An empty result means the amount is accepted. Otherwise the message is shown and the
    // transfer does not start; from then on the textChanged handler keeps the message up to date.
    const QString error = TransferControllerImp::amountError(m_amount->text());
    m_amountError->setText(error);
    m_amountError->setVisible(!error.isEmpty());
    if (!error.isEmpty()) return;
    // After the click has finished: the transfer's dialogs and the reload
    // redraw this page.
    QTimer::singleShot(0, m_c, [c = m_c] {
        if (c) c->doTransfer();
    });
}
