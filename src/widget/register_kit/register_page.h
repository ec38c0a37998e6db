#pragma once

#include "controller/invoice_register/invoice_register_controller.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class BranchFilterWidget;
class CustomDataTable;
class QFrame;

// What the four invoice register pages (sales and purchases, local store and
// company server) are alike: number search and stepping, the filters with
// their results table and list printout, the shown invoice's card, its lines
// under it, and the empty state. A page builds its parts, adds its lines
// section through mount(), and shows its rows, card and lines in
// showContent(); every value comes from the register controller, and the
// page redraws whenever it signals.
class RegisterPage : public QWidget {
    Q_OBJECT
public:
    CustomDataTable* resultsTable() const { return m_results.table; }
    // The branch filter of the company server's registers (administrators
    // choose any branch); none on the local ones.
    BranchFilterWidget* branchFilter() const { return m_branch; }

protected:
    // online: the company server's frame, with "Retry" and the list
    // printout's layer.
    RegisterPage(const QString& objectName, InvoiceRegisterController* controller, const RegisterPageParts::Kind& kind,
                 bool online, QWidget* parent);

    // The top bar (with `branch` before "Print Results"), the results and the
    // card (with `payments` under its totals).
    void buildParts(BranchFilterWidget* branch = nullptr, QWidget* payments = nullptr);
    // The page's column with `lines` under the card, in its frame; the page
    // is drawn now and on every changed() from now on.
    void mount(QWidget* lines);
    // The shown invoice on the card, or the empty state; true when one is shown.
    template <class Invoice>
    bool showShown(const std::optional<Invoice>& shown, std::optional<QString> Invoice::*partyName) {
        return RegisterPageWiring::showCard(m_card, m_empty, m_kind, shown, m_register && m_register->isPrinting,
                                            partyName);
    }
    // The results, the card and the lines as the controller holds them.
    virtual void showContent() = 0;

    const RegisterPageParts::Kind m_kind;
    RegisterPageParts::TopBar m_top;
    RegisterPageParts::Results m_results;
    RegisterPageParts::InvoiceCard m_card;
    QFrame* m_empty = nullptr;

private:
    void refresh();

    QPointer<InvoiceRegisterController> m_register;
    const bool m_online;
    BranchFilterWidget* m_branch = nullptr;
    RegisterPageWiring::OnlinePage m_frame;
};
