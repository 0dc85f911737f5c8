// The packer's core: recipes declare jobs, each job makes one or more files of the pack from
// its sources and parameters. The runner makes only what is out of date, in parallel, and puts
// every file in place whole. A recipe says what to make; the toolkit beside this says how.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

// Bumped when the making of every output changes in a way no source file shows (a tool's
// options), so every output is remade. Changes to the code itself are keyed by CodeKeys.
inline constexpr int kToolkitVersion = 2;

// The code behind the outputs, worked out from the source files at build time: a key for the
// toolkit, and one for each recipe file covering what it includes (packer/code_keys.cmake).
// Every output's key holds the toolkit's and its recipe's, so a change of drawing code remakes
// what that code draws and leaves the rest.
struct CodeKeys {
    std::string toolkit;
    std::map<std::string, std::string> recipes;  // by file name, "flashcards_hewan.cpp"
};
// Defined by the file the build makes; empty keys where a program has none.
const CodeKeys& built_code_keys();
// The code key for jobs of the recipe in `file` (a path ending in the recipe's file name).
std::string code_key(const CodeKeys& keys, const std::string& file);

// A fault in a recipe's input: the runner adds the recipe and the path it was making.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the inputs live. Set once, before the recipes are declared.
struct Places {
    fs::path root;  // the project: assets/ and node_modules/ lie below it
    fs::path out;   // the pack
    fs::path assets() const { return root / "assets"; }
    fs::path recorded() const { return root / "assets" / "recorded"; }
    fs::path node_modules() const { return root / "node_modules"; }
};
const Places& places();
void set_places(Places p);

// A file a job reads. `credit` names where it comes from ("npm:@iconify-json/noto",
// "deb:espeak-ng-data", "own"), so that CREDITS.md can name its authors and licence.
struct Source {
    fs::path file;
    std::string credit = "own";
};

// What a job's make function gets: where to write each of its files.
class Work {
public:
    // The temporary file to write for `path`; it is renamed into the pack after success.
    fs::path output(const std::string& path) const;
    // A private scratch folder, removed afterwards.
    const fs::path& scratch() const { return scratch_; }
    const std::vector<std::string>& todo() const { return todo_; }

private:
    friend class Runner;
    std::map<std::string, fs::path> temp_;
    std::vector<std::string> todo_;
    fs::path scratch_;
};

// How to make something: the toolkit builds these, a recipe places them at paths.
struct Make {
    std::vector<Source> sources;
    std::string params;  // everything besides the sources that shapes the result
    std::function<void(Work&)> run;
    bool process = false;  // runs external programs (scheduled like any job; noted in stats)
};

// One job: a single file, or a batch of files made together (English speech in one run).
struct Job {
    std::string recipe;
    std::string code;  // the key of the code that makes it
    std::vector<std::string> paths;
    std::vector<std::string> path_params;  // one per path, empty when unused
    Make make;
};

// A table of pictures that a scene shows as one set (a topic's cards, the colouring pictures,
// the characters): the contact sheets draw each table, and the guards hold its pictures to the
// set's look and against each other. An entry's word names what it shows; two entries with the
// same word show the same thing and may look alike.
enum class TableKind {
    cards,   // colour pictures on cards: each fills its card
    colour,  // colour pictures
    line,    // line drawings (colouring outlines)
};
struct TableEntry {
    std::string path, word;
    // In a table whose things share one form, the entries of one form (a group of signs, the
    // things of one shape); empty for the table's one form.
    std::string form = {};
    // Pictures drawn beneath this one where the guards look at it: a line drawing's fill
    // regions, so that its outline is compared as the shape it encloses.
    std::vector<std::string> under = {};
};
// Whether the look-alike guard compares a table's pictures.
enum class Likeness {
    shape,  // by shape and shading, colour aside: a recoloured copy of a drawing is a copy
    // Things of one form by nature (planets, the signs of a group, digits): by how each
    // differs from its form's common look, in colour and inner mark, against how much the
    // table's pictures differ from their forms as a rule.
    shared_form,
};
struct Table {
    std::string name;  // "hewan": also the contact sheet's file name
    TableKind kind = TableKind::colour;
    std::vector<TableEntry> entries;
    Likeness likeness = Likeness::shape;
};

// A guard's fault that is known and being mended (a picture being redrawn): the guards let it
// pass, naming it, so that the pack stays green meanwhile. `paths` are the picture, or the two
// pictures alike.
struct Pending {
    std::string guard;
    std::vector<std::string> paths;
};

// The declarations of all recipes. Two jobs for one path are an error naming both recipes.
class Pack {
public:
    void add(const std::string& path, Make make);
    void add_batch(std::vector<std::string> paths, std::vector<std::string> path_params, Make make);
    void set_recipe(std::string name, std::string code = {}) {
        recipe_ = std::move(name);
        code_ = std::move(code);
    }
    bool makes(const std::string& path) const { return owner_.count(path) > 0; }
    void table(Table t) { tables_.push_back(std::move(t)); }
    void pending(Pending p) { pending_.push_back(std::move(p)); }
    const std::vector<Pending>& pending() const { return pending_; }
    const std::vector<Job>& jobs() const { return jobs_; }
    const std::vector<Table>& tables() const { return tables_; }
    // Faults found while declaring (duplicate paths); the run refuses to start with any.
    const std::vector<std::string>& faults() const { return faults_; }
    void fault(std::string message) { faults_.push_back(std::move(message)); }

private:
    void claim(const std::string& path);
    std::string recipe_ = "?", code_;
    std::vector<Job> jobs_;
    std::vector<Table> tables_;
    std::vector<Pending> pending_;
    std::map<std::string, std::string> owner_;
    std::vector<std::string> faults_;
};

// A recipe file registers a function that declares its jobs.
using RecipeFn = void (*)(Pack&);
struct RecipeEntry {
    const char* name;
    RecipeFn fn;
    const char* file;  // the source file, which names its code key
};
std::vector<RecipeEntry>& recipes();
struct RegisterRecipe {
    RegisterRecipe(const char* name, RecipeFn fn, const char* file) {
        recipes().push_back({name, fn, file});
    }
};
#define PACK_RECIPE(NAME)                                                           \
    static void recipe_##NAME(::pack::Pack&);                                       \
    static ::pack::RegisterRecipe register_##NAME(#NAME, &recipe_##NAME, __FILE__); \
    static void recipe_##NAME(::pack::Pack& pack)

// Declares every registered recipe into `pack`, in name order.
void declare_all(Pack& pack);

struct RunOptions {
    int jobs = 0;          // 0: one per core
    bool force = false;    // remake everything
    bool progress = true;  // a bar on a terminal, plain lines otherwise
    bool quiet = false;
};

struct RunStats {
    int made = 0, copied = 0, up_to_date = 0, removed = 0;
    std::vector<std::string> errors;  // "recipe R: path P: message"
    std::vector<std::string> made_paths;
};

RunStats run(const Pack& pack, const RunOptions& options);

}  // namespace pack
