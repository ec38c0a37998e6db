#pragma once

#include "data/data_source/local/cart_marks/cart_marks.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The mark of a cart kept in the preferences (cartKey) that a document is
// made from: drawn when the cart is first stored, written in the same
// preferences write as the cart's lines (markKey), and recorded by the
// document's own transaction (CartMarks::record). At start a stored cart
// whose mark is on a saved document is dropped instead of restored, and the
// user is told which document it became.
class StoredCartMark {
public:
    StoredCartMark(QString cartKey, QString markKey, CartMarks::Document kind);

    // The start-up check: the number of the document the stored cart already
    // became (the cart and its mark are then dropped and the user is told),
    // or nothing (a stored cart keeps its mark).
    std::optional<QString> takeStored();
    // The key-value pair that goes in every write of the cart's lines.
    QList<QPair<QString, QString>> alongside() const;
    // The mark the document's transaction records; a stored cart without one
    // (stored by an older run) gets it in its own write, before the document.
    QString forDocument() const;
    // The cart was emptied: the next cart is another document.
    void forget() const { m_mark.clear(); }
    // Removes the stored cart and its mark in one write and forgets the mark;
    // a failure is printed on the console, naming the cart.
    void dropStored(const QString& cartName) const;
    QString markKey() const { return m_markKey; }

    // "The cart was saved already" in the interface language, naming the document.
    static void tellSavedAlready(CartMarks::Document kind, const QString& number);

private:
    QString m_cartKey;
    QString m_markKey;
    CartMarks::Document m_kind;
    mutable QString m_mark;
};
