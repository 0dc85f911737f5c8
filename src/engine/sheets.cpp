#include "engine/sheets.hpp"

#include "engine/log.hpp"

namespace engine {

Sheets& sheets() {
    static Sheets instance;
    return instance;
}

const Frame* Sheets::frame(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

void Sheets::clear() { frames_.clear(); }

}  // namespace engine
