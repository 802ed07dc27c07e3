/*
 * Hands the command line to runGlosk and returns its exit code.
 */
#include "forms/program.h"

int main(int argc, char *argv[])
{
    return runGlosk(argc, argv);
}
