// zkrtool: batch work on diagram files with the program's own reader, writer and model.

#include "subcommand.h"
#include "tool_files.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char **argv)
{
    zkr::zkrtool::FontAccess::keepApplication();
    const int code = zkr::zkrtool::dispatch({argv + 1, argv + argc}, std::cout, std::cerr);
    // Every file is written and closed by now, and standard output was flushed and checked:
    // ending here spares the tear-down of the globals of Qt and of some fifty libraries, which
    // the system makes needless, about a twentieth of a render.
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
