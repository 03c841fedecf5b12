#pragma once
// The newest of the objects of a kind still alive, for the program's few
// "current" objects (its main form, its settings). A test, an import or a
// benchmark may make a second one and drop it again while the first lives:
// then the first is current again, never nothing and never freed memory.
#include <algorithm>
#include <vector>

template <class T>
class NewestAlive {
 public:
  void Born(T* object) { alive_.push_back(object); }
  // Forgets the object; returns the one that is current now (or null).
  T* Died(T* object) {
    alive_.erase(std::remove(alive_.begin(), alive_.end(), object), alive_.end());
    return Current();
  }
  T* Current() const { return alive_.empty() ? nullptr : alive_.back(); }

 private:
  std::vector<T*> alive_;
};
