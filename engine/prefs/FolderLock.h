#pragma once

#include <string>

namespace engine {

// One running game per save folder: an OS lock (flock) held on the folder itself for as long
// as this object lives. The system drops it when the process ends, however it ends, and no file
// can be deleted to get past it.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    // Takes the lock on `folder` (which must exist). False with a text saying why when another
    // program holds it or the folder cannot be opened.
    bool Acquire(const std::string& folder, std::string& why);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
