#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace gw {

class Object;

namespace detail {

// What an object shares with its handles; it lasts until the object and the last handle are gone.
struct Lifeline {
  Object* object;  // Null once the memory is freed.
  bool isAlive = true;
  int owners = 1;
  int retains = 0;

  void Release() {
    if (--owners == 0) delete this;
  }
};

Lifeline* LifelineOf(const Object& object);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType, bool wasSet);

}  // namespace detail

// A weak handle: it tests false once its object is destroyed, and throws when it is used then. Whatever is stored or
// captured is a Ref. T may be incomplete wherever the handle is only held, copied, tested or compared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : Ref(object, object ? detail::LifelineOf(*object) : nullptr) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.life_ && other.life_->object ? other.pointer_ : nullptr, other.life_) {}
  // For an interface that is not itself an Object: `part` is a base of `whole`.
  Ref(T* part, const Object& whole) : Ref(part, part ? detail::LifelineOf(whole) : nullptr) {}

  Ref(const Ref& other) : Ref(other.pointer_, other.life_) {}
  Ref(Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, {})), life_(std::exchange(other.life_, {})) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(pointer_, other.pointer_);
    std::swap(life_, other.life_);
    return *this;
  }
  ~Ref() {
    if (life_) life_->Release();
  }

  explicit operator bool() const { return life_ && life_->isAlive; }
  // Null when there is no living object.
  T* Get() const { return life_ && life_->isAlive ? pointer_ : nullptr; }
  T* operator->() const {
    if (!life_ || !life_->isAlive) detail::ThrowEmptyHandle(typeid(Ref*), life_);
    return pointer_;
  }
  T& operator*() const { return *operator->(); }

  // Whether it was given an object, which may be gone by now.
  bool WasSet() const { return life_; }
  // Empty when the object is of another kind.
  template <class U>
  Ref<U> As() const {
    U* other = dynamic_cast<U*>(Get());
    return Ref<U>(other, other ? life_ : nullptr);
  }

  // A destroyed object equals null.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return (*this ? life_ : nullptr) == (other ? other.life_ : nullptr);
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;
  template <class>
  friend class Retained;

  Ref(T* pointer, detail::Lifeline* life) : pointer_(pointer), life_(life) {
    if (life_) ++life_->owners;
  }

  T* pointer_ = nullptr;
  detail::Lifeline* life_ = nullptr;
};

// A handle for the few places that must read a node or component after its destruction, such as a bullet's attacker.
// It tests false like a Ref, yet `->` keeps working until the scene ends.
template <class T>
class Retained {
 public:
  Retained() = default;
  Retained(std::nullptr_t) {}
  Retained(Ref<T> object) : ref_(std::move(object)) {
    if (ref_.life_) ++ref_.life_->retains;
  }
  template <std::derived_from<T> U>
  Retained(U* object) : Retained(Ref<T>(object)) {}
  Retained(const Retained& other) : Retained(other.ref_) {}
  Retained& operator=(Retained other) {
    std::swap(ref_, other.ref_);
    return *this;
  }
  ~Retained() {
    if (ref_.life_) --ref_.life_->retains;
  }

  explicit operator bool() const { return static_cast<bool>(ref_); }
  // Whether `->` works: it was given an object, living or not.
  bool IsReadable() const { return ref_.life_ && ref_.life_->object; }
  T* operator->() const {
    if (!IsReadable()) detail::ThrowEmptyHandle(typeid(Ref<T>*), ref_.life_);
    return ref_.pointer_;
  }
  T& operator*() const { return *operator->(); }
  const Ref<T>& Weak() const { return ref_; }

 private:
  Ref<T> ref_;
};

}  // namespace gw
