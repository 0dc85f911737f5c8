/*
 * Checks the counted pointers: the last owner's release destroys the object and empties the weak
 * pointers to it, and conversions between pointer types follow the class hierarchy.
 */
#include "engine/ref.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace engine {
namespace {

struct Probe : Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    // Counts into the test's own variable, which outlives the object and can be read after its
    // death.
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
        // The second pointer still owns the object, so nothing dies until the block ends.
        a = nullptr;
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(weak.lock(), b);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.lock(), nullptr);
}

struct Base : Ref {};
struct Derived : Base {};
// Shares a base with Derived without being one, so the checked cast has something to refuse at run
// time.
struct Other : Base {};

TEST(Ref, ConvertsImplicitlyOnlyTowardABaseAndCastsTheOtherWayWithACheck) {
    // Toward a base is free; toward a derived class only through the checked cast.
    EXPECT_TRUE((std::is_convertible_v<Ptr<Derived>, Ptr<Base>>));
    EXPECT_FALSE((std::is_convertible_v<Ptr<Base>, Ptr<Derived>>));
    EXPECT_FALSE((std::is_constructible_v<Ptr<Derived>, Ptr<Base>>));
    EXPECT_FALSE((std::is_constructible_v<Weak<Derived>, Ptr<Base>>));
    EXPECT_FALSE((std::is_constructible_v<Ptr<Other>, Ptr<Derived>>));

    Ptr<Base> base = make<Derived>();
    EXPECT_EQ(ptr_cast<Derived>(base).get(), base.get());
    EXPECT_EQ(ptr_cast<Other>(base), nullptr);
    EXPECT_EQ(ptr_cast<Derived>(Ptr<Base>()), nullptr);
    EXPECT_EQ(base->use_count(), 1);  // a failed cast holds nothing
}

}  // namespace
}  // namespace engine
