// Reaches low through high, which is allowed.
#include "high/High.h"
#include "low/Low.h"

int Top() { return High() + Low(); }
