// Script lines through the driver's parser, with no game running, and every word as a PATH
// over a small tree: any input is carried out or refused, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/driver/Driver.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Node* tree = [] {
        engine::Log::SetSink([](const std::string&, const std::string&) {});
        auto* root = new engine::Node("Canvas");
        engine::Node* panel = root->CreateChild("gamePanel");
        for (int i = 0; i < 3; ++i) panel->CreateChild("row")->CreateChild("btn");
        root->CreateChild("row");
        return root;
    }();
    engine::DeviceClock::Fix(1798000000.0);
    std::ostringstream out, err;
    engine::DriverHooks hooks;
    hooks.keyPrefix = "Project_x";
    hooks.unprefixedKeys = {"firstGame"};
    engine::Driver driver(hooks, out, err);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(script, line)) {
        driver.Execute(line);
        std::istringstream words(line);
        std::string w;
        while (words >> w) (void)engine::Driver::Resolve(tree, w);
    }
    engine::PrefStore::DeleteAll();
    engine::PrefStore::CommitFrame();
    return 0;
}
