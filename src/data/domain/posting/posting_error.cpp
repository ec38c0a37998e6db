/*
 * Keeps the message as UTF-8, which message() decodes back unchanged.
 */
#include "data/domain/posting/posting_error.h"

PostingError::PostingError(const QString& message) : std::runtime_error(message.toStdString()) {}
