#pragma once

#include "core/class/text_editing_controller.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class AccountsFinancialReportsController;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class QVBoxLayout;
class ReportDateBar;

// The general ledger screen of either system: the date bar (the online
// administrator's branch filter, From, To, print, Clear), the account
// picker (search by code or Arabic name, a list under the field) and the
// statement of the chosen account, read through the controller and held
// here.
class AccountStatementPage : public QWidget {
    Q_OBJECT
public:
    explicit AccountStatementPage(AccountsFinancialReportsController* controller, QWidget* parent = nullptr);

    ReportDateBar* dateBar() const { return m_bar; }
    QLineEdit* searchField() const { return m_search; }
    QListView* accountList() const { return m_list; }
    QPushButton* closeAccountButton() const { return m_closeAccount; }
    QWidget* body() const { return m_body; }
    bool isListShown() const;
    std::optional<QVariantMap> selectedAccount() const { return m_selected; }
    // The statement shown; empty when none.
    QVariantMap shownStatement() const;

    // What a tap on a list row does (tests reach rows through the window).
    void chooseAccount(const QVariantMap& account);
    void pickDate(bool isFrom, const QDate& date);
    void clearDates();
    void clearAccount();

private:
    void loadAccounts();
    void filterAccounts(const QString& text);
    void showList(bool shown);
    void loadStatement();
    void rebuildSelector();
    void rebuildBody();
    void reloadForBranch(const QString& value);

    QPointer<AccountsFinancialReportsController> m_c;
    TextEditingController m_fromCtrl;
    TextEditingController m_toCtrl;
    QVariantList m_accounts;
    QVariantList m_filtered;
    std::optional<QVariantMap> m_selected;
    bool m_loadingAccounts = true;
    std::optional<QString> m_fromDate;
    std::optional<QString> m_toDate;
    std::optional<QVariantMap> m_statement;  // local
    bool m_loadingStatement = false;         // local
    bool m_hasError = false;                 // local
    int m_statementSerial = 0;

    ReportDateBar* m_bar = nullptr;
    QWidget* m_searchBox = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_list = nullptr;
    QStandardItemModel* m_listModel = nullptr;
    QWidget* m_chosenBar = nullptr;
    QLabel* m_chosenText = nullptr;
    QPushButton* m_closeAccount = nullptr;
    QVBoxLayout* m_bodyHost = nullptr;
    QWidget* m_body = nullptr;
};
