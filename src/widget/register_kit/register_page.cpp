/*
 * Runs the life of a register page: a subclass calls buildParts(), then mount(), and from then on
 * each changed() from the controller leads to refresh() and the subclass's showContent(). The
 * controller is held by a QPointer, so a redraw after its destruction does nothing.
 */
#include "widget/register_kit/register_page.h"

#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"

#include <QFrame>

namespace Parts = RegisterPageParts;
namespace Wiring = RegisterPageWiring;

RegisterPage::RegisterPage(const QString& objectName, InvoiceRegisterController* controller, const Parts::Kind& kind,
                           bool online, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_register(controller), m_online(online) {
    setObjectName(objectName);
}

void RegisterPage::buildParts(BranchFilterWidget* branch, QWidget* payments) {
    InvoiceRegisterController* c = m_register.data();
    m_branch = branch;
    m_top = Wiring::buildTop(this, m_kind, c, branch);
    m_results = Wiring::buildResults(this, m_kind, c);
    m_card = Wiring::buildCard(this, m_kind, c, payments);
}

// Needs the parts from buildParts(). It ends by calling the pure virtual showContent(), so it
// belongs in the subclass's constructor or later, once whatever showContent() uses exists.
void RegisterPage::mount(QWidget* lines) {
    m_empty = Parts::buildEmpty(m_kind.prefix);
    QWidget* body = Parts::stackBody({m_top.frame, m_results.area, m_card.frame, lines, m_empty});
    if (m_online) m_frame = Wiring::mountOnline(this, body, m_kind, m_register.data());
    else m_frame.view = Parts::mountPage(this, body, m_kind.titleKey);
    if (m_register) connect(m_register, &Controller::changed, this, &RegisterPage::refresh);
    refresh();
}

void RegisterPage::refresh() {
    if (!m_register) return;
    Wiring::showState(m_frame.view, m_top, *m_register);
    if (m_online) Wiring::showOnlineState(m_frame, m_branch, m_register->isPrintingList);
    showContent();
}
