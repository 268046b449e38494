/*
 * Moves a whole save between the open PrefStore and a JSON file, leaving the format and its checks
 * to SaveTransfer. The folder versions wrap the open-save versions: they take the lock, open the
 * store, run the shared routine and close the store again. An import is checked first and the old
 * entries are backed up next, so a refusal or a failed backup returns before any entry is deleted.
 * Results travel back in an Outcome whose ok stays false until the work has succeeded.
 */
#include "core/SaveFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SaveTransfer.h"
#include "engine/input/Clipboard.h"
#include "engine/prefs/FolderLock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/DeviceClock.h"

namespace fs = std::filesystem;
using engine::PrefStore;

namespace SaveFiles {
namespace {
constexpr std::uintmax_t kMaxFileBytes = 64ull << 20;

// The text goes to a .part file beside the target and is renamed over it, so a write that fails
// midway leaves an existing target as it was. Both names share a folder, which keeps the rename
// within one file system.
bool WriteWhole(const fs::path& file, const std::string& text, std::string& why) {
    const fs::path temp = file.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered output can fail as late as the flush, so the stream is tested after it; the
        // enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            why = "cannot write " + file.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        why = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// A new file name in `folder`: the prefix, the local moment, a number when taken, ".json".
std::string Stamped(const std::string& folder, const std::string& prefix) {
    const engine::DateTime now = engine::DeviceClock::NowLocal();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    std::error_code ec;
    // The first try has no number, the next ends in -2, then -3. symlink_status looks at the link
    // itself, so a dangling link counts as a taken name.
    for (int n = 1;; ++n) {
        const fs::path p = fs::path(folder) / (prefix + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".json");
        if (!fs::exists(fs::symlink_status(p, ec))) return p.string();
    }
}

// Opens the save folder for a command-line transfer; false with the reason.
bool OpenFolder(const std::string& saveDir, engine::FolderLock& lock, std::string& why) {
    std::error_code ec;
    if (!fs::is_directory(saveDir, ec)) {
        fs::create_directories(saveDir, ec);
        if (ec) return why = "cannot use the save folder " + saveDir + ": " + ec.message(), false;
    }
    // The lock comes before Open so that two processes do not work on the store at once. It
    // belongs to the caller, whose local variable outlives the Close call.
    if (!lock.Acquire(saveDir, why)) return false;
    const PrefStore::OpenResult opened = PrefStore::Open(saveDir);
    if (!opened.ok) return why = opened.error, false;
    return true;
}
}  // namespace

bool ReadSmallFile(const std::string& file, std::string& text, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return why = file + " is not a file that can be read", false;
    // If the size cannot be read, file_size returns the largest uintmax_t, so that case is refused
    // here too.
    if (fs::file_size(file, ec) > kMaxFileBytes) return why = file + " is too large for a saved game", false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!in && !in.eof()) return why = "cannot read " + file, false;
    text = ss.str();
    return true;
}

Outcome ExportOpenSave(const std::string& file) {
    Outcome o;
    std::string why;
    if (!WriteWhole(file, SaveTransfer::Export(PrefStore::EntriesWithPrefix("")), why)) return o.message = why, o;
    o.ok = true;
    o.message = "exported " + std::to_string(PrefStore::Count()) + " entries to " + file;
    return o;
}

Outcome ExportToFolder(const std::string& saveDir) {
    const fs::path folder = fs::path(saveDir) / "exports";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string file = Stamped(folder.string(), "tycoonrow-save-");
    Outcome o = ExportOpenSave(file);
    if (o.ok) {
        o.file = file;
        engine::Clipboard::SetText(SaveTransfer::Export(PrefStore::EntriesWithPrefix("")));
    }
    return o;
}

Outcome ImportIntoOpenSave(const std::string& saveDir, const std::string& text) {
    Outcome o;
    const std::vector<PrefStore::Entry> current = PrefStore::EntriesWithPrefix("");
    SaveTransfer::ImportResult checked = SaveTransfer::Import(text, current);
    if (!checked.ok) {
        o.reason = checked.error;
        return o.message = "the file was refused: " + checked.error + "; the save was not changed", o;
    }
    // Pending changes are committed on their own first, so DiscardUncommitted below drops just the
    // import.
    PrefStore::CommitFrame();
    if (!current.empty()) {
        std::string why;
        const std::string backup = Stamped(saveDir, "prefs.backup-");
        if (!WriteWhole(backup, SaveTransfer::Export(current), why))
            return o.message = "the current save cannot be kept as a backup (" + why + "); the save was not changed", o;
        o.backup = backup;
    }
    // Names absent from the file must not survive the import, so the store is emptied before it is
    // refilled.
    PrefStore::DeleteAll();
    for (const PrefStore::Entry& e : checked.entries) {
        switch (e.kind) {
            case PrefStore::Kind::Int: PrefStore::SetInt(e.name, e.intValue); break;
            case PrefStore::Kind::Float: PrefStore::SetFloat(e.name, e.floatValue); break;
            case PrefStore::Kind::String: PrefStore::SetString(e.name, e.stringValue); break;
            default: break;
        }
    }
    if (!PrefStore::CommitFrame()) {
        const std::string error = PrefStore::WriteError();
        PrefStore::DiscardUncommitted();
        return o.message = "the save cannot be written (" + error + "); it was not changed", o;
    }
    o.ok = true;
    o.message = "imported " + std::to_string(checked.entries.size()) + " entries" +
                (o.backup.empty() ? std::string() : "; the previous save is kept as " + o.backup);
    return o;
}

Outcome ExportSaveFolder(const std::string& saveDir, const std::string& file) {
    engine::FolderLock lock;
    Outcome o;
    if (!OpenFolder(saveDir, lock, o.message)) return o;
    // Without the first-run mark the export would be one that Import refuses, so none is written.
    if (!PrefStore::HasKey("firstGame")) {
        PrefStore::Close();
        return o.message = "there is no saved game in " + saveDir + " to export", o;
    }
    o = ExportOpenSave(file);
    PrefStore::Close();
    return o;
}

Outcome ImportSaveFolder(const std::string& saveDir, const std::string& file) {
    Outcome o;
    std::string text;
    // The file is read before the folder is locked or created, so a wrong path leaves the save
    // folder untouched.
    if (!ReadSmallFile(file, text, o.message)) return o;
    engine::FolderLock lock;
    if (!OpenFolder(saveDir, lock, o.message)) return o;
    o = ImportIntoOpenSave(saveDir, text);
    PrefStore::Close();
    return o;
}

}  // namespace SaveFiles
