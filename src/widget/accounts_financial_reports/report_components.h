#pragma once

// The display parts of the accounting statements screens. None holds state
// or reads data: every value, text, colour and action comes from the screen,
// which builds them again (or sets them) when its controller changes. Texts
// they write themselves follow the interface language.

#include "core/constant/app_icon.h"
#include "widget/general/day_picker_box.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class AccountsFinancialReportsController;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TextEditingController;

// A read-only date field: its label over the text of a text controller,
// with a calendar icon; a click or Space/Enter anywhere runs the tap action.
class ReportDateField : public DayPickerBox {
    Q_OBJECT
public:
    ReportDateField(TextEditingController* text, const QString& label, std::function<void()> onTap,
                    QWidget* parent = nullptr);
    QString shownText() const;

protected:
    // The bar's page opens the picker, on the date its controller holds.
    void tapped() override {
        if (m_onTap) m_onTap();
    }

private:
    QLabel* m_text;
    std::function<void()> m_onTap;
};

// The date picker over the window: opens at `initial`, 1 January 2000 to
// 1 January 2100; a picked date goes to onPicked, cancelling does nothing.
namespace ReportDatePicker {
QWidget* open(QWidget* owner, const QDate& initial, std::function<void(const QDate&)> onPicked);
}

// The bar on top of the statements screens: [branch filter], From, To, the
// print area (the print button, or "Printing..." while the controller makes
// this bar's document), Show and Clear.
class ReportDateBar : public QFrame {
    Q_OBJECT
public:
    struct Spec {
        TextEditingController* startCtrl = nullptr;
        TextEditingController* endCtrl = nullptr;
        std::function<void()> onShow{};
        std::function<void()> onClear{};
        std::function<void(bool isStart)> onPickDate{};
        QWidget* branchFilter = nullptr;
        std::function<void()> onPrint{};
        AccountsFinancialReportsController* controller = nullptr;  // whose printingReport the print area watches
        QString printKey{};
        QString printLabel{};
    };
    explicit ReportDateBar(Spec spec, QWidget* parent = nullptr);

    QPushButton* printButton() const { return m_print; }
    QPushButton* showButton() const { return m_show; }
    QPushButton* clearButton() const { return m_clear; }
    ReportDateField* startField() const { return m_from; }
    ReportDateField* endField() const { return m_to; }
    bool isShowingPrintingChip() const;
    // Enables or disables the print button (the ledger prints only a loaded statement).
    void setPrintEnabled(bool enabled);

private:
    void followPrinting();

    Spec m_spec;
    QPointer<AccountsFinancialReportsController> m_controller;
    ReportDateField* m_from;
    ReportDateField* m_to;
    QStackedWidget* m_printArea;
    QPushButton* m_print;
    QPushButton* m_show;
    QPushButton* m_clear;
};

class ReportKpiCard : public QFrame {
    Q_OBJECT
public:
    ReportKpiCard(const QString& title, double value, const QColor& color, AppIcon icon, QWidget* parent = nullptr);
    // The value as the caller writes it, with an optional line under it.
    ReportKpiCard(const QString& title, const QString& valueText, const QColor& color, AppIcon icon,
                  const QString& secondLine, QWidget* parent = nullptr);
    QString valueText() const;

private:
    QLabel* m_value;
};

class ReportTotalRow : public QFrame {
    Q_OBJECT
public:
    ReportTotalRow(const QString& label, double amount, const QColor& color, bool isGrandTotal, QWidget* parent = nullptr);
    QLabel* labelLabel() const { return m_label; }
    QLabel* amountLabel() const { return m_amount; }

private:
    QLabel* m_label;
    QLabel* m_amount;
};

class ReportSectionHeader : public QWidget {
    Q_OBJECT
public:
    ReportSectionHeader(const QString& title, const QColor& color, AppIcon icon, const QString& trailing = QString(),
                        QWidget* parent = nullptr);
};

class BalanceStatusBanner : public QFrame {
    Q_OBJECT
public:
    BalanceStatusBanner(bool isBalanced, double firstAmount, double secondAmount, const QString& firstLabel,
                        const QString& secondLabel, const QString& balancedText, const QString& unbalancedText,
                        QWidget* parent = nullptr);
    // The chips' amounts as shown, in order.
    QStringList chipAmounts() const;
    QString message() const;
};

class ReportEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit ReportEmptyState(const QString& message, std::function<void()> onRetry = {}, QWidget* parent = nullptr);
    QPushButton* retryButton() const { return m_retry; }

private:
    QPushButton* m_retry = nullptr;
};

class ReportLoadingState : public QWidget {
    Q_OBJECT
public:
    explicit ReportLoadingState(const QString& message, QWidget* parent = nullptr);
};

// The texts of a statement view's loading, failure and no-data states.
struct ReportStateTexts {
    QString loading;
    QString failed;
    QString empty;
};
// A statement view's load: running, failed (with its retry) or without data.
struct ReportViewState {
    bool loading = false;
    bool failed = false;
    bool empty = false;
    std::function<void()> onRetry{};
};

// Replaces `body` in `host` by a new one. Shows the loading, failure (with
// its retry) or no-data state when one holds and returns null; else returns
// the new body's column for the figures.
QVBoxLayout* reportStateBody(QVBoxLayout* host, QWidget*& body, const ReportViewState& state,
                             const ReportStateTexts& texts);

// A statement view: its column with the date bar (when given) above the body,
// which each state builds anew.
class ReportStateView : public QWidget {
protected:
    ReportStateView(const QString& name, ReportDateBar* dateBar, QWidget* parent);
    // Replaces the body by a new one. Shows the loading, failure (with its
    // retry) or no-data state when one holds and returns null; else returns
    // the new body's column for the figures.
    QVBoxLayout* stateBody(const ReportViewState& state, const ReportStateTexts& texts);

private:
    QVBoxLayout* m_bodyHost = nullptr;
    QWidget* m_body = nullptr;
};

// A small rounded tag.
QLabel* reportChip(const QString& text, const QColor& color, QWidget* parent = nullptr);
// A white card with curved corners and a light border.
QFrame* reportCard(QWidget* parent = nullptr);
