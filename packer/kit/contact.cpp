/*
 * Renders a pack's contents onto PNG sheets for a person to look over. contact_sheet walks the
 * directory on disk, gathers rows of pictures and sounds and cuts them into pages. table_sheets
 * goes by the tables and jobs of a Pack instead and leaves the layout of each sheet to draw_table.
 * Both put their pictures through thumbnail and their captions through label. The pictures and
 * sounds are read back from pack_dir, so they must have been made before either is called.
 */
#include "packer/kit/contact.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <vector>

#include "packer/kit/audio.hpp"
#include "packer/kit/canvas.hpp"
#include "packer/kit/word.hpp"

namespace pack {

namespace {

// A cell is 40 wider than its thumbnail, which leaves 20 on either side and room below for a label
// 30 high. Eight cells make a page 2080 wide.
constexpr int kCell = 260, kThumb = 220, kColumns = 8;

void label(cairo_t* cr, const std::string& text, Box box, Rgb colour = palette::ink,
           double size = 16) {
    WordStyle s;
    s.font = "font/notif.ttf";
    s.size = size;
    s.fill = colour;
    s.outline = palette::white;
    s.outline_width = 1;
    draw_word(cr, text, s, box);
}

// A picture fitted into a square cell on a checkerboard, so that transparency shows. Returns
// the picture's size, 0 × 0 for one that cannot be read.
std::pair<int, int> thumbnail(cairo_t* cr, const std::filesystem::path& file, double x, double y,
                              int side) {
    // Every other row of squares starts 20 further right, which staggers them. Only the darker
    // squares are filled, and the page colour shows between them. The min calls clip squares at
    // the edge when `side` is no multiple of 20.
    for (int cy = 0; cy < side; cy += 20)
        for (int cx = (cy / 20 % 2) * 20; cx < side; cx += 40)
            cairo_rectangle(cr, x + cx, y + cy, std::min(20, side - cx), std::min(20, side - cy));
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_fill(cr);
    // Cairo returns an error surface rather than null when loading fails, so the size calls and
    // the destroy below work on both branches.
    cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS && w > 0 && h > 0) {
        // The smaller ratio keeps the whole picture inside the cell; small pictures are enlarged
        // too. A 440 × 220 picture in a side of 220 gets scale 0.5, becomes 220 × 110 and moves 55
        // down to sit in the middle.
        double scale = std::min(double(side) / w, double(side) / h);
        cairo_save(cr);
        cairo_translate(cr, x + (side - w * scale) / 2, y + (side - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        cairo_set_source_rgb(cr, 0.9, 0.2, 0.2);  // a missing picture shows as a red cell
        cairo_rectangle(cr, x, y, side, side);
        cairo_fill(cr);
    }
    cairo_surface_destroy(img);
    return {std::max(w, 0), std::max(h, 0)};
}

// One table on one sheet: its name above, then the pictures in rows with their labels.
void draw_table(const std::filesystem::path& pack_dir, const std::string& title,
                const std::vector<std::pair<std::string, std::string>>& cells,
                const std::filesystem::path& png) {
    constexpr int kSide = 200, kW = 230, kH = 270, kTop = 60;
    // `cells` must not be empty, or the next line would divide by zero columns; table_sheets skips
    // such tables. Ten cells give 8 columns and (10 + 7) / 8 = 2 rows, a sheet of 1840 × 600.
    const int columns = std::min<int>(8, static_cast<int>(cells.size()));
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // The minimum width of 600 leaves room for the title above one or two columns.
    Canvas canvas(std::max(columns * kW, 600), kTop + rows * kH);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_paint(cr);
    label(cr, title, {10, 8, double(canvas.width()) - 20, 44}, palette::ink, 28);
    for (size_t i = 0; i < cells.size(); ++i) {
        const double x = double(i % columns) * kW, y = kTop + double(i / columns) * kH;
        thumbnail(cr, pack_dir / cells[i].first, x + (kW - kSide) / 2.0, y, kSide);
        label(cr, cells[i].second, {x + 4, y + kSide + 6, kW - 8.0, 52});
    }
    canvas.save_png(png);
}

}  // namespace

// The search returns the leftmost match of either kind, so the order within `params` decides, not
// the order of the alternatives. The pattern is compiled once, on the first call.
std::string drawn_from(const std::string& params) {
    static const std::regex named(R"(([a-z0-9-]+:[a-z0-9-]+)|([A-Za-z0-9_/.-]+\.svg))");
    std::smatch m;
    if (!std::regex_search(params, m, named)) return "";
    return m.str();
}

int table_sheets(const Pack& pack, const std::filesystem::path& pack_dir,
                 const std::filesystem::path& dir) {
    // From each output path to the job that makes it. When two jobs list the same path, the later
    // one stays.
    std::map<std::string, const Job*> maker;
    for (auto& job : pack.jobs())
        for (auto& p : job.paths) maker[p] = &job;
    // The file's stem, then the table's word. Without a word it falls back to what the job's
    // parameters name, and to nothing when no job makes the path.
    auto cell_label = [&](const std::string& path, const std::string& word) {
        std::string text = std::filesystem::path(path).stem().string() + "  ";
        if (!word.empty()) return text + word;
        auto it = maker.find(path);
        return text + (it == maker.end() ? "" : drawn_from(it->second->make.params));
    };
    std::filesystem::create_directories(dir);
    int made = 0;
    // Remembers what the tables have shown, so that the folder pass below leaves those pictures
    // out.
    std::map<std::string, bool> in_table;
    for (auto& t : pack.tables()) {
        std::vector<std::pair<std::string, std::string>> cells;
        for (auto& e : t.entries) {
            cells.emplace_back(e.path, cell_label(e.path, e.word));
            in_table[e.path] = true;
        }
        if (cells.empty()) continue;
        draw_table(pack_dir, t.name + "  (" + std::to_string(cells.size()) + ")", cells,
                   dir / (t.name + ".png"));
        ++made;
    }
    // Everything else, folder by folder.
    std::map<std::string, std::vector<std::string>> folders;
    for (auto& [path, job] : maker)
        if (std::filesystem::path(path).extension() == ".png" && !in_table.count(path))
            folders[std::filesystem::path(path).parent_path().string()].push_back(path);
    for (auto& [folder, paths] : folders) {
        if (paths.size() < 4) continue;
        // All paths here share one folder, so a difference in length comes from the file name:
        // "a2.png" sorts before "a10.png", which plain text order would reverse.
        std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
            return std::make_pair(a.size(), a) < std::make_pair(b.size(), b);  // 2 before 10
        });
        std::vector<std::pair<std::string, std::string>> cells;
        for (auto& p : paths) cells.emplace_back(p, cell_label(p, ""));
        std::string name = "folder_" + folder;
        // A slash left in the name would point into a subdirectory of `dir` that is not created
        // here.
        std::replace(name.begin(), name.end(), '/', '_');
        draw_table(pack_dir, folder + "  (" + std::to_string(cells.size()) + ")", cells,
                   dir / (name + ".png"));
        ++made;
    }
    return made;
}

