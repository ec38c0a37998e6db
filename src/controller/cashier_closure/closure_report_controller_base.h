#pragma once

#include "core/class/controller.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// What the closure report screens of both systems read: the closure shown,
// its number, the printing flag, the print itself and the home route.
class ClosureReportControllerBase : public Controller {
    Q_OBJECT
public:
    explicit ClosureReportControllerBase(QObject* parent = nullptr) : Controller(parent) {}

    virtual QVariantMap shownRecord() const = 0;
    // The closure number as text; "" when there is none.
    virtual QString shownClosureId() const = 0;
    virtual QString homeRoute() const = 0;
    virtual bool isOnline() const = 0;

    bool isPrinting() const { return m_printing; }
    // Prints the shown closure; the flag is on until the print flow ends.
    void printReport();

protected:
    // Runs the print flow and calls done once it has ended.
    virtual void runPrint(std::function<void()> done) = 0;
    void setPrinting(bool on);

private:
    bool m_printing = false;
};
