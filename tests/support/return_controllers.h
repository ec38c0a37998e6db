#pragma once

#include "controller/returns/return_side_controllers.h"
#include "data/data_source/local/returns/local_returns_side_store.h"
#include "data/data_source/remote/returns/online_returns_side_store.h"
