#pragma once

#include "widget/general/form_field_builder_of.h"

// The online kit's row items: drop-downs and date boxes show their texts as
// given (online pages pass ready texts). For an element of its own, a page
// uses LocalCustomFormFieldBuilder::custom.
class CustomFormFieldBuilder : public FormFieldBuilderOf<OnlineKit::FormFieldModel, &formTextAsGiven> {};
