#include "packer/kit/guard.hpp"

#include <cairo.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace pack {

namespace {

// Below this distance two pictures look alike; under this extent a card picture leaves its
// card empty; a line icon is nearly all one hue and mostly gone when thinned. Set on the pack's
// own pictures: the dinosaurs drawn as one recoloured body lie under 0.09 of each other, while
// the round fruit (labu, tomat), the same man in a police or a pilot's cap, and a book beside
// the Qur'an lie above; the one-colour shapes of stems, wings and wire frames keep under 0.3
// of themselves when thinned, filled pictures over 0.4. The hue weighs a little, so that
// things of one outline told apart by colour pass.
constexpr double kHueWeight = 0.2;
constexpr double kAlike = 0.09, kLeastExtent = 0.6, kOneColour = 0.88, kMostSolid = 0.3;
// By outline and tones alone, a cell that either picture covers (kBlank) differs when its
// coverage and a fifth of its tone differ by 0.08. The four dinosaurs once drawn as one body
// in four colours with other heads differed in 32% to 53% of their cells, each from its
// nearest, while today's nearest different pictures differ in 59% or more (a boy's and a
// girl's face, one face with pigtails added, in 42%).
constexpr double kToneWeight = 0.2, kBlank = 0.05, kCellDiffers = 0.08, kSameForm = 0.56;
// Pictures to colour, white regions under lines, share more of their cells: a rounder pear
// drawn with an apple's leaf and stem differs from the apple in 35% of its cells (and lies
// 0.13 apart by the first distance), while today's nearest two (apel, stroberi) differ in 54%.
constexpr double kSameFormLines = 0.45;
// Things of one form: today's nearest two lie 0.28 of the usual difference apart (two of the
// chooser's characters in white coats, with other hats).
constexpr double kFormAlike = 0.2;

struct Pixels {
    int w = 0, h = 0;
    std::vector<float> a, r, g, b;  // straight colour, 0..1
};

// The layers drawn in order onto a canvas the size of the first.
Pixels read(const std::vector<std::filesystem::path>& layers) {
    if (layers.empty()) throw Error("no picture to look at");
    cairo_surface_t* s = nullptr;
    for (auto& png : layers) {
        cairo_surface_t* layer = cairo_image_surface_create_from_png(png.c_str());
        if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(layer);
            if (s) cairo_surface_destroy(s);
            throw Error("cannot read the picture " + png.string());
        }
        if (!s) {
            s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                           cairo_image_surface_get_width(layer),
                                           cairo_image_surface_get_height(layer));
        }
        cairo_t* cr = cairo_create(s);
        cairo_set_source_surface(cr, layer, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(layer);
    }
    cairo_surface_flush(s);
    Pixels p;
    p.w = cairo_image_surface_get_width(s);
    p.h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const size_t n = static_cast<size_t>(p.w) * p.h;
    p.a.resize(n), p.r.resize(n), p.g.resize(n), p.b.resize(n);
    for (int y = 0; y < p.h; ++y) {
        auto row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < p.w; ++x) {
            const std::uint32_t v = row[x];
            const size_t i = static_cast<size_t>(y) * p.w + x;
            const float a = float(v >> 24) / 255.f;
            p.a[i] = a;
            const float k = a > 0 ? 1.f / (255.f * a) : 0.f;  // cairo's colour is premultiplied
            p.r[i] = std::min(1.f, float((v >> 16) & 0xff) * k);
            p.g[i] = std::min(1.f, float((v >> 8) & 0xff) * k);
            p.b[i] = std::min(1.f, float(v & 0xff) * k);
        }
    }
    cairo_surface_destroy(s);
    return p;
}

