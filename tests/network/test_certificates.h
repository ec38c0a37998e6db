#pragma once

// The certificate maker moved to tests/support, where the mail tests use it too.
#include "support/test_certificates.h"
