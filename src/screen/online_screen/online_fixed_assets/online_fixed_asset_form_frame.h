#pragma once

#include "widget/fixed_assets/fixed_asset_form_page.h"

class FixedAssetFormController;

// The online asset form: the shared form with the branch picker for
// administrators and the server's cost centers of the form's branch.
FixedAssetFormPage* onlineFixedAssetFormPage(FixedAssetFormController* c);
