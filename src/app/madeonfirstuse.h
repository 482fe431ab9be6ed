// An object made by its factory the first time it is needed, and kept: what start-up need not pay
// for waits until it is used.
#pragma once

#include <functional>
#include <utility>

template <typename T>
class MadeOnFirstUse {
 public:
  // The factory, run once, on the first use.
  void makeWith(std::function<T&()> make) { make_ = std::move(make); }
  // An object that exists already: it counts as made, and no factory runs.
  void adopt(T& made) {
    make_ = {};
    made_ = &made;
  }
  // The object, made now if this is its first use; nullptr without a factory.
  T* get() {
    if (!made_ && make_) made_ = &std::exchange(make_, {})();
    return made_;
  }
  // The object if it has been made; never makes it.
  T* ifMade() const { return made_; }

 private:
  std::function<T&()> make_;
  T* made_ = nullptr;
};
