#include "engine/ref.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Probe : Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Ref, LastOwnerDestroysAndWeakTurnsEmpty) {
    int deaths = 0;
    Weak<Probe> weak;
    {
        Ptr<Probe> a = make<Probe>(&deaths);
        Ptr<Probe> b = a;
        weak = a;
        EXPECT_EQ(a->use_count(), 2);
        a = nullptr;
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(weak.lock(), b);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.lock(), nullptr);
}

}  // namespace
}  // namespace engine
