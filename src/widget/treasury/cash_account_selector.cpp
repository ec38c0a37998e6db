/*
 * Shows a drop-down of accounts with a details line and a caution under it, for either a treasury
 * or a bank form. The controller holds the truth: a pick by the user goes to it through
 * selectAccount, and its changed signal brings back refresh, which rebuilds the list, the details
 * and the caution from scratch. Nothing about the choice is stored here. A spinner lies over the
 * box outside the layout, so an event filter on the box keeps it in place.
 */
#include "widget/treasury/cash_account_selector.h"

#include "controller/treasury/cash_form_controller.h"
#include "data/domain/treasury/cash_texts.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/form_input_policy.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"
#include "widget/general/status_animation.h"
#include "core/functions/money.h"
#include "data/model/account_nature.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A type outside the five known words comes back as it is, so an unexpected value is still
// readable in the details line.
QString accountTypeWord(const QString& type) {
    if (type == QLatin1String("asset")) return translateDatabase(QStringLiteral("أصول"), QStringLiteral("Assets"));
    if (type == QLatin1String("liability")) return translateDatabase(QStringLiteral("خصوم"), QStringLiteral("Liabilities"));
    if (type == QLatin1String("equity")) return translateDatabase(QStringLiteral("حقوق ملكية"), QStringLiteral("Equity"));
    if (type == QLatin1String("revenue")) return translateDatabase(QStringLiteral("إيرادات"), QStringLiteral("Revenue"));
    if (type == QLatin1String("expense")) return translateDatabase(QStringLiteral("مصروفات"), QStringLiteral("Expenses"));
    return type;
}

}  // namespace

CashAccountSelector::CashAccountSelector(CashFormController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("cashAccountSelector"));
    // Without a controller the row falls back to the treasury wording and colour; refresh applies
    // the same rule, so both must change together.
    const bool treasury = !controller || controller->kind() == CashKind::Treasury;
    const QColor accent = treasury ? CashTexts::kGreen : CashTexts::kNavy;
    QVBoxLayout* col = paddedColumn(this, 0, 6);
    auto* label = new QLabel(treasury ? translateDatabase(QStringLiteral("الحساب المحاسبي للخزينة"),
                                                          QStringLiteral("Treasury Accounting Account"))
                                      : translateDatabase(QStringLiteral("الحساب المحاسبي للبنك"),
                                                          QStringLiteral("Bank Accounting Account")));
    label->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(accent.name()));
    col->addWidget(label);
    m_box = new QComboBox;
    m_box->setObjectName(QStringLiteral("cashAccountDropdown"));
    m_box->setMinimumHeight(40);
    m_box->setMaxVisibleItems(10);
    // The opened list is at most 300 high.
    FormInputPolicy::setListHeight(m_box, 300);
    // Kept as the base sheet because refresh adds extra padding to it while loading and needs the
    // plain form to go back to.
    m_boxStyle = QStringLiteral("QComboBox { border: 1px solid %1; border-radius: 8px; padding: 0 10px; }").arg(accent.name());
    m_box->setStyleSheet(m_boxStyle);
    // While nothing is offered yet: a small spinner in the accent colour at
    // the box's start, before "Loading...".
    m_loading = new StatusAnimation(StatusAnimation::Kind::Loading, 22, m_box);
    m_loading->setObjectName(QStringLiteral("cashAccountLoading"));
    m_loading->setColor(accent);
    // The spinner covers part of the box, so clicks on it must fall through for the list to open.
    m_loading->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_loading->hide();
    // Installed after m_loading exists, since the filter leads to placeLoading, which uses the
    // spinner without a null test.
    m_box->installEventFilter(this);
    // Qt sends activated for a pick by the user and not for setCurrentIndex, so the selection made
    // in refresh does not come back here as a new choice.
    connect(m_box, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (!m_c) return;
        const QVariant v = m_box->itemData(i);
        // The first entry carries a null QVariant and becomes nullopt, which unlinks the account;
        // an entry with data "17" passes on "17".
        m_c->selectAccount(v.isNull() ? std::nullopt : std::optional<QString>(v.toString()));
    });
    col->addWidget(m_box);
    m_info = new QLabel;
    m_info->setObjectName(QStringLiteral("cashAccountInfo"));
    m_info->setTextFormat(Qt::RichText);
    // HexArgb is needed to keep the alpha in the sheet; the default name() would give the full,
    // opaque accent.
    m_info->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 6px;")
                              .arg(KitPalette::alpha(accent, 0.08).name(QColor::HexArgb)));
    col->addWidget(m_info);
    m_warning = new QLabel(translateDatabase(QStringLiteral("تغيير الحساب يؤثر على القيود السابقة. تأكد قبل الحفظ."),
                                             QStringLiteral("Changing the account affects previous entries. Verify before saving.")));
    m_warning->setObjectName(QStringLiteral("cashAccountWarning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::gold) + QStringLiteral("; font-weight: bold;"));
    col->addWidget(m_warning);
    if (m_c) connect(m_c, &Controller::changed, this, &CashAccountSelector::refresh);
    refresh();
}

// The event is only observed: it goes on to the base class, so the box still handles its own
// resize.
bool CashAccountSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        placeLoading();
    return QWidget::eventFilter(watched, event);
}

