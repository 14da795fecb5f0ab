// Allowed: views place effects at the screen manager's named positions; other screens folders stay refused.
#pragma once
#include "screens/core/UIManager.h"
