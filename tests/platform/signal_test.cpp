#include "platform/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid_table.h"

namespace {

TEST(SignalTest, EveryListenerHearsUntilItsTokenGoes) {
  Signal<int> signal;
  std::vector<std::string> heard;
  Connection a = signal.Connect([&](int v) { heard.push_back("a" + std::to_string(v)); });
  {
    Connection b = signal.Connect([&](int v) { heard.push_back("b" + std::to_string(v)); });
    signal(1);
    EXPECT_EQ(signal.Count(), 2);
  }
  signal(2);
  a.Disconnect();
  signal(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
  EXPECT_TRUE(signal.Empty());
  EXPECT_FALSE(a.Connected());
}

TEST(SignalTest, ListenersMayDisconnectAndConnectWhileCalled) {
  Signal<> signal;
  std::vector<std::string> heard;
  Connection self, other, late;
  // The first listener drops itself and the second; the second is not called
  // any more in this sending, and the one connected meanwhile waits for the next.
  self = signal.Connect([&] {
    heard.push_back("self");
    self.Disconnect();
    other.Disconnect();
    late = signal.Connect([&] { heard.push_back("late"); });
  });
  other = signal.Connect([&] { heard.push_back("other"); });
  signal();
  signal();
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "late"}));
  EXPECT_EQ(signal.Count(), 1);
}

TEST(SignalTest, ATokenOutlivingItsSignalIsHarmless) {
  Connection token;
  bool called = false;
  {
    auto signal = std::make_unique<Signal<>>();
    token = signal->Connect([&] { called = true; });
    EXPECT_TRUE(token.Connected());
  }
  EXPECT_FALSE(token.Connected());
  token.Disconnect();

  // A listener that destroys the signal it is called by.
  auto owner = std::make_unique<Signal<>>();
  Connection destroying = owner->Connect([&] { owner.reset(); });
  Connection after = owner->Connect([&] { called = true; });
  (*owner)();
  EXPECT_EQ(owner, nullptr);
  EXPECT_TRUE(called);
}

TEST(SignalTest, AGridTellsItsViewsOfItsEndBeforeTheCellsGo) {
  std::optional<std::string> lastText;
  auto grid = std::make_unique<TAdvStringGrid>("g", 3, 3);
  grid->SetCells(1, 1, "kept");
  const TAdvStringGrid* seen = grid.get();
  Connection watching = grid->Destroyed.Connect([&] { lastText = seen->Cells(1, 1); });
  grid.reset();
  EXPECT_EQ(lastText, "kept");

  // A parent's end comes before its children's.
  std::vector<std::string> ends;
  auto page = std::make_unique<TComponent>("TTabSheet", "page");
  TAdvStringGrid* child = page->Add<TAdvStringGrid>("child");
  Connection p = page->Destroyed.Connect([&] { ends.push_back("page"); });
  Connection c = child->Destroyed.Connect([&] { ends.push_back("grid"); });
  page.reset();
  EXPECT_EQ(ends, (std::vector<std::string>{"page", "grid"}));
}

}  // namespace
