/*
 * Exits with 0 when Twice() is 2, meaning Low() returned 1.
 */
#include "Fixture.h"

int main() { return Twice() == 2 ? 0 : 1; }
