// A planted upward include: the engine may not use the framework. scripts/check-layers must refuse it.
#pragma once
#include "framework/log/D.h"
