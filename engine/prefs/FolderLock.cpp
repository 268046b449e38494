/*
 * Holds an exclusive flock through a folder's descriptor, storing it in fd_ only once locked, so a
 * failed Acquire leaves nothing held.
 */
#include "engine/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool FolderLock::Acquire(const std::string& folder, std::string& why) {
    // Taking the same folder again needs this: flock treats a second open as a rival, even within
    // one process.
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "the save folder " + folder + " cannot be opened: " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        why = err == EWOULDBLOCK ? "another copy of the game is already using the save in " + folder
                                 : "the save folder " + folder + " cannot be locked: " + std::strerror(err);
        return false;
    }
    fd_ = fd;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace engine
