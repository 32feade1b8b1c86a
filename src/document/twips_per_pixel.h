#pragma once

// Shared with the renderer, which may not depend on this layer.
#include "model/twips_per_pixel.h"
