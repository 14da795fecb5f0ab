// A downward include: allowed.
#pragma once
#include <string>
#include "engine/Log.h"
