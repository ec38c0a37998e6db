#include "zatca_settings/services/zatca_main_service.h"

ZatcaMainService::ZatcaMainService(QObject* parent) : QObject(parent) {
    m_retry.setInterval(kRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { processQueue(); });
}

void ZatcaMainService::enableAutoProcessing() { m_retry.start(); }
void ZatcaMainService::disableAutoProcessing() { m_retry.stop(); }
