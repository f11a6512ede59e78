/*
 * Forwards to Internal(), keeping the detail header out of Low.h.
 */
#include "low/Low.h"

#include "low/detail/Internal.h"

int Low() { return Internal(); }
