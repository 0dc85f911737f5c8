// A small, stable 64-bit hash (FNV-1a) for the manifest: the same bytes give the same key on
// every machine and every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pack {

class Hash {
public:
    Hash& add(std::string_view bytes);
    Hash& add(std::uint64_t value);
    std::uint64_t value() const { return h_; }
    std::string hex() const;

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

std::optional<std::uint64_t> hash_file(const std::filesystem::path& file);
std::string read_file(const std::filesystem::path& file);  // throws Error when unreadable
// Writes through a temporary file beside the target and renames it into place.
void write_file(const std::filesystem::path& file, std::string_view data);

}  // namespace pack
