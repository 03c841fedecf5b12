// A subsystem's state is found through the form by its type: one object of
// each type, made at first use (from the form when it takes one) and kept
// until the form goes, each form with its own; the states go in the reverse
// order of their making, so a state made by another's constructor outlives
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/main_form.h"

namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

struct TWeatherState {
  TWeatherState() { Events().push_back("made weather"); }
  ~TWeatherState() { Events().push_back("gone weather"); }
  int LastWind = 0;
};

// Asks for the weather state while it is made, as a window that shows the
// weather would.
struct TForecastState {
  explicit TForecastState(TMainForm& form) : Weather(form.State<TWeatherState>()) {
    Events().push_back("made forecast");
  }
  ~TForecastState() { Events().push_back("gone forecast " + std::to_string(Weather.LastWind)); }
  TWeatherState& Weather;
};

TEST(SubsystemStates, OneStateOfEachTypeMadeAtFirstUseAndGoneInReverse) {
  Events().clear();
  {
    TMainForm form;
    EXPECT_TRUE(Events().empty()) << "nothing is made before it is asked for";

    TForecastState& forecast = form.State<TForecastState>();
    EXPECT_EQ(Events(), (std::vector<std::string>{"made weather", "made forecast"}));
    EXPECT_EQ(&forecast.Weather, &form.State<TWeatherState>()) << "the state made inside is the one kept";

    form.State<TWeatherState>().LastWind = 7;
    EXPECT_EQ(&form.State<TForecastState>(), &forecast);
    EXPECT_EQ(Events().size(), 2u) << "asking again makes nothing";
  }
  // The forecast still reads the weather as it goes.
  EXPECT_EQ(Events(), (std::vector<std::string>{"made weather", "made forecast", "gone forecast 7", "gone weather"}));
}

// A window that works on the form's regatta is made knowing its form.
struct TRegattaWindowState {
  explicit TRegattaWindowState(TMainForm& form) : Form(&form) {}
  TMainForm* Form;
};

TEST(SubsystemStates, EachFormKeepsItsOwn) {
  TMainForm first;
  first.State<TWeatherState>().LastWind = 3;
  EXPECT_EQ(first.State<TRegattaWindowState>().Form, &first);
  {
    TMainForm second;
    EXPECT_EQ(second.State<TWeatherState>().LastWind, 0);
    second.State<TWeatherState>().LastWind = 12;
    EXPECT_EQ(second.State<TRegattaWindowState>().Form, &second);
  }
  EXPECT_EQ(first.State<TWeatherState>().LastWind, 3);
}

}  // namespace
