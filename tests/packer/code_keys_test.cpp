// The keys of the packer's code: a change to a recipe's drawing code, to what it includes or to
// the catalog it reads changes that recipe's key and no other; the toolkit has a key of its own.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <regex>
#include <set>

#include "packer/kit/hash.hpp"
#include "packer/kit/pack.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = LIRASENA_SOURCE_DIR;

// Runs the build's key script over the project at `root` and reads what it wrote.
pack::CodeKeys keys_of(const fs::path& root) {
    const fs::path out = root / "keys.cpp";
    const std::string command = std::string(CMAKE_PROGRAM) + " -DROOT=" + root.string() +
                                " -DOUT=" + out.string() + " -P " +
                                (kSource / "packer/code_keys.cmake").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = pack::read_file(out);
    pack::CodeKeys keys;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"re(keys\{"([0-9a-f]+)")re"))) keys.toolkit = m[1];
    const std::regex entry(R"re(\{"([^"]+\.cpp)", "([0-9a-f]+)"\})re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry);
         it != std::sregex_iterator(); ++it)
        keys.recipes[(*it)[1]] = (*it)[2];
    return keys;
}

// A small project: recipes sharing a header whose functions one of them defines, a catalog
// table split over files, and a toolkit with a file that only looks at the finished pack.
void small_project(const fs::path& root) {
    fs::remove_all(root);
    auto put = [&](const std::string& path, const std::string& text) {
        pack::write_file(root / path, text);
    };
    put("packer/kit/picture.cpp", "void draw() {}\n");
    put("packer/kit/contact.cpp", "void sheet() {}\n");
    put("packer/recipes/look.hpp", "#pragma once\nnamespace art {\nvoid tile();\n}\n");
    put("packer/recipes/art.cpp",
        "#include \"packer/recipes/look.hpp\"\nnamespace art {\nvoid tile() {}\n}\n");
    put("packer/recipes/animals.cpp",
        "#include \"packer/recipes/look.hpp\"\n#include \"catalog/words.hpp\"\nPACK_RECIPE(a) "
        "{}\n");
    put("packer/recipes/shell.cpp", "#include \"packer/recipes/look.hpp\"\nPACK_RECIPE(s) {}\n");
    put("packer/recipes/songs.cpp", "#include \"catalog/tunes.hpp\"\nPACK_RECIPE(t) {}\n");
    put("src/catalog/words.hpp", "#pragma once\n");
    put("src/catalog/words.cpp", "int a;\n");
    put("src/catalog/words_animals.cpp", "int b;\n");
    put("src/catalog/tunes.hpp", "#pragma once\n");
    put("src/catalog/tunes.cpp", "int c;\n");
}

}  // namespace

TEST(CodeKeys, AChangeReachesTheRecipesWhoseCodeItIs) {
    const fs::path root =
        fs::temp_directory_path() / ("lirasena-code-keys-" + std::to_string(getpid()));
    struct Case {
        const char* edited;
        std::set<std::string> changed;  // recipe files whose key changes, "kit" for the toolkit
    };
    const std::vector<Case> cases{
        {"packer/recipes/animals.cpp", {"animals.cpp"}},
        {"packer/recipes/songs.cpp", {"songs.cpp"}},
        // A shared header, and the file that defines what it declares, reach every user.
        {"packer/recipes/look.hpp", {"animals.cpp", "art.cpp", "shell.cpp"}},
        {"packer/recipes/art.cpp", {"animals.cpp", "art.cpp", "shell.cpp"}},
        {"src/catalog/words_animals.cpp", {"animals.cpp"}},
        {"src/catalog/tunes.cpp", {"songs.cpp"}},
        {"packer/kit/picture.cpp", {"kit"}},
        {"packer/kit/contact.cpp", {}},
    };
    for (auto& c : cases) {
        small_project(root);
        const auto before = keys_of(root);
        ASSERT_EQ(before.recipes.size(), 4u);
        ASSERT_FALSE(before.toolkit.empty());
        pack::write_file(root / c.edited, pack::read_file(root / c.edited) + "// changed\n");
        const auto after = keys_of(root);
        std::set<std::string> changed;
        if (after.toolkit != before.toolkit) changed.insert("kit");
        for (auto& [file, key] : before.recipes)
            if (after.recipes.at(file) != key) changed.insert(file);
        EXPECT_EQ(changed, c.changed) << c.edited;
    }
    fs::remove_all(root);
}

// The packer carries the keys of the sources it was built from, so a build after any edit packs
// with the new keys.
TEST(CodeKeys, ThePackerIsBuiltWithTheKeysOfItsSources) {
    const fs::path root =
        fs::temp_directory_path() / ("lirasena-code-keys-src-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "src");
    fs::create_directory_symlink(kSource / "packer", root / "packer");
    fs::create_directory_symlink(kSource / "src/catalog", root / "src/catalog");
    const auto keys = keys_of(root);
    EXPECT_EQ(keys.toolkit, pack::built_code_keys().toolkit);
    EXPECT_EQ(keys.recipes, pack::built_code_keys().recipes);
    EXPECT_GT(keys.recipes.size(), 50u);
    fs::remove_all(root);
}
