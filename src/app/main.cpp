/*
 * Runs the game with the parsed options, unless ParseOptions returns an exit code (zero or more)
 * instead of -1.
 */
#include "app/AppOptions.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  AppOptions options;
  const int stop = ParseOptions(argc, argv, options);
  if (stop >= 0) return stop;
  return RunProgram(options);
}
