// Reference-counted ownership for everything the scenes build: nodes, actions, textures.
// `Ptr<T>` owns, `Weak<T>` observes and turns empty when the object is gone. There is no
// manual retain or release anywhere; `make<T>(...)` is the only way to create one. A handle
// converts by itself only toward a base class; `ptr_cast<T>` goes the other way and checks.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() {
        if (anchor_) *anchor_ = nullptr;
    }

    [[nodiscard]] int use_count() const { return refs_; }

private:
    template <class>
    friend class Ptr;
    template <class>
    friend class Weak;

    void retain() const { ++refs_; }
    void release() const {
        if (--refs_ == 0) delete this;
    }
    // The anchor is a shared cell that points back here until the destructor clears it.
    const std::shared_ptr<const Ref*>& anchor() const {
        if (!anchor_) anchor_ = std::make_shared<const Ref*>(this);
        return anchor_;
    }

    mutable int refs_ = 0;
    mutable std::shared_ptr<const Ref*> anchor_;
};

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    explicit Ptr(T* raw) : p_(raw) {
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // Only toward a base; the other way is ptr_cast, which checks.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
    ~Ptr() {
        if (p_) p_->release();
    }
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

// The object as a T, or empty when it is not one: the one way from a base toward a derived
// class.
template <class T, class U>
Ptr<T> ptr_cast(const Ptr<U>& p) {
    return Ptr<T>(dynamic_cast<T*>(p.get()));
}

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(const T* target) {
        if (target) anchor_ = static_cast<const Ref*>(target)->anchor();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Ptr<U>& p) : Weak(static_cast<const T*>(p.get())) {}

    // The object if it is still alive, else empty.
    [[nodiscard]] Ptr<T> lock() const { return Ptr<T>(get()); }
    [[nodiscard]] T* get() const {
        if (!anchor_ || !*anchor_) return nullptr;
        return const_cast<T*>(static_cast<const T*>(*anchor_));
    }
    [[nodiscard]] bool expired() const { return get() == nullptr; }

private:
    std::shared_ptr<const Ref*> anchor_;
};

}  // namespace engine
