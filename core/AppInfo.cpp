/*
 * Builds the version string on the first call and returns it by reference.
 */
#include "core/AppInfo.h"

namespace AppInfo {
const std::string& Version() {
    static const std::string version = TYCOON_VERSION;
    return version;
}
}  // namespace AppInfo
