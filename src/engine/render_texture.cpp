/*
 * Queues painting and plays it when the scene is visited: clear and paint only note what to do,
 * and visit draws it into the target texture before showing that texture like any node. Saving
 * asks the renderer for a readback, whose callback writes a shared int: -1 while waiting, 0 for
 * failure, 1 for a written file. A step scheduled on the owner polls that int and reports once.
 */
#include "engine/render_texture.hpp"

#include <memory>

#include "engine/canvas.hpp"
#include "engine/renderer.hpp"

namespace engine {

namespace {

// The readback arrives while the frame is drawn; the answer goes out on the next step, and
// only to a node that is still there.
void deliver_later(Node* owner, const std::shared_ptr<int>& outcome,
                   std::function<void(bool)> done) {
    Weak<Node> watch(owner);
    // The outcome's address is part of the key, so saves waiting on one owner at the same time get
    // different keys.
    owner->schedule("png-save-" + std::to_string(reinterpret_cast<std::uintptr_t>(outcome.get())),
                    0, [watch, outcome, done = std::move(done)](float) {
                        Node* n = watch.get();
                        if (!n || *outcome < 0) return;
                        n->unschedule("png-save-" + std::to_string(reinterpret_cast<std::uintptr_t>(
                                                        outcome.get())));
                        if (done) done(*outcome == 1);
                    });
}

}  // namespace

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto r = make<RenderTexture>();
    r->target_ = Texture::render_target(width, height);
    r->set_content_size({static_cast<float>(width), static_cast<float>(height)});
    r->area_ = {{0, 0}, r->content_size()};
    r->set_anchor(anchor::centre);
    return r;
}

void RenderTexture::clear(Color color) {
    // Nodes queued earlier are dropped undrawn: after paint(a), clear, paint(b), only b is drawn.
    queued_.clear();
    clear_pending_ = true;
    clear_color_ = color;
}

void RenderTexture::paint(Ptr<Node> node) {
    if (node) queued_.push_back(std::move(node));
}

void RenderTexture::visit(Canvas& canvas) const {
    if (clear_pending_ || !queued_.empty()) {
        canvas.begin_target(target_, area_, clear_pending_);
        Canvas::State base;
        canvas.push(base);
        // At alpha 0 the target's own clear, to transparent, is enough.
        if (clear_pending_ && clear_color_.a > 0) canvas.solid(area_, clear_color_);
        for (auto& n : queued_) n->visit(canvas);
        canvas.pop();
        canvas.end_target();
        // Forgotten once played: another visit would otherwise clear the picture or blend the same
        // nodes onto it again.
        clear_pending_ = false;
        queued_.clear();
    }
    Node::visit(canvas);
}

void RenderTexture::draw(Canvas& canvas) const {
    canvas.picture(target_.get(), {{0, 0}, {1, 1}}, {{0, 0}, content_size()});
}

void RenderTexture::save_png(std::filesystem::path file, std::function<void(bool)> done) {
    auto outcome = std::make_shared<int>(-1);
    // Even this failure is reported on a later step, not from inside the call.
    if (!can_read_back()) {
        *outcome = 0;
    } else {
        request_readback(target_, [outcome, file = std::move(file)](const Image& image) {
            *outcome = !image.empty() && image.save_png(file) ? 1 : 0;
        });
    }
    deliver_later(this, outcome, std::move(done));
}

void capture_screen(std::filesystem::path file, Node* owner, std::function<void(bool)> done) {
    // With no owner nothing is captured and done is not called.
    if (!owner) return;
    auto outcome = std::make_shared<int>(-1);
    if (!can_read_back()) {
        *outcome = 0;
    } else {
        // A null target stands for the screen.
        request_readback(nullptr, [outcome, file = std::move(file)](const Image& image) {
            *outcome = !image.empty() && image.save_png(file) ? 1 : 0;
        });
    }
    deliver_later(owner, outcome, std::move(done));
}

}  // namespace engine