int contact_sheet(const std::filesystem::path& pack_dir, const std::filesystem::path& png,
                  int page_height) {
    std::vector<std::string> pictures, sounds;
    for (auto& e : std::filesystem::recursive_directory_iterator(pack_dir)) {
        auto rel = std::filesystem::relative(e.path(), pack_dir).string();
        if (e.path().extension() == ".png") pictures.push_back(rel);
        if (e.path().extension() == ".mp3") sounds.push_back(rel);
    }
    // The directory iterator promises no order, so sorting keeps the layout the same from run to
    // run.
    std::sort(pictures.begin(), pictures.end());
    std::sort(sounds.begin(), sounds.end());
    // Rows of thumbnails, then a line for each sound, cut into pages that a picture can hold.
    struct Row {
        size_t first;  // the first picture of a row, or the sound
        bool sound;
        int height;
    };
    std::vector<Row> rows;
    // Twenty pictures give rows starting at 0, 8 and 16; the drawing loop cuts the last one short
    // at 20.
    for (size_t i = 0; i < pictures.size(); i += kColumns) rows.push_back({i, false, kCell});
    for (size_t i = 0; i < sounds.size(); ++i) rows.push_back({i, true, 30});
    int faults = 0, page = 0;
    for (size_t at = 0; at < rows.size(); ++page) {
        size_t end = at;
        int height = 40;
        // The first row is taken whatever its height, so each page moves `at` forward and the
        // outer loop ends. At the default height 115 picture rows fit: 40 + 115 × 260 = 29940.
        while (end < rows.size() && (end == at || height + rows[end].height <= page_height))
            height += rows[end++].height;
        Canvas canvas(kColumns * kCell, height);
        cairo_t* cr = canvas.cr();
        cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
        cairo_paint(cr);
        double y = 20;
        // The step adds the height of the row just drawn before moving to the next; the `continue`
        // after a picture row runs it too.
        for (; at < end; y += rows[at++].height) {
            if (!rows[at].sound) {
                for (size_t i = rows[at].first;
                     i < std::min(pictures.size(), rows[at].first + kColumns); ++i) {
                    const double x = double(i % kColumns) * kCell;
                    auto [w, h] = thumbnail(cr, pack_dir / pictures[i], x + 20, y, kThumb);
                    label(cr, pictures[i] + "  " + std::to_string(w) + "×" + std::to_string(h),
                          {x, y + kThumb, double(kCell), 30});
                }
                continue;
            }
            const auto& s = sounds[rows[at].first];
            auto l = measure((pack_dir / s).string());
            // Too quiet, too near full scale or too short. A sound adds one to the returned count
            // however many of the three it meets.
            bool bad = l.rms_db < -45 || l.peak_db > -0.1 || l.seconds < 0.03;
            faults += bad;
            char line[300];
            std::snprintf(line, sizeof line, "%s   %.2f s   peak %.1f dB   RMS %.1f dB%s",
                          s.c_str(), l.seconds, l.peak_db, l.rms_db, bad ? "   CHECK" : "");
            label(cr, line, {20, y, 1200, 28}, bad ? palette::gentle_red : palette::ink);
        }
        auto file = png;
        // The first page keeps the given name; `page` counts from 0, so page 1 of "sheet.png"
        // becomes "sheet-2.png".
        if (page > 0)
            file.replace_filename(png.stem().string() + "-" + std::to_string(page + 1) +
                                  png.extension().string());
        canvas.save_png(file);
    }
    return faults;
}

}  // namespace pack
