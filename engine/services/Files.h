#pragma once
// Whole-file reading and writing and the folders the platform gives an application.
#include <optional>
#include <string>

namespace eng {

bool FileExists(const std::string& path);    // a regular file (or a link to one)
bool FolderExists(const std::string& path);  // a folder (or a link to one)
// Anything at all at the path: a file, a folder, a FIFO, a link (a broken one too).
bool EntryExists(const std::string& path);
// Creates the folder and any missing parents; true when the folder exists afterwards.
bool CreateFolders(const std::string& path);

// Replaces the file with the text as one step: the text goes to a temporary file in the same
// folder, is flushed to the disk and then renamed over the target, so a reader (or a crash)
// sees either the old file or the new one, never a part. An existing file keeps its
// permissions. On failure returns false, leaves the target as it was and, when error is
// given, puts the reason there.
bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);

// The whole file as bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// The one folder where the application keeps its data, ending in '/', created if missing: the
// platform's folder for (org, app); on Linux and the like $XDG_DATA_HOME/<org>/<app>/, or
// $HOME/.local/share/<org>/<app>/ without it. No other folder is ever tried, so data never goes
// somewhere a later run would not look. Empty when the folder cannot be found, made or written;
// `error` then says why, naming the folder.
std::string UserDataFolder(const std::string& org, const std::string& app, std::string* error = nullptr);

// The folder holding the running executable, ending in '/' ("./" when it cannot be told).
std::string ExecutableFolder();

}  // namespace eng