// The mask thinned by `r` pixels on every side: a pixel stays when the whole square around
// it is drawn.
std::vector<char> thinned(const std::vector<char>& mask, int w, int h, int r) {
    std::vector<char> across(mask.size()), out(mask.size());
    for (int y = 0; y < h; ++y) {
        int run = 0;  // drawn pixels in a row up to x
        std::vector<int> sum(static_cast<size_t>(w) + 1);
        for (int x = 0; x < w; ++x) sum[x + 1] = (run += mask[static_cast<size_t>(y) * w + x]);
        for (int x = 0; x < w; ++x) {
            const int lo = std::max(0, x - r), hi = std::min(w, x + r + 1);
            across[static_cast<size_t>(y) * w + x] = (sum[hi] - sum[lo]) == 2 * r + 1;
        }
    }
    for (int x = 0; x < w; ++x) {
        std::vector<int> sum(static_cast<size_t>(h) + 1);
        for (int y = 0, run = 0; y < h; ++y)
            sum[y + 1] = (run += across[static_cast<size_t>(y) * w + x]);
        for (int y = 0; y < h; ++y) {
            const int lo = std::max(0, y - r), hi = std::min(h, y + r + 1);
            out[static_cast<size_t>(y) * w + x] = (sum[hi] - sum[lo]) == 2 * r + 1;
        }
    }
    return out;
}

// Pictures of one form differ where their thing does: in colour, or in the mark within. Each
// picture's colour thumbnail, less its form's common look (the median of each cell), is what
// sets it apart; two pictures of a form whose thumbnails differ by less than kFormAlike of
// what the table's pictures differ from their forms as a rule look alike.
struct Near {
    size_t a, b;
    double d;
};
std::vector<Near> near_in_form(const std::vector<PictureLook>& looks,
                               const std::vector<std::string>& forms, double bar) {
    constexpr size_t n = std::tuple_size_v<decltype(PictureLook::colour)>;
    std::map<std::string, std::vector<size_t>> members;
    for (size_t i = 0; i < looks.size(); ++i) members[forms[i]].push_back(i);
    std::vector<double> apart(looks.size());  // each from its form's common look
    for (auto& [form, of] : members) {
        std::vector<float> cell(of.size());
        for (size_t c = 0; c < n; ++c) {
            for (size_t k = 0; k < of.size(); ++k) cell[k] = looks[of[k]].colour[c];
            std::nth_element(cell.begin(), cell.begin() + cell.size() / 2, cell.end());
            const float common = cell[cell.size() / 2];
            for (size_t i : of) apart[i] += std::abs(looks[i].colour[c] - common);
        }
    }
    std::vector<double> sorted = apart;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double usual = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    std::vector<Near> out;
    for (auto& [form, of] : members)
        for (size_t x = 0; x < of.size(); ++x)
            for (size_t y = x + 1; y < of.size(); ++y) {
                double d = 0;
                for (size_t c = 0; c < n; ++c)
                    d += std::abs(looks[of[x]].colour[c] - looks[of[y]].colour[c]);
                d = usual > 0 ? d / usual : 0;
                if (d < bar) out.push_back({of[x], of[y], d});
            }
    return out;
}

}  // namespace

PictureLook look_of(const std::filesystem::path& png) { return look_of(std::vector{png}); }

namespace {

// An entry's picture over what is drawn beneath it; empty when a file is missing.
std::optional<PictureLook> look_of(const std::filesystem::path& pack_dir, const TableEntry& e) {
    std::vector<std::filesystem::path> layers;
    for (auto& path : e.under) layers.push_back(pack_dir / path);
    layers.push_back(pack_dir / e.path);
    for (auto& path : layers)
        if (!std::filesystem::exists(path)) return std::nullopt;
    return pack::look_of(layers);
}

// Every entry's look, read on several threads: reading the pictures is most of the guards' time.
std::vector<std::optional<PictureLook>> looks_of(const std::filesystem::path& pack_dir,
                                                 const std::vector<TableEntry>& entries) {
    std::vector<std::optional<PictureLook>> out(entries.size());
    std::vector<std::exception_ptr> failed(entries.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < entries.size();) try {
                out[i] = look_of(pack_dir, entries[i]);
            } catch (...) {
                failed[i] = std::current_exception();
            }
    };
    std::vector<std::thread> threads;
    const size_t n = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    for (size_t k = 1; k < std::min(n, entries.size()); ++k) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    for (auto& e : failed)
        if (e) std::rethrow_exception(e);
    return out;
}

}  // namespace

