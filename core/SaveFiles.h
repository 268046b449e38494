#pragma once

#include <string>

// Carrying a save between machines: the save exported as one checked JSON file
// (core/SaveTransfer.h) and such a file imported over the save.
namespace SaveFiles {

struct Outcome {
    bool ok = false;
    std::string message;  // what happened, or what is wrong; for the player
    std::string backup;   // after an accepted import over a save: where the replaced save is kept
    std::string file;     // after an export: the file written
    std::string reason;   // after a refused import: what is wrong with the file alone
};

// On the open save (the running game, or the command line below).
// Writes every entry to `file` (through a temporary file renamed into place).
Outcome ExportOpenSave(const std::string& file);
// In the game: writes the file into `saveDir`/exports/ (named by the moment) and copies its text
// to the clipboard.
Outcome ExportToFolder(const std::string& saveDir);
// Checks `text` whole against the open save; when it is accepted, keeps the save as an
// importable prefs.backup-<date>-<time>.json in `saveDir`, then replaces every entry in one
// transaction. A refused file changes nothing.
Outcome ImportIntoOpenSave(const std::string& saveDir, const std::string& text);

// The command line's --export-save and --import-save: take the save folder's lock (no game may
// be running on it), open the save, do the above and close it.
Outcome ExportSaveFolder(const std::string& saveDir, const std::string& file);
Outcome ImportSaveFolder(const std::string& saveDir, const std::string& file);

// A file of at most 64 MiB read whole; false with the reason.
bool ReadSmallFile(const std::string& file, std::string& text, std::string& why);

}  // namespace SaveFiles
