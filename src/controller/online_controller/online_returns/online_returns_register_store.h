#pragma once

#include "controller/returns/returns_register_store.h"
#include "data/data_source/remote/returns/online_returns_data.h"

#include <functional>

// The company's server as a register's store: the side's list request (its
// fields from the register) read row by row from the reply's bytes, and the
// details request.
class OnlineReturnsRegisterStore : public ReturnsRegisterStore {
public:
    OnlineReturnsRegisterStore(ReturnSide side, std::function<Crud::FormFields()> fields)
        : m_side(side), m_fields(std::move(fields)), m_data(side, &m_owner) {}

    void load(QObject* receiver, Loaded done) override;
    void details(const QString& returnId, QObject* receiver, Details done) override;

private:
    QString failureText(const QString& why) const;

    ReturnSide m_side;
    std::function<Crud::FormFields()> m_fields;
    QObject m_owner;
    OnlineReturnsData m_data;
};
