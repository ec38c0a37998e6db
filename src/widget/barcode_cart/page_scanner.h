#pragma once

#include "widget/sales/pos/barcode_scan_buffer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QKeyEvent;
class QLineEdit;
class QWidget;

// Hears a keyboard-like barcode scanner on a page, whatever holds the focus
// there: nothing, a list, the page's search field or the program's zoom frame
// (whose view, not the page's field, is the window's focus widget). Each key
// is read once, where the window delivers it; keys typed into a dialog over
// the page are not the page's, except those typed into the error the scanner
// itself showed last, so that a scan over that error is not lost.
//
// The timing is BarcodeScanBuffer's (printable ASCII, at most 500 ms apart,
// ended by Enter). In a text field a burst counts as a scan only when its
// keys came at a scanner's pace (kFieldPaceMs a key on average), so a person typing a search and
// pressing Enter is searching; after a scan the field gets back the text it
// had before the burst, so no filter is left behind. The Enter that ends a
// scan goes no further (it opens no grid item and presses no button).
class PageScanner : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFieldPaceMs = 50;

    struct Hooks {
        // A finished code (as typed, untrimmed).
        std::function<void(const QString& code)> onCode;
        // True when the widget with the page's focus reads codes itself
        // (a visible code field), so the page leaves its keys alone.
        std::function<bool(QWidget* focus)> standsAside;
    };
    PageScanner(QWidget* page, Hooks hooks);
    ~PageScanner() override;

    // Call right after showing an error about a scan: keys typed into that
    // dialog still reach the scanner, and the next scan closes it.
    void watchErrorDialog();
    // Closes the error watched, if it still shows.
    void closeErrorDialog();
    const QString& pending() const { return m_buffer.pending(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's widget with the keyboard focus for a key that the window
    // delivers to `receiver`; false when the key is not the page's.
    bool pageFocusFor(QWidget* receiver, QWidget** focus) const;
    QList<QDialog*> windowDialogs() const;

    QWidget* m_page;
    Hooks m_hooks;
    BarcodeScanBuffer m_buffer;
    QElapsedTimer m_clock;
    qint64 m_burstStartMs = 0;
    QPointer<QLineEdit> m_field;
    QString m_fieldTextBefore;
    QPointer<QDialog> m_errorDialog;
};
