#pragma once

#include <string>

namespace engine {

// The desktop's clipboard (text). Without a video system (headless) it is kept in memory, so
// the same copy and paste work under the driver.
namespace Clipboard {
void SetText(const std::string& text);
std::string Text();
}  // namespace Clipboard

}  // namespace engine
