#pragma once

#include "model/twips_per_pixel.h"
