/*
 * Supplies the constant 1 that Low() and High() build on.
 */
#include "low/detail/Internal.h"

int Internal() { return 1; }
