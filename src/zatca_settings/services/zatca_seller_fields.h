#pragma once

#include "zatca_settings/models/zatca_settings.h"
#include "zatca_settings/services/zatca_server_service.h"

// The seller's ten fields as the activation form, its request and the stored
// settings row name them: business names, VAT and registration numbers and
// the national address. The activation page fills the form from the row and
// the row from the request with these; the credentials page reads them from
// the server's reply.
namespace ZatcaSellerFields {

struct Field {
    const char* name;
    QString ZatcaOnboardingRequest::*request;
    std::optional<QString> ZatcaSettings::*settings;
};

inline constexpr Field kAll[] = {
    {"companyNameAr", &ZatcaOnboardingRequest::companyNameAr, &ZatcaSettings::companyNameAr},
    {"companyNameEn", &ZatcaOnboardingRequest::companyNameEn, &ZatcaSettings::companyNameEn},
    {"vatNumber", &ZatcaOnboardingRequest::vatNumber, &ZatcaSettings::vatNumber},
    {"crn", &ZatcaOnboardingRequest::crn, &ZatcaSettings::crn},
    {"buildingNumber", &ZatcaOnboardingRequest::buildingNumber, &ZatcaSettings::buildingNumber},
    {"streetName", &ZatcaOnboardingRequest::streetName, &ZatcaSettings::streetName},
    {"district", &ZatcaOnboardingRequest::district, &ZatcaSettings::district},
    {"city", &ZatcaOnboardingRequest::city, &ZatcaSettings::city},
    {"postalCode", &ZatcaOnboardingRequest::postalCode, &ZatcaSettings::postalCode},
    {"additionalNumber", &ZatcaOnboardingRequest::additionalNumber, &ZatcaSettings::additionalNumber},
};

}  // namespace ZatcaSellerFields
