/*
 * Folds bytes and numbers into a running 64-bit key, and reads and writes whole files. Each add
 * starts from the state the last one left, so the order of adds shapes the key. When a file won't
 * open, hash_file returns nothing while read_file throws.
 */
#include "packer/kit/hash.hpp"

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "packer/kit/pack.hpp"

namespace pack {

Hash& Hash::add(std::string_view bytes) {
    for (unsigned char c : bytes) {
        h_ ^= c;
        h_ *= 1099511628211ull;
    }
    add(static_cast<std::uint64_t>(bytes.size()));  // so "ab"+"c" differs from "a"+"bc"
    return *this;
}

// Shifts take the lowest byte first whatever the machine's byte order: 258 goes in as 2, 1 and six
// zeros.
Hash& Hash::add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        h_ ^= (value >> (8 * i)) & 0xff;
        h_ *= 1099511628211ull;
    }
    return *this;
}

std::string Hash::hex() const {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
    return buf;
}

std::optional<std::uint64_t> hash_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Hash h;
    // Each chunk's length is hashed too, so another buffer size would change the key of any file
    // of 65536 bytes or more.
    std::vector<char> buf(1 << 16);
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        h.add(std::string_view(buf.data(), static_cast<size_t>(in.gcount())));
    }
    return h.value();
}

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::filesystem::path& file, std::string_view data) {
    std::filesystem::create_directories(file.parent_path());
    auto temp = file;
    temp += ".part" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out.flush()) throw Error("cannot write " + temp.string());
    }
    // The stream is closed by now, so the renamed file is complete.
    std::filesystem::rename(temp, file);
}

}  // namespace pack
