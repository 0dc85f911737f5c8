#include "engine/files.hpp"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

Files& files() {
    static Files instance;
    return instance;
}

void Files::add_search_path(const fs::path& folder) { paths_.push_back(folder); }

fs::path Files::full_path(std::string_view relative) const {
    if (relative.empty()) return {};
    fs::path wanted(relative);
    std::error_code error;
    if (wanted.is_absolute()) return fs::is_regular_file(wanted, error) ? wanted : fs::path();
    for (const fs::path& folder : paths_) {
        fs::path candidate = folder / wanted;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view relative) const {
    fs::path file = full_path(relative);
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Read at the size the file has, in one block: a stream's buffer would double its way up
    // and be copied out, leaving a trail of freed blocks of a song's size in the heap.
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes;
    if (!error) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // A file that grew while it was read, or whose size is not known, is read on to its end.
    char more[4096];
    while (in.read(more, sizeof more) || in.gcount() > 0)
        bytes.append(more, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {
// "picture.png.part-123-4": what a write that was cut off (the app killed) leaves behind.
bool is_partial_write(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto at = name.rfind(".part-");
    if (at == std::string::npos || at + 6 == name.size()) return false;
    for (char c : name.substr(at + 6))
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-')) return false;
    return true;
}
}  // namespace

void Files::set_writable_path(const fs::path& folder) {
    writable_ = folder;
    std::error_code error;
    fs::create_directories(folder, error);
    // Set once at start: what a killed run left half-written goes now, so that no listing
    // ever meets it.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error) && is_partial_write(it->path()))
            fs::remove(it->path(), error);
}

namespace {
std::function<bool(const fs::path&)>& refusal() {
    static std::function<bool(const fs::path&)> refuses;
    return refuses;
}
}  // namespace

void set_write_refusal(std::function<bool(const fs::path&)> refuses) {
    refusal() = std::move(refuses);
}

bool write_file_atomic(const fs::path& file, std::string_view data) {
    if (refusal() && refusal()(file)) return false;
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    // A name of this call's own, so that two writers of one file never share a half.
    static std::atomic<unsigned> calls{0};
    fs::path temporary = file;
    temporary += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(calls++);
    {
        // A handle closed below on every path; the check asks for gsl::owner, which we do not use.
        // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
        std::FILE* out = std::fopen(temporary.c_str(), "wb");
        if (!out) return false;
        bool ok = std::fwrite(data.data(), 1, data.size(), out) == data.size();
        ok = std::fflush(out) == 0 && ok;
        ok = ::fsync(fileno(out)) == 0 && ok;
        ok = std::fclose(out) == 0 && ok;  // NOLINT(cppcoreguidelines-owning-memory)
        if (!ok) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
