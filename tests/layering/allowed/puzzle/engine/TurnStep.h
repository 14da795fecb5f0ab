// An upward include the design allows (the turn engine drives the views): scripts/check-layers accepts it.
#pragma once
#include "presentation/board/GridView.h"
