/*
 * Turns a Particles description into a Make that writes it as a property list. The text is built
 * at once, while declaring, and serves both as the job's parameters and as the content written
 * later, so a change to a field that shows in the text changes the parameters too.
 */
#include "packer/kit/particles.hpp"

#include "packer/kit/hash.hpp"
#include "packer/kit/plist.hpp"

namespace pack {

Make particles(const Particles& p) {
    Plist doc;
    doc["textureFileName"] = p.texture;
    doc["maxParticles"] = p.max_particles;
    doc["duration"] = p.duration;
    doc["emitterType"] = 0;
    doc["angle"] = p.angle;
    doc["angleVariance"] = p.angle_variance;
    doc["speed"] = p.speed;
    doc["speedVariance"] = p.speed_variance;
    doc["particleLifespan"] = p.lifespan;
    doc["particleLifespanVariance"] = p.lifespan_variance;
    doc["startParticleSize"] = p.start_size;
    doc["startParticleSizeVariance"] = p.start_size_variance;
    doc["finishParticleSize"] = p.finish_size;
    doc["finishParticleSizeVariance"] = 0.0;
    doc["gravityx"] = p.gravity_x;
    doc["gravityy"] = p.gravity_y;
    doc["sourcePositionVariancex"] = p.source_x_variance;
    doc["sourcePositionVariancey"] = p.source_y_variance;
    // Channels are stored as fractions of 1: a red of 255 becomes 1 and a green of 206 about
    // 0.808. Alpha is a fraction already.
    auto colour = [&](const std::string& prefix, Rgb c, double alpha) {
        doc[prefix + "Red"] = c.red();
        doc[prefix + "Green"] = c.green();
        doc[prefix + "Blue"] = c.blue();
        doc[prefix + "Alpha"] = alpha;
    };
    colour("startColor", p.start_colour, p.start_alpha);
    colour("finishColor", p.finish_colour, p.finish_alpha);
    doc["blendFuncSource"] = 770;                        // source alpha
    doc["blendFuncDestination"] = p.additive ? 1 : 771;  // one, or one minus source alpha
    auto text = doc.document();
    // There are no sources, since the text alone decides the result. The lambda holds its own
    // copy, as `p` and `doc` may be gone when the job runs.
    return {{}, "particles|" + text, [text](Work& w) {
                for (auto& path : w.todo()) write_file(w.output(path), text);
            }};
}

}  // namespace pack
