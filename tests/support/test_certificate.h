#pragma once

#include <QString>

// A self-signed certificate (P-256, PEM) valid from the program's clock's
// now for `days` days, made in process: a certificate the openssl command
// makes would be dated by the system's clock, not by the one the test runs on.
QString selfSignedCertificatePem(int days);
