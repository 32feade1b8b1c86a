#pragma once

// zkrtool's commands run in the test's own process, with what they print kept apart.
#include "subcommand.h"

#include <sstream>
#include <string>
#include <vector>

namespace zkr::test {

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

inline ToolRun zkrtool(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = zkrtool::dispatch(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace zkr::test
