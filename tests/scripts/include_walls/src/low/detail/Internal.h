/*
 * Declares the function that Low.cpp wraps for callers outside detail.
 */
#pragma once
int Internal();
