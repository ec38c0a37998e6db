#pragma once

// Ctrl+P prints what the page shows, as the page's own print button does.
// A page (or a dialog showing a document) names its print button once with
// PrintKey::bind; the window's key filter, installed once by the program's
// window, then presses the bound button that is on screen and enabled. Bound
// buttons of pages not shown, or while they print (disabled), do nothing.

#include <QObject>

class QAbstractButton;
class QKeyEvent;

namespace PrintKey {

// Ctrl+P presses button while it is on screen and enabled.
void bind(QAbstractButton* button);
// The bound button Ctrl+P would press now; nullptr when none is shown.
QAbstractButton* shownButton();

}  // namespace PrintKey

// The application-wide filter that takes Ctrl+P wherever the focus is (a
// text field of the page included), once per press.
class PrintKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isPrintKey(const QKeyEvent* e);
};
