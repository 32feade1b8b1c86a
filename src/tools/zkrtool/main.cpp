// zkrtool: batch work on diagram files with the program's own reader, writer and model.

#include "subcommand.h"

#include <iostream>

int main(int argc, char **argv)
{
    return zkr::zkrtool::dispatch({argv + 1, argv + argc}, std::cout, std::cerr);
}
