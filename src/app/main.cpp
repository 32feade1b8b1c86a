/*
 * Hands the arguments to runProgram and returns its exit status.
 */
#include "app/mdl_main.h"

int main(int argc, char **argv)
{
    return zkr::runProgram(argc, argv);
}
