#pragma once

// The parts of the party statement screen (both systems): the party card
// with its balance badge, the filter bar, the movement-type chips, the
// actions bar, the movements table and the summary card, and the balance
// style that the badge and the summary share. Each part is built from its
// inputs and calls back into its screen; the screen builds it again when
// its controller changes (the table and the filter bar are kept and fed).

#include "core/class/dialog_presenter.h"
#include "core/constant/app_icon.h"
#include "core/table/kit_table_model.h"
#include "widget/general/kit_palette.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <unordered_map>

class CustomDataTable;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TextEditingController;

struct StatementBalanceStyle {
    QColor color;
    QString label;
    AppIcon icon = AppIcon::None;
};
// A positive balance is what a customer owes, or what is owed to a supplier.
StatementBalanceStyle statementBalanceStyle(bool isCustomer, bool ar, double balance);

namespace StatementLook {
using namespace KitPalette;  // red, green, gold, navy, grey
QString pick(bool ar, const char* arabic, const char* english);
// Shows a message of kind (success, error) through the dialog presenter.
void tell(DialogPresenter::Kind kind, const QString& id, const QString& title, const QString& message);
}  // namespace StatementLook

class StatementEntityCard : public QFrame {
    Q_OBJECT
public:
    StatementEntityCard(const QString& name, const QString& phone, const QString& address, const QString& typeLabel,
                        double balance, bool ar, bool isCustomer, QWidget* parent = nullptr);
};

// Two read-only date fields filled by a date picker, Show, Clear and Print.
class StatementFilterBar : public QFrame {
    Q_OBJECT
public:
    StatementFilterBar(TextEditingController* from, TextEditingController* to, bool ar, std::function<void()> onShow,
                       std::function<void()> onClear, std::function<void()> onPrint, QWidget* parent = nullptr);
    QLineEdit* fromField() const { return m_from; }
    QLineEdit* toField() const { return m_to; }
    QPushButton* showButton() const { return m_show; }
    QToolButton* clearButton() const { return m_clear; }
    QPushButton* printButton() const { return m_print; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* _dateField(TextEditingController* controller, const QString& hint);
    void _pick(QLineEdit* field);

    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QPushButton* m_show = nullptr;
    QToolButton* m_clear = nullptr;
    QPushButton* m_print = nullptr;
};

class StatementTypeChips : public QWidget {
    Q_OBJECT
public:
    StatementTypeChips(const QString& selected, bool isCustomer, bool ar, std::function<void(const QString&)> onSelect,
                       QWidget* parent = nullptr);
    // The chip of a key ("all", "invoice", "payment", "opening", "writeoff"), or nullptr.
    QPushButton* chip(const QString& key) const;
};

class StatementActionsBar : public QWidget {
    Q_OBJECT
public:
    StatementActionsBar(bool showWriteOff, bool ar, std::function<void()> onWriteOff, std::function<void()> onLink,
                        QWidget* parent = nullptr);
    QPushButton* writeOffButton() const { return m_writeOff; }
    QPushButton* linkButton() const { return m_link; }

private:
    QPushButton* m_writeOff = nullptr;
    QPushButton* m_link = nullptr;
};

// The movements as kit-table rows, made only when the view asks for them.
class StatementMovementsModel : public KitTableModel {
    Q_OBJECT
public:
    using LabelFn = std::function<QString(const QString&)>;
    explicit StatementMovementsModel(QObject* parent = nullptr);
    void setMovements(const QVariantList& movements, LabelFn label, bool ar);
    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    static QStringList headers(bool ar);

private:
    TableRow _dataRow(int i) const;
    QVariantList m_movements;
    LabelFn m_label;
    bool m_ar = true;
    mutable std::unordered_map<int, TableRow> m_cache;
};

class StatementMovementsTable : public QWidget {
    Q_OBJECT
public:
    explicit StatementMovementsTable(QWidget* parent = nullptr);
    void setMovements(const QVariantList& movements, StatementMovementsModel::LabelFn label, bool ar);
    CustomDataTable* table() const { return m_table; }
    StatementMovementsModel* model() const { return m_model; }

private:
    CustomDataTable* m_table;
    StatementMovementsModel* m_model;
};

class StatementSummaryCard : public QWidget {
    Q_OBJECT
public:
    StatementSummaryCard(double totalDebit, double totalCredit, double finalBalance, bool ar, bool isCustomer,
                         QWidget* parent = nullptr);
};
