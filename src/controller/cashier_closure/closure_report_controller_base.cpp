/*
 * Guards a print run with one flag: a second request is ignored until runPrint calls back, which
 * is harmless after destruction.
 */
#include "controller/cashier_closure/closure_report_controller_base.h"

#include <QPointer>

void ClosureReportControllerBase::setPrinting(bool on) {
    if (m_printing == on) return;
    m_printing = on;
    Q_EMIT changed();
}

void ClosureReportControllerBase::printReport() {
    if (m_printing) return;
    setPrinting(true);
    QPointer<ClosureReportControllerBase> self(this);
    runPrint([self] {
        if (self) self->setPrinting(false);
    });
}
