/*
 * File helpers that report failure through return values and an optional error text.
 * WriteFileAtomic builds the new contents beside the target and renames them into place, so a
 * reader finds either the old file or the new one. UserDataFolder and ExecutableFolder find the
 * folders a program works from and return them with a trailing slash, ready for a file name to be
 * appended.
 */
#include "engine/services/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder) {
    // An empty name stays empty, since a lone slash would mean the root folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

std::string Reason(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// Writes all of the bytes, resuming after short writes and interruptions.
bool WriteAll(int fd, const char* data, size_t size, int& err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // An interrupted call wrote nothing, so the same bytes are tried again.
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool EntryExists(const std::string& path) {
    std::error_code ec;
    // Looks at the entry itself without following a link, so a link whose target is gone still
    // counts here, while FileExists says false.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

bool FolderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool CreateFolders(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // The result comes from the folder's presence, because create_directories also returns false
    // when the folder was already there.
    return fs::is_directory(path, ec);
}

bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error) {
    if (path.empty()) {
        SetError(error, "no file name");
        return false;
    }
    if (FolderExists(path)) {
        SetError(error, path + " is a folder");
        return false;
    }
    const fs::path target(path);
    // A bare name such as "save.txt" has no parent path, so its folder is the current one.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const std::string name = target.filename().string();

    // A name of our own in the target's folder, so the rename stays on one file system.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // O_EXCL fails if the name is taken, so another file is never overwritten. That case alone
        // moves on to the next counter value; other errors end the loop.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, Reason("cannot create a temporary file in " + folder, errno));
        return false;
    }

    int err = 0;
    bool ok = WriteAll(fd, text.data(), text.size(), err);
    if (ok) {
        struct stat old {};
        // The rename puts a new file in the old one's place, so the old permission bits are copied
        // over first. A file that did not exist keeps 0666 less the umask.
        if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
        // The contents must reach the disk before the rename, or a power cut could leave the new
        // name on an incomplete file.
        if (::fsync(fd) != 0) {
            err = errno;
            ok = false;
        }
    }
    // The descriptor is closed even after a failure, but an earlier error is the one reported.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, Reason("cannot write " + path, err));
        return false;
    }
    // The rename itself lives in the folder; flush it so the new name survives a power cut.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here does not change the result, as the file is already in place.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Opening a folder as a stream can succeed on some systems, so it is ruled out first.
    if (FolderExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the fail bit on the output stream, not on this one, so it comes back as
    // an empty string and not as nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::string UserDataFolder(const std::string& org, const std::string& app, std::string* error) {
    if (app.empty()) {
        SetError(error, "no application name for the data folder");
        return {};
    }
#if defined(_WIN32) || defined(__APPLE__) || defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    if (char* pref = SDL_GetPrefPath(org.c_str(), app.c_str())) {
        std::string folder = WithSlash(pref);
        SDL_free(pref);
        return folder;
    }
    SetError(error, std::string("the platform gives no data folder: ") + SDL_GetError());
    return {};
#else
    // The folder SDL_GetPrefPath names here, worked out by hand so that a failure can name it.
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable set to an empty string counts as not set. With HOME at /h, org "o" and app "a"
    // the folder is /h/.local/share/o/a/; an empty org drops its level.
    if (xdg && *xdg) {
        base = WithSlash(xdg);
    } else if (home && *home) {
        base = WithSlash(home) + ".local/share/";
    } else {
        SetError(error, "neither XDG_DATA_HOME nor HOME is set, so there is no data folder");
        return {};
    }
    const std::string folder = base + (org.empty() ? "" : org + "/") + app + "/";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!FolderExists(folder)) {
        SetError(error, "cannot make the data folder " + folder + (ec ? ": " + ec.message() : std::string()));
        return {};
    }
    // Creating files in a folder takes both write and search permission. Testing now lets the
    // caller learn of it before the first save.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        SetError(error, Reason("cannot write in the data folder " + folder, errno));
        return {};
    }
    return folder;
#endif
}

std::string ExecutableFolder() {
    if (char* base = SDL_GetBasePath()) {
        std::string folder = WithSlash(base);
        SDL_free(base);
        return folder;
    }
    std::error_code ec;
    // If SDL gives no path, the link to the running program is read instead, and the current
    // folder is the last resort.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return WithSlash(exe.parent_path().string());
    return "./";
}

}  // namespace eng
