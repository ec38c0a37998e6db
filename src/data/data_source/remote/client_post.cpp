/*
 * Puts a null check in front of the client's two form-post calls, so a missing client ends in the
 * caller's callback and not in a null dereference. That failure is delivered before the post call
 * returns, and receiver plays no part in it.
 */
#include "data/data_source/remote/client_post.h"

namespace ClientPost {

namespace {

bool failWithoutClient(Crud* crud, const Crud::Callback& done) {
    if (crud) return false;
    if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no client")));
    return true;
}

}  // namespace

void post(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
          Crud::Sending sending) {
    if (failWithoutClient(crud, done)) return;
    crud->postDataAs(address, fields, receiver, std::move(done), sending);
}

void postInOrder(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver,
                 Crud::Callback done) {
    if (failWithoutClient(crud, done)) return;
    crud->postDataInOrder(address, fields, receiver, std::move(done));
}

Crud::FormFields withField(Crud::FormFields fields, const QString& name, const QString& value) {
    bool set = false;
    // The loop runs on past a match, so a name given twice gets the value in both places and
    // nothing is appended.
    for (auto& f : fields)
        if (f.first == name) {
            f.second = value;
            set = true;
        }
    if (!set) fields.append({name, value});
    return fields;
}

}  // namespace ClientPost
