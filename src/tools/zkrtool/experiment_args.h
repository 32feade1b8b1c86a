#pragma once

// The arguments of "zkrtool generate" read into an experiment.

#include "core/generate/experiment.h"

#include <optional>
#include <string>
#include <vector>

namespace zkr::zkrtool {

// The experiment that the arguments after OUT.zkr describe:
//   --trials N CAPTION=P...            N repeated trials of the outcomes
//   --draws N [--without-replacement] CAPTION=COUNT...   N draws from a bag (replaced unless told)
//   --stages 'A=P,B=P' 'C=P,...' ...   one argument per stage (with --trials N: at most N)
//   --shape 2x2|2x3|3x2|3x3|bernoulli  a ready-made shape (bernoulli: --trials N stages, 3 if not)
//   --stop-at CAPTION                  a path ends at that outcome (may be repeated)
//   --numbered                         captions numbered per stage ("Red 1", "Red 2")
// P is a decimal such as 0.25 or a fraction such as 1/4, or nothing for a blank branch.
// Nothing, with `error` set, for arguments that describe no experiment.
std::optional<Experiment> parseExperimentArgs(const std::vector<std::string> &args, std::string &error);

}  // namespace zkr::zkrtool
