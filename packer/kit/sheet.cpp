/*
 * Declares one job that draws a set of frames into a single texture and writes the plist telling
 * where each one lies. The parameters are put together at once, from everything that shapes the
 * picture, while layout and drawing wait until the job runs. Both files come from the same layout,
 * so they are declared as one batch.
 */
#include "packer/kit/sheet.hpp"

#include <algorithm>

#include "packer/kit/drawing.hpp"
#include "packer/kit/fonts.hpp"
#include "packer/kit/hash.hpp"
#include "packer/kit/plist.hpp"

namespace pack {

namespace {

struct Place {
    int x, y;
};

constexpr int kGap = 2;  // keeps filtering from bleeding between frames

// Fills rows from left to right, tallest frames first, so that little height is lost in a row. The
// places come back in the order of `frames`, not in the order of placing.
std::vector<Place> shelve(const std::vector<Frame>& frames, int& width, int& height) {
    int area = 0, widest = 0;
    for (auto& f : frames)
        area += (f.width + kGap) * (f.height + kGap), widest = std::max(widest, f.width);
    // Doubles the width until a square of it holds all frames with their gaps. Three frames of 100
    // x 100 need 31212 pixels: 128 squared is too small, so it becomes 256. The height is not
    // rounded up but ends with the last shelf.
    width = 64;
    while (width * width < area || width < widest + kGap) width *= 2;
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices and leaves the frames where they are. Being stable, it places frames of equal
    // height in the order given, so the same input always gives the same sheet.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames[a].height > frames[b].height; });
    std::vector<Place> places(frames.size());
    int x = 0, y = 0, shelf = 0;
    for (auto i : order) {
        // The gap is not counted here, so a frame may end right at the edge. A frame always fits
        // on a fresh shelf, as the width is more than the widest one.
        if (x + frames[i].width > width) x = 0, y += shelf + kGap, shelf = 0;
        places[i] = {x, y};
        x += frames[i].width + kGap;
        shelf = std::max(shelf, frames[i].height);
    }
    height = y + shelf;
    return places;
}

std::string rect(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

}  // namespace

void sprite_sheet(Pack& pack, const std::string& base, std::vector<Frame> frames) {
    Make make;
    make.params = "sheet";
    bool with_fonts = false;
    for (auto& f : frames) {
        // Anything that changes the drawing has to be in this text, or a changed sheet would pass
        // for up to date.
        make.params +=
            "|" + f.name + "|" + std::to_string(f.width) + "x" + std::to_string(f.height);
        for (auto& l : f.layers) make.params += l.describe(), make.sources.push_back(l.source());
        if (!f.text.empty()) {
            const WordStyle& w = f.text_style;
            make.params += "|text " + f.text + " " + w.font + " " + std::to_string(w.size) + " " +
                           describe(w.fill) + " " + describe(w.outline) + " " +
                           std::to_string(w.outline_width) + " " + std::to_string(w.max_width);
            if (f.text_box.w > 0) make.params += " in " + describe(f.text_box);
            // All fonts become sources, once a sheet however many frames have words, so a changed
            // font file remakes it. Sheets without words do not depend on fonts.
            if (!with_fonts) {
                for (auto& font : fonts()) make.sources.push_back(font.source);
                with_fonts = true;
            }
        }
    }
    auto png = base + ".png", plist_path = base + ".plist";
    // Takes the frames over, so the loop above must be done with them by now.
    make.run = [frames = std::move(frames), png, plist_path](Work& w) {
        int width = 0, height = 0;
        auto at = shelve(frames, width, height);
        Canvas canvas(width, height);
        Plist doc;
        for (size_t i = 0; i < frames.size(); ++i) {
            auto& f = frames[i];
            cairo_save(canvas.cr());
            // The clip is set in sheet coordinates, before the origin moves to the frame's corner.
            // It keeps a layer that reaches past its frame out of the neighbours.
            cairo_rectangle(canvas.cr(), at[i].x, at[i].y, f.width, f.height);
            cairo_clip(canvas.cr());
            cairo_translate(canvas.cr(), at[i].x, at[i].y);
            for (auto& l : f.layers) l.draw(canvas.cr());
            drawing_frame(f.name);
            if (!f.text.empty())
                draw_word(
                    canvas.cr(), f.text, f.text_style,
                    f.text_box.w > 0 ? f.text_box : Box{0, 0, double(f.width), double(f.height)});
            cairo_restore(canvas.cr());
            auto& frame = doc["frames"][f.name];
            frame["frame"] = rect(at[i].x, at[i].y, f.width, f.height);
            frame["offset"] = "{0,0}";
            frame["rotated"] = false;
            frame["sourceColorRect"] = rect(0, 0, f.width, f.height);
            frame["sourceSize"] =
                "{" + std::to_string(f.width) + "," + std::to_string(f.height) + "}";
        }
        auto& meta = doc["metadata"];
        meta["format"] = 2;
        meta["size"] = "{" + std::to_string(width) + "," + std::to_string(height) + "}";
        // The file name alone, without its folder, since the texture lies beside the plist.
        auto texture = std::filesystem::path(png).filename().string();
        meta["textureFileName"] = texture;
        meta["realTextureFileName"] = texture;
        canvas.save_png(w.output(png));
        write_file(w.output(plist_path), doc.document());
    };
    pack.add_batch({png, plist_path}, {}, std::move(make));
}

}  // namespace pack
