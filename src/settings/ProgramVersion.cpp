/*
 * Returns the version string that the build supplies through the WAVELOG_VERSION macro.
 */
#include "settings/ProgramVersion.h"

namespace wavelog::settings {

const char* programVersion() {
    return WAVELOG_VERSION;
}

} // namespace wavelog::settings
