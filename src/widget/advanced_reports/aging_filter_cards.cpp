/*
 * Puts together the filter cards of the aging screens from a struct of values and callbacks. Each
 * maker creates the Show button, the date box and, where printing is offered, the print control,
 * and hands them to a ReportFilterCard; the online maker adds a branch list in front. The
 * callbacks are copied into the connected lambdas, so the input struct may go away as soon as the
 * card is built. Choices are only reported through these callbacks.
 */
#include "widget/advanced_reports/aging_filter_cards.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"

#include "widget/advanced_reports/report_filter_card.h"
#include "widget/general/app_icons.h"
#include "widget/general/report_look.h"

#include <QDate>
#include <QPushButton>
#include <QSet>

namespace RL = ReportLook;

ReportDateBox* agingDateBox(const AgingFilterInputs& in) {
    const QString today = AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    // A missing date and an empty one are treated alike: the box shows today's date as a hint, and
    // the callback is not told of it until the user picks a day.
    const bool none = !in.asOfDate || in.asOfDate->isEmpty();
    // The date is isolated as left-to-right text so that its parts keep their order inside the
    // Arabic sentence.
    const QString shown = none ? translateDatabase(QStringLiteral("اليوم (") + ltrIsolate(today) + QStringLiteral(")"),
                                          QStringLiteral("Today (") + ltrIsolate(today) + QStringLiteral(")"))
                               : *in.asOfDate;
    auto picked = in.onDateSelected;
    auto* box = new ReportDateBox(translateDatabase(QStringLiteral("كما في تاريخ"), QStringLiteral("As of Date")), shown, none,
                                  [picked](const QDate& d) {
                                      if (picked) picked(d.toString(QStringLiteral("yyyy-MM-dd")));
                                  });
    box->setObjectName(QStringLiteral("agingAsOfDate"));
    return box;
}

ReportPrintControl* agingPrintControl(const AgingFilterInputs& in) {
    // Null means no print control; both card makers pass this result straight on to
    // ReportFilterCard.
    if (!in.onPrint) return nullptr;
    auto* print = new ReportPrintControl(in.onPrint);
    print->setPrinting(in.isPrinting);
    return print;
}

ReportFilterCard* makeAgingDateFilterWidget(const AgingFilterInputs& in) {
    auto* show = RL::showButton(QStringLiteral("agingShow"));
    auto onShow = in.onShow;
    QObject::connect(show, &QPushButton::clicked, show, [onShow] {
        // Calling an empty std::function throws, so a card without onShow needs this check.
        if (onShow) onShow();
    });
    // The last argument is the width below which the card stacks. With 0 the row never stacks,
    // while the online card passes 600.
    auto* card = new ReportFilterCard({{agingDateBox(in), true}}, show, agingPrintControl(in), 0);
    card->setObjectName(QStringLiteral("agingDateFilter"));
    return card;
}

AgingBranchDropdown::AgingBranchDropdown(const QString& selectedBranch, const QList<BranchesModel>& branches,
                                         std::function<void(const QString&)> onBranchSelected, QWidget* parent)
    : QComboBox(parent) {
    setObjectName(QStringLiteral("agingBranchDropdown"));
    setFixedHeight(46);
    setMinimumWidth(200);
    addItem(AppIcons::icon(AppIcon::Building, RL::navy), translateDatabase(QStringLiteral("جميع الفروع"), QStringLiteral("All Branches")),
            QStringLiteral("all"));
    QSet<QString> seen;
    for (const BranchesModel& b : branches) {
        const QString id = b.id.value_or(QString());
        // Records without an id are skipped, as are repeated ids: ids 1, 2, 1 give "All Branches"
        // and two entries, and the second record of 1 loses its names.
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        addItem(AppIcons::icon(AppIcon::Store, RL::navy), translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString())), id);
    }
    // This has to follow the addItem calls. An id that is not in the list gives -1, which leaves
    // the box with nothing selected.
    setCurrentIndex(findData(selectedBranch));
    // activated comes only from a choice by the user, not from setCurrentIndex, so building the
    // list with a preselected branch does not start a new filter run.
    connect(this, &QComboBox::activated, this, [this, onBranchSelected](int i) {
        const QString value = itemData(i).toString();
        if (!value.isEmpty() && onBranchSelected) onBranchSelected(value);
    });
}

ReportFilterCard* makeAgingOnlineFilterCard(const AgingOnlineFilterInputs& in) {
    auto* show = RL::showButton(QStringLiteral("agingShow"));
    auto onShow = in.common.onShow;
    QObject::connect(show, &QPushButton::clicked, show, [onShow] {
        if (onShow) onShow();
    });
    // The branch slot is null when the filter is not offered.
    QWidget* branch = in.showBranchFilter ? new AgingBranchDropdown(in.selectedBranch, in.branches, in.onBranchSelected) : nullptr;
    auto* card = new ReportFilterCard({{branch, false}, {agingDateBox(in.common), true}}, show, agingPrintControl(in.common), 600);
    card->setObjectName(QStringLiteral("agingOnlineFilter"));
    return card;
}