// Centres the spinner vertically and keeps it 8 pixels from the box's start. In a box of 200 by 40
// with a 22 pixel spinner, y is 9 and x is 8, or 200 - 22 - 8 = 170 when the layout runs right to
// left.
void CashAccountSelector::placeLoading() {
    const int side = m_loading->width();
    const int y = (m_box->height() - side) / 2;
    m_loading->move(m_box->isRightToLeft() ? m_box->width() - side - 8 : 8, y);
}

void CashAccountSelector::refresh() {
    // Holds back the box's signals until refresh returns, so listeners do not see the passing
    // index changes of clear, addItem and setCurrentIndex.
    const QSignalBlocker block(m_box);
    m_box->clear();
    const bool treasury = !m_c || m_c->kind() == CashKind::Treasury;
    const QVariantList accounts = m_c ? m_c->accounts() : QVariantList();
    const std::optional<QString> selected = m_c ? m_c->selectedAccountId() : std::nullopt;
    m_box->addItem(translateDatabase(QStringLiteral("— بدون ربط بحساب —"), QStringLiteral("— No account linked —")), QVariant());
    QSet<QString> seen;
    int chosenIndex = -1;
    QVariantMap chosen;
    for (const QVariant& v : accounts) {
        const QVariantMap a = v.toMap();
        const QVariant idValue = a.value(QStringLiteral("id"));
        // An account without an id could not be told apart from the entry for no account, whose
        // data is null too.
        if (idValue.isNull()) continue;
        const QString id = idValue.toString();
        // The first account with a given id wins; a repeat would otherwise show twice and could
        // both carry the tick.
        if (seen.contains(id)) continue;
        seen.insert(id);
        const QString name = translateDatabase(a.value(QStringLiteral("name_ar")).toString(), a.value(QStringLiteral("name_en")).toString());
        const bool isChosen = selected && *selected == id;
        m_box->addItem(a.value(QStringLiteral("code")).toString() + QStringLiteral("  ") + name + (isChosen ? QStringLiteral("  ✓") : QString()),
                       id);
        if (isChosen) {
            // Read after addItem, so it is the new row's index. The entry for no account holds 0,
            // which puts the first account at 1.
            chosenIndex = m_box->count() - 1;
            chosen = a;
        }
    }
    // An unlinked account and an id that is not in the list both end in the other branch. The
    // index must be cleared there because Qt selects the first entry added to an empty box.
    if (chosenIndex >= 0) {
        m_box->setCurrentIndex(chosenIndex);
    } else {
        // Nothing chosen among the offered: the hint, or "Loading..." while none are offered.
        m_box->setCurrentIndex(-1);
        m_box->setPlaceholderText(accounts.isEmpty()
                                      ? translateDatabase(QStringLiteral("جاري التحميل..."), QStringLiteral("Loading..."))
                                      : (treasury ? translateDatabase(QStringLiteral("اختر حساب الخزينة"), QStringLiteral("Select treasury account"))
                                                  : translateDatabase(QStringLiteral("اختر حساب البنك"), QStringLiteral("Select bank account"))));
    }
    // The 36 pixels of padding clear the spinner, which starts at 8 and is 22 wide, so it ends at
    // 30. The added rule comes later in the sheet and so overrides the base padding on that side
    // only.
    const bool loading = accounts.isEmpty() && chosenIndex < 0;
    // The text moves aside for the spinner at the box's start.
    m_box->setStyleSheet(loading ? m_boxStyle + (m_box->isRightToLeft() ? QStringLiteral("QComboBox { padding-right: 36px; }")
                                                                         : QStringLiteral("QComboBox { padding-left: 36px; }"))
                                 : m_boxStyle);
    m_loading->setVisible(loading);
    placeLoading();
    const bool hasChoice = chosenIndex >= 0;
    m_info->setVisible(hasChoice);
    m_warning->setVisible(hasChoice && m_c && m_c->isEdit());
    // Without a choice the old text stays in the label, which is hidden by then.
    if (hasChoice) {
        const double balance = JsonRead::safeDouble(chosen.value(QStringLiteral("current_balance")));
        const QString nature = AccountNature::word(chosen.value(QStringLiteral("account_nature")));
        // One arg call with all six values fills the markers in a single pass, so a percent sign
        // inside a value is not taken for a marker.
        m_info->setText((QStringLiteral("ⓘ  %1 · <span style='color:") + KitPalette::css(KitPalette::grey) + QStringLiteral("'>%2: %3</span> · <span style='color:%4'>%5: %6</span>"))
                            .arg(accountTypeWord(chosen.value(QStringLiteral("account_type")).toString()),
                                 translateDatabase(QStringLiteral("طبيعة"), QStringLiteral("Nature")), nature,
                                 CashTexts::signColour(balance).name(),
                                 translateDatabase(QStringLiteral("الرصيد"), QStringLiteral("Balance")),
                                 Money::text(balance)));
    }
}
