/*
 * Declares Other() without including any other layer.
 */
#pragma once
int Other();
