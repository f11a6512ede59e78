/*
 * Declares the low layer's entry point, which needs no detail header.
 */
#pragma once
int Low();
