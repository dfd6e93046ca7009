/*
 * Hands the command line to ProgramMain and returns its result.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return vindra::ProgramMain(argc, argv); }
