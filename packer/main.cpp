// lirasena-pack: makes the app's resources. Run by the build; run by hand for the options.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "packer/kit/contact.hpp"
#include "packer/kit/guard.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/pack.hpp"

namespace {

void usage() {
    std::puts(
        "lirasena-pack [options]\n"
        "  --root DIR           the project (assets/, node_modules/); default: current folder\n"
        "  --out DIR            where the pack goes; default: build/res\n"
        "  --jobs N             threads; default: one per core\n"
        "  --force              remake everything, even what is up to date\n"
        "  --quiet              no progress, only errors and the summary\n"
        "  --list               print every path the recipes make, with its recipe, and stop\n"
        "  --contact-sheet PNG  after packing, draw all pictures and measure all sounds into PNG\n"
        "  --sheets DIR         after packing, draw each table of pictures on a sheet in DIR\n"
        "  --guard-report FILE  after packing, write what the guards measure of each picture");
}

}  // namespace

// Exit status: 0 when all went well, 1 when the packing, a guard or a later step failed, 2 for a
// bad command line. Options are read in full before any work starts, so a wrong one leaves the
// pack untouched.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a tool that closes its input must not end the packer
    pack::Places places{std::filesystem::current_path(), "build/res"};
    pack::RunOptions options;
    bool list = false;
    std::string sheet, sheets, report;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the word after the option and moves i onto it, so the loop doesn't read it as an
        // option too: for "--jobs 4 --force", i goes from 1 to 2 here and the loop continues at 3.
        // The word is taken as it stands, even if it begins with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "lirasena-pack: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--root")
            places.root = value();
        else if (a == "--out")
            places.out = value();
        else if (a == "--jobs")
            options.jobs = std::atoi(value().c_str());
        else if (a == "--force")
            options.force = true;
        else if (a == "--quiet")
            options.quiet = true;
        else if (a == "--list")
            list = true;
        else if (a == "--contact-sheet")
            sheet = value();
        else if (a == "--sheets")
            sheets = value();
        else if (a == "--guard-report")
            report = value();
        else if (a == "--help" || a == "-h")
            return usage(), 0;
        else {
            std::fprintf(stderr, "lirasena-pack: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // One spelling of each folder, whatever the command line said ("." or "dir/"): sources are
    // keyed by their paths, so "--root ." must not remake what "--root $PWD" made.
    auto plain = [](const std::filesystem::path& p) {
        // In /p, "." becomes "/p/." and then "/p/"; the trailing slash leaves an empty file name,
        // so the parent, "/p", is returned. Only the spelling is worked on: symbolic links are not
        // resolved.
        auto full = std::filesystem::absolute(p).lexically_normal();
        return full.has_filename() ? full : full.parent_path();
    };
    places.root = plain(places.root);
    // A relative folder, the default included, is taken from the current folder, not from --root.
    places.out = plain(places.out);
    // Must come before the recipes are declared: a recipe that draws words lists the pack's fonts
    // as its sources at once, and that table belongs to the project root.
    pack::set_places(places);

    auto start = std::chrono::steady_clock::now();
    pack::Pack pack;
    pack::declare_all(pack);
    if (list) {
        // One line per path, recipe and path parted by a tab, on standard output. Faults in the
        // declarations don't stop the list; they show in the exit status.
        for (auto& job : pack.jobs())
            for (auto& p : job.paths) std::printf("%s\t%s\n", job.recipe.c_str(), p.c_str());
        return pack.faults().empty() ? 0 : 1;
    }
    auto stats = pack::run(pack, options);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (auto& e : stats.errors) std::fprintf(stderr, "lirasena-pack: error: %s\n", e.c_str());
    std::fprintf(stderr,
                 "lirasena-pack: %d made, %d recorded, %d up to date, %d removed in %.2f s\n",
                 stats.made, stats.copied, stats.up_to_date, stats.removed, seconds);
    // The steps below read the finished pack, so they are skipped when any of it failed.
    if (!stats.errors.empty()) return 1;
    // What looks at the finished pack: a fault here (a folder it cannot write) is reported, not
    // thrown past main.
    try {
        if (!report.empty()) pack::write_file(report, pack::guard_report(pack, places.out));
        if (!sheets.empty()) {
            int made = pack::table_sheets(pack, places.out, sheets);
            std::fprintf(stderr, "lirasena-pack: %d sheets in %s\n", made, sheets.c_str());
        }
        // The guards look at the finished pictures, so they run when all are made.
        std::vector<std::string> mended;
        auto faults = pack::guard_tables(pack, places.out, &mended);
        // Good news only: a mended picture leaves the exit status alone.
        for (auto& m : mended)
            std::fprintf(stderr,
                         "lirasena-pack: guard: passes now, take it off the pending list: %s\n",
                         m.c_str());
        for (auto& f : faults)
            std::fprintf(stderr, "lirasena-pack: guard: %s\n", f.message.c_str());
        // The report and the table sheets are already written by now, so they are there to look at
        // when a guard fails; the contact sheet is not drawn.
        if (!faults.empty()) {
            std::fprintf(stderr, "lirasena-pack: %zu pictures fail the guards\n", faults.size());
            return 1;
        }
        if (!sheet.empty()) {
            // Made absolute first because a bare name such as "all.png" has an empty parent, which
            // is no folder to create.
            std::filesystem::create_directories(std::filesystem::absolute(sheet).parent_path());
            // Counts sounds, unlike the list of the same name outside, and is only reported:
            // sounds to check don't fail the run.
            int faults = pack::contact_sheet(places.out, sheet);
            std::fprintf(stderr, "lirasena-pack: contact sheet %s (%d sounds to check)\n",
                         sheet.c_str(), faults);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lirasena-pack: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
