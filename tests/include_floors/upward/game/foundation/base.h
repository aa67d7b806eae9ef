#pragma once
// A foundation header that reaches up into a folder above it: the floor check must refuse it.
#include "game/level/built.h"
