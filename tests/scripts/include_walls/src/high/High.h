/*
 * Builds on the low layer: Low() is 1, so High() returns 2.
 */
#pragma once
#include "low/Low.h"

inline int High() { return Low() + 1; }
