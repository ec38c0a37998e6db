#pragma once

#include "returns/returns_fixture.h"

#include "support/kept_papers.h"
#include "widget/returns/return_entry_page.h"
#include "support/two_language_window.h"
#include "support/window_input.h"
#include "widget/returns/return_line_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// The program's window over the returns' catalogue (tea and cups with
// stock, invoices written as the stores leave them): what a shop meets
// when it hands its accountant the documents of a day.
class WhatTheShopMeets : public TwoLanguageWindowTest<ReturnsTest> {
protected:
    void SetUp() override {
        TwoLanguageWindowTest<ReturnsTest>::SetUp();
        if (HasFatalFailure()) return;
        dialogs->setAutoAnswer(true);
    }

    ReturnEntryPage* entryPage() const { return window ? qobject_cast<ReturnEntryPage*>(window->page()) : nullptr; }

    // Opens the entry page of that route, finds the invoice by its number as
    // typed and ticks each of its lines, all through the window.
    ReturnEntryPage* loadReturn(const QString& lang, const QString& route, qint64 invoice) {
        openWindow(lang, route);
        ReturnEntryPage* p = entryPage();
        if (!p) return nullptr;
        WindowInput::typeInto(p->numberField(), QString::number(invoice));
        WindowInput::key(p->numberField(), Qt::Key_Return);
        RealWindow::settle();
        if (!waitFor([p] { return p->invoiceCard()->isVisible(); })) return nullptr;
        QListView* view = p->linesView();
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QRect cell = view->visualRect(view->model()->index(row, 0));
            WindowInput::clickInView(view, ReturnLineDelegate::partRect(cell, ReturnLineDelegate::Part::Tick,
                                                                        view->layoutDirection())
                                               .center());
        }
        RealWindow::settle();
        return p->bottomSection()->isVisible() ? p : nullptr;
    }

    // The entries a drop-down shows, in order.
    static QStringList shownEntries(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }

    // Presses "Confirm Return"; the confirmation is answered yes.
    void confirmReturn(ReturnEntryPage* p) {
        WindowInput::scrollTo(p->confirmButton());
        WindowInput::click(p->confirmButton());
        RealWindow::settle();
    }

    // The error dialogs' messages shown so far.
    QStringList errorsShown() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.kind == DialogPresenter::Kind::Error) out << s.request.message;
        return out;
    }
    // Every message shown so far.
    QStringList messagesShown() const {
        QStringList out;
        for (const RecordingDialogs::Shown& s : dialogs->shown()) out << s.request.message;
        return out;
    }
};

