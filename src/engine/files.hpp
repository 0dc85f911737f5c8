// Where resources are found and where the app may write. Resource paths are relative and are
// looked up through the search paths in order; the writable path holds saved pictures and
// downloads, and the store lies outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    void add_search_path(const std::filesystem::path& folder);  // appended: looked at last
    // Every search path at once, in order: a test that puts its own files in place of the pack.
    void set_search_paths(std::vector<std::filesystem::path> folders) {
        paths_ = std::move(folders);
    }
    [[nodiscard]] const std::vector<std::filesystem::path>& search_paths() const { return paths_; }

    // The full path of a resource, or empty when no search path has it. An absolute path
    // is taken as it is.
    [[nodiscard]] std::filesystem::path full_path(std::string_view relative) const;
    [[nodiscard]] bool exists(std::string_view relative) const {
        return !full_path(relative).empty();
    }
    // A resource read whole; nothing when it is missing.
    [[nodiscard]] std::optional<std::string> read(std::string_view relative) const;

    void set_writable_path(const std::filesystem::path& folder);
    [[nodiscard]] const std::filesystem::path& writable_path() const { return writable_; }

private:
    std::vector<std::filesystem::path> paths_;
    std::filesystem::path writable_;
};

Files& files();

// Writes through a temporary file beside the target and renames it into place, so a reader
// (or the next start after a kill) sees the old file or the new one, never half of one.
bool write_file_atomic(const std::filesystem::path& file, std::string_view data);

}  // namespace engine
