#pragma once

// The files an online save writes around its one request, done by a bare
// the way the program writes them (DurableFile): the pending mark before
// the request, then, once the answer came, the emptied cart and the mark's
// removal. No till may skip them: a stop at any moment must neither lose
// the document nor let it be sent twice.

#include "core/services/durable_file.h"
#include "core/services/my_services.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

class BareSaveFiles {
public:
    // Beside the preferences, where the program keeps its mark and cart.
    BareSaveFiles()
        : m_folder(QFileInfo(prefs().filePath()).absoluteDir()),
          m_mark(m_folder.filePath(QStringLiteral("bare_pending.json"))),
          m_cart(m_folder.filePath(QStringLiteral("bare_cart.ini"))) {}

    // The document's mark, of the size the program's is, before its request
    // goes out.
    void markSent(double finalAmount) const {
        DurableFile::write(m_mark, "{\"at\":\"2026-12-31T10:00:00.000\",\"branch_id\":\"1\",\"final_amount\":" +
                                       QByteArray::number(finalAmount) + ",\"payment_method\":\"cash\"}");
    }
    // The answer came: the cart is kept empty, then the mark goes.
    void answered() const {
        DurableFile::write(m_cart, QByteArrayLiteral("[General]\ncart=\n"));
        DurableFile::remove(m_mark);
    }

private:
    QDir m_folder;
    QString m_mark;
    QString m_cart;
};
