/*
 * Returns a constant and depends on no other layer.
 */
#include "other/Other.h"

int Other() { return 3; }
