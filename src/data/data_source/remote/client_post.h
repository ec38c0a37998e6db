#pragma once

#include "core/class/crud.h"

#include <QString>

// A form post of an online data source through a client that may be missing
// (none made yet): without one the callback gets a server exception ("no
// client") at once, so every caller ends its load the same way.
namespace ClientPost {

void post(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
          Crud::Sending sending = Crud::Sending::MayRepeat);
// The same through the client's in-order queue (postDataInOrder).
void postInOrder(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver,
                 Crud::Callback done);
// fields with name set to value: in place where the caller gave it, else added at the end.
Crud::FormFields withField(Crud::FormFields fields, const QString& name, const QString& value);

}  // namespace ClientPost
