/*
 * Keeps pictures by resource path and decodes their pixels as late as possible. Loading reads just
 * the picture's size, so the pixels appear when pixels() or decode_all() first needs them, and
 * release_pixels() can drop them again for a texture read from a file. A map of weak references
 * lets loads of one path share a texture while it is alive, and the destructor removes the entry.
 */
#include "engine/texture.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

void (*release_hook)(unsigned) = nullptr;

// Path to texture, without owning: a texture lives as long as a node uses it.
std::unordered_map<std::string, Weak<Texture>>& cache() {
    static std::unordered_map<std::string, Weak<Texture>> map;
    return map;
}

}  // namespace

Ptr<Texture> make_texture() { return Ptr<Texture>(new Texture()); }

void set_texture_release_hook(void (*hook)(unsigned)) { release_hook = hook; }

Texture::~Texture() {
    // A handle of 0 means nothing was uploaded, so the hook is not called for it.
    if (gpu_handle && release_hook) release_hook(gpu_handle);
    if (!path_.empty()) {
        auto it = cache().find(path_);
        // An entry that still locks belongs to another live texture with the same path, for
        // example when from_image() was given that name, so it stays.
        if (it != cache().end() && it->second.expired()) cache().erase(it);
    }
}

Ptr<Texture> Texture::load(std::string_view path) {
    std::string key(path);
    if (auto it = cache().find(key); it != cache().end())
        if (auto alive = it->second.lock()) return alive;
    std::filesystem::path file = files().full_path(path);
    if (file.empty()) {
        log_missing(path);
        return nullptr;
    }
    auto size = Image::png_size(file);
    if (!size) {
        log("not a picture: %s", key.c_str());
        return nullptr;
    }
    Ptr<Texture> t = make_texture();
    t->path_ = key;
    t->file_ = file.string();
    t->size_ = *size;
    cache()[key] = t;
    return t;
}

Ptr<Texture> Texture::from_image(Image image, std::string name) {
    Ptr<Texture> t = make_texture();
    t->size_ = {static_cast<float>(image.width), static_cast<float>(image.height)};
    t->opaque = image.opaque;
    t->pixels_ = std::move(image);
    t->path_ = std::move(name);
    return t;
}

Ptr<Texture> Texture::render_target(int width, int height) {
    Ptr<Texture> t = make_texture();
    t->size_ = {static_cast<float>(width), static_cast<float>(height)};
    t->gpu_only = true;
    return t;
}

const Image& Texture::pixels() const {
    if (!pixels_) {
        auto decoded = file_.empty() ? std::nullopt : Image::load_png(file_);
        if (!decoded) {
            if (!file_.empty()) log("damaged picture: %s", path_.c_str());
            // An empty image is stored so that a damaged file is not decoded and logged again at
            // each call.
            decoded = Image();
        }
        opaque = decoded->opaque;
        pixels_ = std::move(decoded);
    }
    return *pixels_;
}

void Texture::decode_all(std::span<const Texture* const> textures) {
    std::vector<const Texture*> todo;
    std::vector<std::filesystem::path> files;
    for (const Texture* t : textures) {
        if (!t || t->pixels_ || t->file_.empty()) continue;
        if (std::find(todo.begin(), todo.end(), t) != todo.end()) continue;
        todo.push_back(t);
        files.emplace_back(t->file_);
    }
    if (todo.empty()) return;
    auto images = Image::load_pngs(files);
    for (std::size_t i = 0; i < todo.size(); ++i) {
        if (!images[i]) log("damaged picture: %s", todo[i]->path_.c_str());
        todo[i]->pixels_ = images[i] ? std::move(*images[i]) : Image();
        todo[i]->opaque = todo[i]->pixels_->opaque;
    }
}

void Texture::release_pixels() const {
    // Pictures made in memory have no file to decode again from; they keep their pixels.
    if (!file_.empty()) pixels_.reset();
}

}  // namespace engine
