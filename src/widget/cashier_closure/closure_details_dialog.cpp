/*
 * Builds a read-only view of one closure from its map, entirely inside the constructor, with no
 * later update. The small helpers make labelled cells, dlgPanel() sets them in rows, and the
 * constructor stacks the sections: shift, sales, cash with its difference band, and counts. The
 * online flag picks the captions and adds the branch. Amounts pass through the caller's money
 * function while the dialog is being built, and the finished sections go into a scroll area above
 * the footer buttons.
 */
#include "widget/cashier_closure/closure_details_dialog.h"

#include "controller/cashier_closure/closures_history_controller.h"
#include "core/localization/my_translation.h"
#include "widget/cashier_closure/closure_parts.h"
#include "widget/general/accent_bar.h"
#include "widget/general/fitting_scroll_area.h"
#include "widget/general/kit_palette.h"
#include "core/functions/json_read.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ClosureParts;

namespace {

QLabel* dlgLabel(const QString& t, int px, bool bold, const QColor& color = Qt::black, const QString& name = {}) {
    auto* l = new QLabel(t);
    // Chained arg() calls fill the lowest remaining placeholder, so their order must follow %1,
    // %2, %3. A label that is not bold still passes an empty text for %2; leaving it out would put
    // the colour in the wrong place.
    l->setStyleSheet(QStringLiteral("font-size: %1px; %2 color: %3; background: transparent;")
                         .arg(px)
                         .arg(bold ? QStringLiteral("font-weight: bold;") : QString())
                         .arg(KitPalette::css(color)));
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QWidget* dlgSectionTitle(const QString& title) {
    auto* w = new QWidget;
    auto* r = new QHBoxLayout(w);
    r->setContentsMargins(0, 8, 0, 4);
    QFrame* bar = accentBar(KitPalette::navy, 20);
    r->addWidget(bar);
    r->addWidget(dlgLabel(title, 16, true), 1);
    return w;
}

// Each inner list becomes one row whose widgets share the width equally through stretch 1. A list
// of one fills the row, a list of two gives halves.
QFrame* dlgPanel(const QList<QList<QWidget*>>& rows) {
    auto* f = new QFrame;
    f->setObjectName(QStringLiteral("detailsPanel"));
    // The selector names the panel, because QLabel is itself a QFrame and a plain QFrame rule
    // would give the labels inside the same background and corners.
    f->setStyleSheet(QStringLiteral("QFrame#detailsPanel { background: %1; border-radius: 10px; }")
                         .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.05))));
    // The constructor casts this layout back to QVBoxLayout to append the difference band, so its
    // type must not change without that cast.
    auto* col = new QVBoxLayout(f);
    for (const QList<QWidget*>& items : rows) {
        auto* r = new QHBoxLayout;
        for (QWidget* w : items) r->addWidget(w, 1);
        col->addLayout(r);
    }
    return f;
}

QWidget* dlgInfoItem(const QString& title, const QString& value, AppIcon icon, const QString& name) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel(icon, KitPalette::grey, 16));
    top->addWidget(dlgLabel(title, 12, false, KitPalette::grey), 1);
    col->addLayout(top);
    // The object name goes to the value, not to the caption, so looking a cell up by name yields
    // the text that varies.
    QLabel* v = dlgLabel(value, 14, true, Qt::black, name);
    col->addWidget(v);
    return w;
}

QWidget* dlgAmountItem(const QString& title, const QString& value, const QColor& color, const QString& name) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->addWidget(dlgLabel(title, 12, false, KitPalette::grey));
    QLabel* v = dlgLabel(value, 16, true, color, name);
    // The direction is set on the label itself so that an amount does not inherit a right-to-left
    // window, where its sign or symbol could change sides.
    v->setLayoutDirection(Qt::LeftToRight);
    col->addWidget(v);
    return w;
}

QWidget* dlgStatItem(const QString& title, const QString& value, AppIcon icon, const QString& name) {
    auto* w = new QWidget;
    auto* col = new QVBoxLayout(w);
    col->addWidget(iconLabel(icon, KitPalette::navy, 24), 0, Qt::AlignHCenter);
    QLabel* v = dlgLabel(value, 20, true, Qt::black, name);
    v->setAlignment(Qt::AlignCenter);
    col->addWidget(v);
    QLabel* t = dlgLabel(title, 12, false, KitPalette::grey);
    t->setAlignment(Qt::AlignCenter);
    col->addWidget(t);
    return w;
}

// A null value and an empty name both convert to empty text and are shown as "-".
QString dlgNameOf(const QVariant& v) { return v.toString().isEmpty() ? QStringLiteral("-") : v.toString(); }
// A missing or null count reads "0"; a stored 7 reads "7".
QString dlgCountOf(const QVariant& v) { return !v.isValid() || v.isNull() ? QStringLiteral("0") : v.toString(); }

}  // namespace

