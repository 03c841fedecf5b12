/*
 * Weather travels as one comma-separated text in which each part is known by its position.
 * WeatherDialogValues strips the units for editing and ComposeWeatherText puts them back, while
 * WeatherReportText formats the same text for reports. WeatherInfo runs that formatter over the
 * active races of the current class and groups races whose weather reads the same.
 */
#include "races/race_weather.h"

#include <vector>

#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/report_translation.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "races/race_commands_state.h"

namespace {

// Stripping and composing share these units; after a change here, the old unit in stored texts
// would no longer be removed.
const char* const kForceUnit = "м/с";
const char* const kWavesPrefix = "волн.";
const char* const kWavesUnit = "м.";
const char* const kTemperatureUnit = "°С";

std::vector<std::string> Parts(std::string_view text) {
  std::vector<std::string> parts;
  for (std::string_view part : SplitCharMode(text, ",")) parts.emplace_back(part);
  return parts;
}

}  // namespace

WeatherValues WeatherDialogValues(std::string_view text, const WeatherValues& last) {
  std::string bare(text);
  for (const char* unit : {kForceUnit, kTemperatureUnit, kWavesPrefix, kWavesUnit}) bare = ReplaceAll(bare, unit, "");
  if (IsBlank(bare)) {
    // The last values are joined and split again like a stored text; the comma after the sixth has
    // no effect because only six parts are taken.
    bare.clear();
    for (const std::string& value : last) bare += value + ",";
  }
  const std::vector<std::string> parts = Parts(bare);
  WeatherValues values;
  for (size_t i = 0; i < values.size() && i < parts.size(); ++i) values[i] = parts[i];
  return values;
}

// Blank values keep their commas, so positions hold: С, 5, blank, 20, blank, blank give
// "С,5м/с,,20°С,,".
std::string ComposeWeatherText(const WeatherValues& v) {
  auto with = [](const std::string& value, const std::string& before, const std::string& after) {
    return IsBlank(value) ? std::string() : before + Trim(value) + after;
  };
  return Trim(v[0]) + "," + with(v[1], "", kForceUnit) + "," + with(v[2], kWavesPrefix, kWavesUnit) + "," +
         with(v[3], "", kTemperatureUnit) + "," + Trim(v[4]) + "," + Trim(v[5]);
}

std::string WeatherReportText(std::string_view text, bool bold, bool withLabels) {
  const std::string b1 = bold ? "<b>" : "", b2 = bold ? "</b>" : "";
  const std::vector<std::string> parts = Parts(text);
  std::string result;
  for (size_t i = 0; i < parts.size() && i < 6; ++i) {
    const std::string& part = parts[i];
    if (IsBlank(part)) continue;
    // Without labels, blank parts leave no comma behind: "С,,,20°С" becomes "С,20°С".
    if (!withLabels) {
      result += (result.empty() ? "" : ",") + part;
      continue;
    }
    switch (i) {
      case 0: result += TranslateReportText("Ветер", true) + " " + b1 + part; break;
      case 1: result += " " + part + b2 + ", "; break;
      case 2: result += TranslateReportText("Волнение", true) + " " + b1 + part + b2 + ", "; break;
      case 3: result += TranslateReportText("Температура", true) + " " + b1 + part + b2 + ", "; break;
      case 4: result += part + ", "; break;
      default: result += part; break;
    }
  }
  return result;
}

void TMainForm::WeatherInfo(std::vector<std::string>& lines, bool bold, bool withLabels) {
  const TRaceCommandsState& state = State<TRaceCommandsState>();
  const bool names = state.RacesNamesInHeaders && state.RacesNamesInHeaders();
  const std::string headerText = state.RacesHeadersText ? state.RacesHeadersText() : std::string();
  const std::string className = CurClassPage ? CurClassPage->Caption : CurClassName;
  std::vector<std::string> labels, texts;
  int counted = 0;
  for (int r = RacesGrid->FixedRows(); r < RacesGrid->RowCount(); ++r) {
    if (!IsActiveRace(getgridcell(RacesGrid, COL_RACEBUTTON, r)) || !IsClassInRace(RacesGrid, className, r)) continue;
    // Counted before the blank-weather test, so numbers follow the races and not the lines: if the
    // second of three races has no weather, the numbered labels end in 1 and 3.
    ++counted;
    const std::string text = WeatherReportText(getgridcell(RacesGrid, COL_WEATHER, r), bold, withLabels);
    if (IsBlank(DeleteChars(",", text))) continue;
    const std::string label =
        names ? getgridcell(RacesGrid, COL_RACENAME, r) : headerText + std::to_string(counted);
    // Equal texts share one entry at the place of the first, so two such races are labelled
    // together, as in "1, 3".
    size_t i = 0;
    while (i < texts.size() && texts[i] != text) ++i;
    if (i < texts.size()) {
      labels[i] += (IsBlank(labels[i]) ? "" : ", ") + label;
    } else {
      labels.push_back(label);
      texts.push_back(text);
    }
  }
  lines.clear();
  for (size_t i = 0; i < labels.size(); ++i) {
    lines.push_back(labels[i]);
    lines.push_back(texts[i]);
  }
}