PictureLook look_of(const std::vector<std::filesystem::path>& layers) {
    const Pixels p = read(layers);
    PictureLook l;
    int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.a[static_cast<size_t>(y) * p.w + x] > 0.1f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return l;
    l.extent = std::max(double(x1 - x0 + 1) / p.w, double(y1 - y0 + 1) / p.h);

    std::vector<char> mask(p.a.size());
    long drawn = 0;
    for (size_t i = 0; i < p.a.size(); ++i) drawn += (mask[i] = p.a[i] > 0.5f);
    if (drawn == 0) return l;
    const int r = std::max(1, static_cast<int>(std::lround(std::max(p.w, p.h) / 60.0)));
    const auto thin = thinned(mask, p.w, p.h, r);
    l.solid = double(std::count(thin.begin(), thin.end(), 1)) / double(drawn);

    // The main hue: the fullest of 24 hue bins and one for greys, with its neighbours, so that
    // a one-colour icon shaded lighter and darker still counts as one colour.
    std::array<long, 25> hues{};
    for (size_t i = 0; i < mask.size(); ++i) {
        if (!mask[i]) continue;
        const float hi = std::max({p.r[i], p.g[i], p.b[i]}),
                    lo = std::min({p.r[i], p.g[i], p.b[i]});
        if (hi - lo < 0.12f) {
            ++hues[24];
            continue;
        }
        float h = p.r[i] == hi   ? (p.g[i] - p.b[i]) / (hi - lo)
                  : p.g[i] == hi ? 2 + (p.b[i] - p.r[i]) / (hi - lo)
                                 : 4 + (p.r[i] - p.g[i]) / (hi - lo);
        if (h < 0) h += 6;
        ++hues[std::min<size_t>(23, static_cast<size_t>(h * 4))];
    }
    long most = hues[24];
    for (size_t h = 0; h < 24; ++h)
        most = std::max(most, hues[(h + 23) % 24] + hues[h] + hues[(h + 1) % 24]);
    l.one_colour = double(most) / double(drawn);

    // The thumbnail of the drawn part, squared up about its middle.
    const double side = std::max(x1 - x0 + 1, y1 - y0 + 1);
    const double left = (x0 + x1 + 1) / 2.0 - side / 2, top = (y0 + y1 + 1) / 2.0 - side / 2;
    std::array<double, kThumbCells * kThumbCells> cover{}, light{};
    std::array<double, 3 * kThumbCells * kThumbCells> colour{};
    std::array<double, kFormCells * kFormCells> form{}, form_light{};
    double all_light = 0, all_cover = 0, all_square = 0;
    std::array<double, 3> hue{};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const size_t i = static_cast<size_t>(y) * p.w + x;
            const int cx =
                std::clamp(int((x + 0.5 - left) / side * kThumbCells), 0, kThumbCells - 1);
            const int cy =
                std::clamp(int((y + 0.5 - top) / side * kThumbCells), 0, kThumbCells - 1);
            const size_t c = static_cast<size_t>(cy) * kThumbCells + cx;
            const int fx = std::clamp(int((x + 0.5 - left) / side * kFormCells), 0, kFormCells - 1);
            const int fy = std::clamp(int((y + 0.5 - top) / side * kFormCells), 0, kFormCells - 1);
            const size_t f = static_cast<size_t>(fy) * kFormCells + fx;
            const double lum = 0.299 * p.r[i] + 0.587 * p.g[i] + 0.114 * p.b[i];
            cover[c] += p.a[i];
            const double sum = p.r[i] + p.g[i] + p.b[i] + 1e-6;
            hue[0] += p.a[i] * p.r[i] / sum, hue[1] += p.a[i] * p.g[i] / sum,
                hue[2] += p.a[i] * p.b[i] / sum;
            light[c] += p.a[i] * lum;
            form[f] += p.a[i], form_light[f] += p.a[i] * lum;
            colour[3 * c] += p.a[i] * p.r[i], colour[3 * c + 1] += p.a[i] * p.g[i],
                colour[3 * c + 2] += p.a[i] * p.b[i];
            all_light += p.a[i] * lum;
            all_square += p.a[i] * lum * lum;
            all_cover += p.a[i];
        }
    // Every cell covers side/kThumbCells squared pixels of the picture, drawn or not.
    const double cell = (side / kThumbCells) * (side / kThumbCells);
    const double mean = all_cover > 0 ? all_light / all_cover : 0;
    for (size_t k = 0; k < 3; ++k)
        l.hue[k] = static_cast<float>(all_cover > 0 ? hue[k] / all_cover : 0);
    // A flat picture has no spread to speak of; its tones stay as small as its shades.
    const double spread = std::max(
        0.05, std::sqrt(std::max(0.0, all_cover > 0 ? all_square / all_cover - mean * mean : 0.0)));
    for (size_t c = 0; c < cover.size(); ++c) {
        l.cover[c] = static_cast<float>(std::min(1.0, cover[c] / cell));
        if (cover[c] > 0)
            l.shade[c] = static_cast<float>((light[c] / cover[c] - mean) * l.cover[c]);
        for (size_t k = 0; k < 3; ++k)
            l.colour[3 * c + k] = static_cast<float>(colour[3 * c + k] / cell);
    }
    const double form_cell = (side / kFormCells) * (side / kFormCells);
    for (size_t f = 0; f < form.size(); ++f) {
        l.form[f] = static_cast<float>(std::min(1.0, form[f] / form_cell));
        if (form[f] > 0)
            l.tone[f] = static_cast<float>((form_light[f] / form[f] - mean) / spread * l.form[f]);
    }
    return l;
}

