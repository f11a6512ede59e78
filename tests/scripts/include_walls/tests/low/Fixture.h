/*
 * Test helper over Low(), inline so several sources may include it.
 */
#pragma once
#include "low/Low.h"

inline int Twice() { return 2 * Low(); }
