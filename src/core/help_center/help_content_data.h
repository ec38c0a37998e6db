#pragma once

#include "core/help_center/help_section.h"

#include <QList>

// The help center's content: ten sections in display order. Built on first
// use and never changed.
const QList<HelpSection>& helpContentData();