double distance(const PictureLook& a, const PictureLook& b) {
    double d = 0, both = 0;
    for (size_t c = 0; c < a.cover.size(); ++c) {
        d += std::abs(a.cover[c] - b.cover[c]) + std::abs(a.shade[c] - b.shade[c]);
        both += a.cover[c] + b.cover[c];
    }
    // As a share of what the two cover, so that thin line drawings weigh like filled ones.
    const double hue = std::abs(a.hue[0] - b.hue[0]) + std::abs(a.hue[1] - b.hue[1]) +
                       std::abs(a.hue[2] - b.hue[2]);
    return (both > 0 ? d / both : 0) + kHueWeight * hue;
}

double shape_distance(const PictureLook& a, const PictureLook& b) {
    int drawn = 0, differ = 0;
    for (size_t f = 0; f < a.form.size(); ++f) {
        if (a.form[f] < kBlank && b.form[f] < kBlank) continue;
        ++drawn;
        differ += std::abs(a.form[f] - b.form[f]) + kToneWeight * std::abs(a.tone[f] - b.tone[f]) >=
                  kCellDiffers;
    }
    return drawn > 0 ? double(differ) / drawn : 0;
}

bool line_icon(const PictureLook& l) { return l.one_colour > kOneColour && l.solid < kMostSolid; }

