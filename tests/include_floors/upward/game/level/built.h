#pragma once
#include "game/foundation/base.h"
