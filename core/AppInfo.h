#pragma once

#include <string>

// Facts about the running application the game shows or reports.
namespace AppInfo {
// The application's version string, as shown on the loading screen and reported to analytics.
const std::string& Version();
}  // namespace AppInfo
