#pragma once

#include "core/constant/app_icon.h"
#include "widget/general/custom_data_table.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class DateField;
class HandlingDataView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The widgets the invoice registers (sales and purchases) share: the top bar
// with stepping, search and filters, the filtered results, the shown
// invoice's card and the empty state. Each register passes its own object
// name prefix, texts and party field, and wires the widgets to its own
// controller; these parts only build and redraw.
namespace RegisterPageParts {

// What tells the sales registers from the purchase registers on the page,
// the same on both systems: the object name prefix, the party box and chip,
// the results' columns and the texts' keys.
struct Kind {
    QString prefix;
    QString addKey;
    QString partyName;
    QString partyPlaceholderKey;
    AppIcon partyIcon = AppIcon::None;
    QStringList columnKeys;
    QString partyChipName;
    QString partyCaptionKey;
    QString titleKey;
};

Kind salesKind();
Kind purchasesKind();

QFrame* card(const QString& name);
QToolButton* iconButton(const QString& name, AppIcon icon, const QString& tip);
QLabel* chip(const QString& name, const QColor& color);

// An invoice's amount on its card, as every amount shows: 115 -> "115.00".
QString shortAmount(double value);
// The part of created_at before "T" (the whole text when it has none).
QString datePart(const QString& createdAt);

struct TopBarSpec {
    QString prefix;
    QString addText;
    // The customer or supplier filter box.
    QString partyName;
    QString partyPlaceholder;
    AppIcon partyIcon = AppIcon::None;
    std::function<void(const QDate&)> onFromPicked;
    std::function<void(const QDate&)> onToPicked;
    // An extra filter box before "Print Results" (the online branch filter).
    QWidget* extraFilter = nullptr;
};

struct TopBar {
    QFrame* frame = nullptr;
    QToolButton* first = nullptr;
    QToolButton* previous = nullptr;
    QToolButton* next = nullptr;
    QToolButton* last = nullptr;
    QLineEdit* search = nullptr;
    QPushButton* add = nullptr;
    QLabel* pill = nullptr;
    QPushButton* clearAll = nullptr;
    DateField* from = nullptr;
    DateField* to = nullptr;
    QToolButton* clearFrom = nullptr;
    QToolButton* clearTo = nullptr;
    QLineEdit* party = nullptr;
    QComboBox* payment = nullptr;
    QPushButton* printResults = nullptr;
};

TopBar buildTopBar(const TopBarSpec& spec);

struct FilterState {
    QString searchText;
    bool active = false;
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    std::optional<QString> payment;
    bool printingList = false;
};

void showFilterState(const TopBar& bar, const FilterState& state);

struct Results {
    QFrame* area = nullptr;
    QLabel* loading = nullptr;
    QLabel* heading = nullptr;
    QLabel* noMatch = nullptr;
    CustomDataTable* table = nullptr;
    QPushButton* showMore = nullptr;
};

Results buildResults(const QString& prefix, const QStringList& columns);

// Shows the area for the filter state; true when rows are to be drawn (the
// first `visible` of `total`), the heading then already carries the count.
bool showResults(const Results& results, bool active, bool loading, qsizetype total, int visible);

TableCell numberBadge(qint64 id);
TableCell paymentBadge(bool cash, bool arabic);
TableAction detailsAction(std::function<void(qint64)> open);

struct InvoiceCard {
    QFrame* frame = nullptr;
    QLabel* title = nullptr;
    QLabel* date = nullptr;
    QLabel* paidBadge = nullptr;
    QPushButton* print = nullptr;
    QLabel* partyChip = nullptr;
    QLabel* paymentChip = nullptr;
    QLabel* totals[4] = {};
};

InvoiceCard buildInvoiceCard(const QString& prefix, const QString& partyChipName);

struct CardValues {
    qint64 id = 0;
    QString date;
    bool cash = false;
    bool printing = false;
    QString partyCaption;
    QString partyName;
    double total = 0;
    double tax = 0;
    double discount = 0;
    double net = 0;
};

void showInvoiceCard(const InvoiceCard& card, const CardValues& values);

QFrame* buildEmpty(const QString& prefix);

// The page's column: `parts` one under the other, the spare height below.
QWidget* stackBody(const QList<QWidget*>& parts);

// Puts `body` in a scroll area under the page frame titled by `titleKey`,
// filling `page`; the returned view shows the loading and error states.
// online: the online system's frame.
HandlingDataView* mountPage(QWidget* page, QWidget* body, const QString& titleKey, bool online = false);

}  // namespace RegisterPageParts