// money must hold a callable, since it is called without a test. onPrint may be empty. The title
// ends in the closure's id, so id 15 gives the caption followed by " #15".
ClosureDetailsDialog::ClosureDetailsDialog(const QVariantMap& c, bool online,
                                           std::function<QString(const QVariant&)> money, std::function<void()> onPrint,
                                           QWidget* parent)
    : ItemPanelDialog(AppIcon::Receipt, txt("1466") + QStringLiteral(" #") + c.value(QStringLiteral("id")).toString(),
                      kWidth, parent) {
    setObjectName(QStringLiteral("ClosureDetailsDialog"));
    // The name is prepared for both systems but used only online, in the line at the top and in
    // the branch cell.
    const QString branch = translateDatabase(c.value(QStringLiteral("branch_name_ar")).toString(),
                                             c.value(QStringLiteral("branch_name_en")).toString());
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    if (online) {
        QLabel* sub = dlgLabel(branch, 12, false, KitPalette::grey, QStringLiteral("detailsBranchLine"));
        col->addWidget(sub);
    }
    // v and m refer to the constructor's own parameters, so they must not be captured by a
    // callback that runs later, such as those of the footer buttons.
    const auto v = [&c](const char* k) { return c.value(QLatin1String(k)); };
    const auto m = [&](const char* k) { return money(v(k)); };

    col->addWidget(dlgSectionTitle(txt("236")));
    // This row is built ahead of its panel because its length varies: the cashier alone locally,
    // cashier and branch online.
    QList<QWidget*> first{dlgInfoItem(online ? txt("1456") : txt("636"), dlgNameOf(v("cashier_name")), AppIcon::Person,
                                   QStringLiteral("detailsCashier"))};
    if (online) first << dlgInfoItem(txt("95"), branch, AppIcon::Store, QStringLiteral("detailsBranch"));
    col->addWidget(dlgPanel({first,
                          {dlgInfoItem(txt("1469"), ClosuresHistoryController::_formatDateTime(v("shift_start_date")),
                                    AppIcon::Clock, QStringLiteral("detailsStart")),
                           dlgInfoItem(txt("1470"), ClosuresHistoryController::_formatDateTime(v("shift_end_date")),
                                    AppIcon::Clock, QStringLiteral("detailsEnd"))}}));

    col->addWidget(dlgSectionTitle(online ? txt("669") : txt("420")));
    col->addWidget(dlgPanel({{dlgAmountItem(txt("1471"), m("opening_balance"), Qt::black, QStringLiteral("detailsOpening"))},
                          {dlgAmountItem(online ? txt("689") : txt("643"), m("total_cash_sales"), kDiffGreen,
                                      QStringLiteral("detailsCash")),
                           dlgAmountItem(online ? txt("690") : txt("645"), m("total_network_sales"), kBlue,
                                      QStringLiteral("detailsNetwork"))},
                          {dlgAmountItem(online ? txt("692") : txt("646"), m("total_deferred_sales"), KitPalette::gold,
                                      QStringLiteral("detailsDeferred")),
                           dlgAmountItem(txt("566"), m("total_returns"), kDiffRed, QStringLiteral("detailsReturns"))}}));

    col->addWidget(dlgSectionTitle(online ? txt("1467") : txt("1492")));
    // The number decides colour and arrow, while the text shown comes from money() on the raw
    // value. A difference of -5 gives red and a falling arrow; 0 and 5 both give dark green and a
    // rising one.
    const double diff = JsonRead::finiteDouble(v("cash_difference"));
    const QColor diffColor = diff < 0 ? kDiffRed : kDarkGreen;
    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("detailsDifferenceBand"));
    // The rule is tied to the band's name so that the border is drawn around the band and not
    // around each label in it.
    band->setStyleSheet(QStringLiteral("QFrame#detailsDifferenceBand { border: 2px solid %1; border-radius: 8px; }")
                            .arg(KitPalette::css(diffColor)));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->addWidget(iconLabel(diff < 0 ? AppIcon::TrendingDown : AppIcon::TrendingUp, diffColor, 22));
    bandRow->addWidget(dlgLabel(txt("679"), 16, true, diffColor), 1);
    QLabel* diffText = dlgLabel(money(v("cash_difference")), 20, true, diffColor, QStringLiteral("detailsDifference"));
    diffText->setLayoutDirection(Qt::LeftToRight);
    bandRow->addWidget(diffText);
    QFrame* cash = dlgPanel({{dlgAmountItem(txt("678"), m("expected_cash"), kBlue, QStringLiteral("detailsExpected")),
                           dlgAmountItem(txt("652"), m("actual_cash"), kDiffGreen, QStringLiteral("detailsActual"))}});
    // Appended after the panel's single row, the band sits under the expected and actual amounts
    // and within the same background.
    static_cast<QVBoxLayout*>(cash->layout())->addWidget(band);
    col->addWidget(cash);

    col->addWidget(dlgSectionTitle(txt("1468")));
    col->addWidget(dlgPanel({{dlgStatItem(txt("997"), dlgCountOf(v("total_sales_count")), AppIcon::ShoppingCart,
                                    QStringLiteral("detailsSalesCount")),
                           dlgStatItem(txt("1116"), dlgCountOf(v("total_returns_count")), AppIcon::Undo,
                                    QStringLiteral("detailsReturnsCount")),
                           dlgStatItem(online ? txt("1472") : txt("1496"), dlgCountOf(v("total_exchange_count")),
                                    AppIcon::Swap, QStringLiteral("detailsExchangeCount"))}}));

    // The sections scroll inside this area, and the footer buttons are added outside it.
    auto* scroll = new FittingScrollArea;
    scroll->setWidget(content);
    body()->addWidget(scroll);

    addFooterButton(txt("152"), [this] { reject(); }, false)->setObjectName(QStringLiteral("detailsClose"));
    // An empty onPrint means that no Print button is made, rather than a disabled one.
    if (onPrint) {
        addFooterButton(txt("319"), [this, onPrint] {
            // Print closes through reject() just as Close does, so the wish to print reaches the
            // caller through onPrint and not through the dialog's result. The lambda holds its own
            // copy of onPrint because it runs after the constructor has returned.
            reject();
            onPrint();
        })->setObjectName(QStringLiteral("detailsPrint"));
    }
}
