/*
 * Gathers what the recipes declare into one list of jobs. declare_all() sets the current recipe's
 * name and code key on the Pack before calling its function, so the paths claimed and jobs added
 * meanwhile carry them. Mistakes are kept as faults, so that one pass can report several.
 */
#include "packer/kit/pack.hpp"

#include <algorithm>

namespace pack {

namespace {
Places g_places;
}

const Places& places() { return g_places; }
void set_places(Places p) { g_places = std::move(p); }

fs::path Work::output(const std::string& path) const {
    auto it = temp_.find(path);
    if (it == temp_.end()) throw Error("this job does not make " + path);
    return it->second;
}

void Pack::claim(const std::string& path) {
    // emplace() leaves an existing entry alone, so the first recipe stays the owner and a later
    // claim is reported against it.
    auto [it, fresh] = owner_.emplace(path, recipe_);
    if (!fresh)
        faults_.push_back("recipes " + it->second + " and " + recipe_ + " both make " + path);
}

void Pack::add(const std::string& path, Make make) { add_batch({path}, {}, std::move(make)); }

void Pack::add_batch(std::vector<std::string> paths, std::vector<std::string> path_params,
                     Make make) {
    for (auto& p : paths) claim(p);
    path_params.resize(paths.size());
    jobs_.push_back({recipe_, code_, std::move(paths), std::move(path_params), std::move(make)});
}

std::string code_key(const CodeKeys& keys, const std::string& file) {
    auto it = keys.recipes.find(fs::path(file).filename().string());
    // A recipe the build did not key (one of a test's own) still carries the toolkit's key.
    return keys.toolkit + (it == keys.recipes.end() ? "" : "+" + it->second);
}

std::vector<RecipeEntry>& recipes() {
    static std::vector<RecipeEntry> all;
    return all;
}

void declare_all(Pack& pack) {
    auto all = recipes();
    // The language does not fix the order in which source files register, so sorting by name keeps
    // the order of jobs and faults repeatable.
    std::sort(all.begin(), all.end(), [](const RecipeEntry& a, const RecipeEntry& b) {
        return std::string(a.name) < b.name;
    });
    for (auto& r : all) {
        pack.set_recipe(r.name, code_key(built_code_keys(), r.file));
        try {
            r.fn(pack);
        } catch (const std::exception& e) {
            // Jobs added before the throw stay in the pack, and the remaining recipes are still
            // declared.
            pack.fault(std::string("recipe ") + r.name + ": " + e.what());
        }
    }
}

}  // namespace pack
