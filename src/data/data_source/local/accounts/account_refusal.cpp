/*
 * Stored as UTF-8, which message() decodes again.
 */
#include "data/data_source/local/accounts/account_refusal.h"

AccountRefusal::AccountRefusal(const QString& message) : std::runtime_error(message.toStdString()) {}
