// The version of Wavelog that this build is: the one --version prints and the package carries.
#pragma once

namespace wavelog::settings {

// The project's version as major.minor.patch, e.g. "1.4.0".
const char* programVersion();

} // namespace wavelog::settings
