#pragma once

namespace zkr {

// The about window is a splash screen at start-up and an about box from Help > About.
enum class AboutMode { Splash, About };

}  // namespace zkr
