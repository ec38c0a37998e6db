#pragma once

class ZatcaPanelController;
class QWidget;

// The E-invoicing panel: the link switch and, around it, the status and
// the ways to onboarding and to the stored credentials.
namespace ZatcaPanel {

// showDetails: link_zatca is stored on.
QWidget* build(ZatcaPanelController* controller, bool showDetails);

}  // namespace ZatcaPanel
