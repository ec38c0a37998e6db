#pragma once

#include "widget/sales/pos/barcode_scan_buffer.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QKeyEvent;
class QLineEdit;
class QWidget;

// Hears a keyboard-like barcode scanner on a page, whatever holds the focus
// in its window: nothing, a list, the page's search field, the program's zoom
// frame (whose view, not the page's field, is the window's focus widget), or
// a dialog over the page with its quantity or price field. Each key is read
// once, where the window delivers it.
//
// A scan is a burst of keys far quicker than a person types, ended by Enter
// (BarcodeScanBuffer, timed by the key events' own timestamps); a click or a
// held key between keys is no scanner's. Whether a burst is left to a field
// that reads its own codes (standsAside, a field or dialog marked
// kTakesScans) is decided at its first key and kept to its Enter. Its keys go
// where the window sends them; when the burst ends, the text fields that took
// them get back the text they had before it, and the Enter goes no further
// (it confirms no dialog, opens no grid item and presses no button). So a
// scan never becomes a quantity, a price or a search, and a person typing
// and pressing Enter is typing.
//
// The code is handled after the key, not awaited: the next code may come
// while this one is looked up. Before the page gets it, every dialog open over
// the window is finished or closed (MetByNextScan); a dialog that must be
// answered, or cannot be finished, or the page still looking up the code
// before (Hooks::onCode answering false) keeps the code waiting, in order,
// until a dialog of the window closes or the page says its look-up is done.
class PageScanner : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // A finished code (as typed, untrimmed). False: the page cannot take
        // it yet; it is offered again later.
        std::function<bool(const QString& code)> onCode;
        // True when the widget with the page's focus reads codes itself
        // (a visible code field), so the page leaves its keys alone while
        // no dialog is open over the window.
        std::function<bool(QWidget* focus)> standsAside = {};
        // False while the page hears no scanner at all (none: always).
        std::function<bool()> hears = {};
    };
    PageScanner(QWidget* page, Hooks hooks);
    ~PageScanner() override;

    // Call right after showing an error about a scan; kept for the callers
    // that close it themselves (closeErrorDialog). The next scan closes it
    // anyway.
    void watchErrorDialog();
    // Closes the error watched, if it still shows.
    void closeErrorDialog();
    const QString& pending() const { return m_buffer.pending(); }
    // The page's look-up of a code ended (its dialog is open, or it failed):
    // a code waiting behind it goes on.
    void lookupDone();
    // Codes read but not handled yet, oldest first.
    const QStringList& waiting() const { return m_waiting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget with the keyboard focus inside the window for a key that
    // the window delivers to `receiver`; false when the key is not for this
    // page's window.
    bool focusFor(QWidget* receiver, QWidget** focus) const;
    QList<QDialog*> windowDialogs() const;
    void offerWaiting();
    void offerSoon();
    // Finishes or closes what is open over the window; false while something
    // stays.
    bool clearTheWay();

    QWidget* m_page;
    Hooks m_hooks;
    BarcodeScanBuffer m_buffer;
    // The text fields the burst typed into, each with the text it had.
    QList<QPair<QPointer<QLineEdit>, QString>> m_fields;
    // Whether the burst under way is left to a field that reads its own
    // codes (decided at its first key, kept to its Enter).
    bool m_burstAside = false;
    QPointer<QDialog> m_errorDialog;
    QStringList m_waiting;
    bool m_offering = false;
    bool m_offerQueued = false;
};
