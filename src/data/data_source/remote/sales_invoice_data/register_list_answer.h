#pragma once

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/store/store_answer.h"

#include <QByteArrayView>
#include <QList>

#include <functional>
#include <optional>

// An invoice register's list reply (sales or purchases) as its store answers it.
namespace RegisterListAnswer {

// The rows of a list reply's bytes; unreadable: the records the invoice
// model would refuse.
using ReadRows =
    std::function<QList<OnlineInvoiceRow>(QByteArrayView body, CrudListReader::Outcome* outcome, qsizetype* unreadable)>;

// The fields of a register's list request: "user_type" ("user" when
// unset), then the branch's "branch_id" when there is one.
Crud::FormFields requestFields(const std::optional<QString>& branch);

// unreachable: no reply came (its status), its bytes are no reply at all
// (serverException: a failed load, never "no data"), or its status is not
// "success" as `reading` reads it; empty: some records cannot be read (the
// register shows nothing rather than invoices it half read); done with the
// rows in the server's order.
StoreAnswer<QList<OnlineInvoiceRow>> read(const CrudResult& r, const ReadRows& rows, CrudOutcome::ListReading reading);

}  // namespace RegisterListAnswer
