#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The marks that stored carts carry into the documents made from them. A
// document's transaction records its cart's mark with it, so a cart that a
// stopped program left behind after the commit is known as saved when the
// program starts again, and is never made into a second document.
namespace CartMarks {

enum class Document { Sale, Purchase, Quotation };

// Records mark for the document inside the caller's transaction; throws
// SqlRunner::Error when the write fails (the caller then rolls back).
void record(const QSqlDatabase& db, Document kind, const QString& mark, qint64 documentId);
// The number of the stored document that carries mark, if there is one.
std::optional<QString> documentOf(Document kind, const QString& mark);

}  // namespace CartMarks
