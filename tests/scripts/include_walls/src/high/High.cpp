/*
 * Doubles High(), giving 4 with the values in this tree.
 */
#include "high/High.h"

int HighTwice() { return 2 * High(); }