std::vector<GuardFault> guard_tables(const Pack& pack, const std::filesystem::path& pack_dir,
                                     std::vector<std::string>* mended) {
    std::map<std::pair<std::string, std::set<std::string>>, bool> pending;  // seen failing
    for (auto& p : pack.pending())
        pending[{p.guard, std::set<std::string>(p.paths.begin(), p.paths.end())}] = false;
    std::vector<GuardFault> faults;
    auto fault = [&](std::string guard, std::vector<std::string> paths, std::string message) {
        auto it = pending.find({guard, std::set<std::string>(paths.begin(), paths.end())});
        if (it != pending.end()) {
            it->second = true;
            return;
        }
        faults.push_back({std::move(guard), std::move(paths), std::move(message)});
    };
    for (auto& t : pack.tables()) {
        auto name = [&](size_t i) {
            auto stem = std::filesystem::path(t.entries[i].path).stem().string();
            return t.entries[i].word.empty() ? stem : stem + " " + t.entries[i].word;
        };
        std::vector<PictureLook> looks(t.entries.size());
        std::vector<bool> read(t.entries.size());
        auto seen = looks_of(pack_dir, t.entries);
        for (size_t i = 0; i < t.entries.size(); ++i) {
            const auto& path = t.entries[i].path;
            auto& look = seen[i];
            if (!look) {
                fault("missing", {path},
                      "table " + t.name + ": " + path +
                          " or what it is drawn over is not in the pack");
                continue;
            }
            looks[i] = *look;
            read[i] = true;
            char figure[64];
            if (t.kind == TableKind::cards && looks[i].extent < kLeastExtent) {
                std::snprintf(figure, sizeof figure, "%.0f%%", looks[i].extent * 100);
                fault("fills too little", {path},
                      "table " + t.name + ": " + name(i) + " (" + path + ") fills only " + figure +
                          " of its card");
            }
            if (t.kind != TableKind::line && line_icon(looks[i]))
                fault("line icon", {path},
                      "table " + t.name + ": " + name(i) + " (" + path +
                          ") is a one-colour line icon among colour pictures");
        }
        auto alike = [&](size_t i, size_t j, const char* how, double d) {
            char figure[32];
            std::snprintf(figure, sizeof figure, "%.3f", d);
            fault("alike", {t.entries[i].path, t.entries[j].path},
                  "table " + t.name + ": " + name(i) + " and " + name(j) + " look alike " + how +
                      " (" + figure + ")");
        };
        auto same_thing = [&](size_t i, size_t j) {
            return !t.entries[i].word.empty() && t.entries[i].word == t.entries[j].word;
        };
        if (t.likeness == Likeness::shape) {
            // Line drawings are alike by the shape of their regions and lines; colour pictures
            // also by their outline and tones alone, colour aside.
            const bool lines = t.kind == TableKind::line;
            for (size_t i = 0; i < looks.size(); ++i)
                for (size_t j = i + 1; j < looks.size(); ++j) {
                    if (!read[i] || !read[j] || same_thing(i, j)) continue;
                    if (const double d = distance(looks[i], looks[j]); d < kAlike)
                        alike(i, j,
                              lines ? "by the shape of their regions" : "by shape and shading", d);
                    else if (const double s = shape_distance(looks[i], looks[j]);
                             s < (lines ? kSameFormLines : kSameForm))
                        alike(i, j,
                              lines ? "by the shape of their regions"
                                    : "by outline and tones, colour aside",
                              s);
                }
        } else {
            std::vector<size_t> at;
            for (size_t i = 0; i < looks.size(); ++i)
                if (read[i]) at.push_back(i);
            std::vector<std::string> forms;
            for (size_t i : at) forms.push_back(t.entries[i].form);
            std::vector<PictureLook> kept;
            for (size_t i : at) kept.push_back(looks[i]);
            for (auto [a, b, d] : near_in_form(kept, forms, kFormAlike))
                if (!same_thing(at[a], at[b])) alike(at[a], at[b], "for things of one form", d);
        }
    }
    if (mended)
        for (auto& [key, failing] : pending)
            if (!failing) {
                std::string paths;
                for (auto& p : key.second) paths += (paths.empty() ? "" : " and ") + p;
                mended->push_back(key.first + ": " + paths);
            }
    return faults;
}

std::string guard_report(const Pack& pack, const std::filesystem::path& pack_dir) {
    std::string out;
    for (auto& t : pack.tables()) {
        std::vector<PictureLook> looks;
        std::vector<size_t> at;
        std::vector<std::string> forms;
        auto seen = looks_of(pack_dir, t.entries);
        for (size_t i = 0; i < t.entries.size(); ++i)
            if (auto& look = seen[i]) {
                looks.push_back(*look);
                at.push_back(i);
                forms.push_back(t.entries[i].form);
            }
        // Within a form, the nearest by what sets each apart.
        std::vector<double> in_form(looks.size(), 1e9);
        for (auto [a, b, d] : near_in_form(looks, forms, 1e9))
            in_form[a] = std::min(in_form[a], d), in_form[b] = std::min(in_form[b], d);
        for (size_t i = 0; i < looks.size(); ++i) {
            size_t best = i, best_shape = i;
            double nearest = 1e9, nearest_shape = 1e9;
            for (size_t j = 0; j < looks.size(); ++j) {
                if (j == i) continue;
                if (distance(looks[i], looks[j]) < nearest)
                    nearest = distance(looks[i], looks[j]), best = j;
                if (shape_distance(looks[i], looks[j]) < nearest_shape)
                    nearest_shape = shape_distance(looks[i], looks[j]), best_shape = j;
            }
            char line[600];
            std::snprintf(
                line, sizeof line,
                "%s\t%s\t%s\textent %.2f\tsolid %.3f\tone colour %.2f\tnearest %.3f "
                "%s\tnearest by shape %.3f %s\tnearest in form %.3f\n",
                t.name.c_str(), t.entries[at[i]].path.c_str(), t.entries[at[i]].word.c_str(),
                looks[i].extent, looks[i].solid, looks[i].one_colour, nearest,
                best == i ? "" : t.entries[at[best]].path.c_str(), nearest_shape,
                best_shape == i ? "" : t.entries[at[best_shape]].path.c_str(), in_form[i]);
            out += line;
        }
    }
    return out;
}

}  // namespace pack
