#pragma once

namespace zkr::zkrtool {

// Loads fontconfig's configuration and font list as its own start does, less one step: that
// start also parses every configuration file fontconfig ships but does not use (its templates,
// some twenty-five, read only to list them), about a millisecond of each render. Where this way
// does not give a complete configuration (no configuration file, no cache folder named, or
// FC_DEBUG set), nothing is loaded and fontconfig starts as usual when Qt first asks for it.
// Call before anything else uses fontconfig. True when the configuration was loaded here.
bool loadFontConfiguration();

}  // namespace zkr::zkrtool
