#include <chrono>
#include <random>

#include "core/random_pick.h"
#include "core/text.h"

namespace {

// One generator for the whole run, seeded once: reseeding from the clock on
// every call would repeat the same order for calls within one second.
std::mt19937& Generator() {
  static std::mt19937 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(),
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()),
                       static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count())};
    return std::mt19937(seed);
  }();
  return generator;
}

}  // namespace

void ShuffleList(std::vector<std::string>& list) {
  // Fisher-Yates: every order equally likely.
  auto& generator = Generator();
  for (size_t i = list.size(); i > 1; --i) {
    std::uniform_int_distribution<size_t> pick(0, i - 1);
    std::swap(list[i - 1], list[pick(generator)]);
  }
}

std::size_t RandomIndex(std::size_t count) {
  if (count == 0) return 0;
  std::uniform_int_distribution<std::size_t> pick(0, count - 1);
  return pick(Generator());
}

void SeedRandomGenerator(unsigned seed) { Generator().seed(seed); }
