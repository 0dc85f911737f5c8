#include "packer/kit/contact.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "packer/kit/audio.hpp"
#include "packer/kit/canvas.hpp"
#include "packer/kit/word.hpp"

namespace pack {

namespace {

constexpr int kCell = 260, kThumb = 220, kColumns = 8;

void label(cairo_t* cr, const std::string& text, Box box, Rgb colour = palette::ink) {
    WordStyle s;
    s.font = "font/notif.ttf";
    s.size = 16;
    s.fill = colour;
    s.outline = palette::white;
    s.outline_width = 1;
    draw_word(cr, text, s, box);
}

}  // namespace

int contact_sheet(const std::filesystem::path& pack_dir, const std::filesystem::path& png) {
    std::vector<std::string> pictures, sounds;
    for (auto& e : std::filesystem::recursive_directory_iterator(pack_dir)) {
        auto rel = std::filesystem::relative(e.path(), pack_dir).string();
        if (e.path().extension() == ".png") pictures.push_back(rel);
        if (e.path().extension() == ".mp3") sounds.push_back(rel);
    }
    std::sort(pictures.begin(), pictures.end());
    std::sort(sounds.begin(), sounds.end());
    int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    int sound_rows = static_cast<int>(sounds.size());
    Canvas canvas(kColumns * kCell, rows * kCell + sound_rows * 30 + 40);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_paint(cr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const size_t column = i % kColumns, row = i / kColumns;
        double x = static_cast<double>(column) * kCell, y = static_cast<double>(row) * kCell;
        for (int cy = 0; cy < kThumb; cy += 20)  // a checkerboard shows transparency
            for (int cx = (cy / 20 % 2) * 20; cx < kThumb; cx += 40) {
                cairo_rectangle(cr, x + 20 + cx, y + 10 + cy, 20, 20);
            }
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_fill(cr);
        cairo_surface_t* img =
            cairo_image_surface_create_from_png((pack_dir / pictures[i]).c_str());
        int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        if (w > 0 && h > 0) {
            double scale = std::min(double(kThumb) / w, double(kThumb) / h);
            cairo_save(cr);
            cairo_translate(cr, x + 20 + (kThumb - w * scale) / 2,
                            y + 10 + (kThumb - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        label(cr, pictures[i] + "  " + std::to_string(w) + "×" + std::to_string(h),
              {x, y + kThumb + 10, double(kCell), 30});
    }
    int faults = 0;
    double y = rows * kCell + 20;
    for (auto& s : sounds) {
        auto l = measure((pack_dir / s).string());
        bool bad = l.rms_db < -45 || l.peak_db > -0.1 || l.seconds < 0.03;
        faults += bad;
        char line[300];
        std::snprintf(line, sizeof line, "%s   %.2f s   peak %.1f dB   RMS %.1f dB%s", s.c_str(),
                      l.seconds, l.peak_db, l.rms_db, bad ? "   CHECK" : "");
        label(cr, line, {20, y, 1200, 28}, bad ? palette::gentle_red : palette::ink);
        y += 30;
    }
    canvas.save_png(png);
    return faults;
}

}  // namespace pack
