#pragma once

// The card-payment link service lives with its flow in core/services/payment.
#include "core/services/payment/payment_service.h"
