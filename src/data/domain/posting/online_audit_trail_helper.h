#pragma once

#include <QString>

#include <functional>

// Audit records of accounting-period actions on the company server. The
// reply is not read: a refused record is lost, and nothing here fails.
class OnlineAuditTrailHelper {
public:
    // `finished` (optional) runs once the request has ended either way.
    static void logAction(const QString& action, const QString& branchId, const QString& description,
                          qint64 recordId, std::function<void()> finished = {});
};
