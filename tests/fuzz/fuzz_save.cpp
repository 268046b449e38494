// Any bytes as the save file: the store opens it or refuses it (saying whether it is damaged),
// and what it loads reads back through the checked readers; never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/LocalData.h"
#include "core/SavedValues.h"
#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    // The lambda runs once per process, on the first input, so the log sink and the retry setting
    // are in place before any store is opened. The process id in the name keeps fuzzers running
    // side by side out of each other's directory.
    static const fs::path dir = [] {
        engine::Log::SetSink([](const std::string&, const std::string&) {});
        engine::PrefStore::retry = {1, 0};
        return fs::temp_directory_path() / ("tycoon-fuzz-save-" + std::to_string(::getpid()));
    }();
    // Wiping the directory first means nothing left by the previous input can influence this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before Open reads it.
    std::ofstream(dir / engine::PrefStore::fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const engine::PrefStore::OpenResult opened = engine::PrefStore::Open(dir.string());
    if (opened.ok) {
        for (const engine::PrefStore::Entry& e : engine::PrefStore::EntriesWithPrefix("")) {
            const std::string& name = e.name;
            // Finding the prefix at position 0 is a starts-with test; the key passed on is the
            // rest of the name.
            if (name.rfind(LocalData::Prefix(), 0) != 0) continue;
            const std::string key = name.substr(LocalData::Prefix().size());
            (void)SavedValues::ReadSavedInt(key, 0, 0, 100);
            (void)SavedValues::ReadSavedFloat(key, 0, 0, 100);
            (void)SavedValues::ReadSavedBig(key, {0, 0});
            (void)LocalData::GetIntArray(key);
            (void)LocalData::GetStringArray(key);
            (void)LocalData::GetBigInt(key);
            (void)LocalData::GetBool(key);
        }
    }
    engine::PrefStore::Close();
    return 0;
}
