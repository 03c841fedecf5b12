#pragma once
// The weather of a race: one text of six comma-separated parts (wind
// direction, wind force "Nм/с", waves "волн.Nм.", temperature "N°С",
// clouds, precipitation). Readers take whatever stands between the commas.
#include <array>
#include <string>
#include <string_view>

using WeatherValues = std::array<std::string, 6>;

// The six values the weather dialog shows for a text: the units taken out;
// a text blank without them starts from the weather last entered.
WeatherValues WeatherDialogValues(std::string_view text, const WeatherValues& last);
// The text of six values as the dialog writes it (units added to the
// values that are not blank).
std::string ComposeWeatherText(const WeatherValues& values);
// The weather of one race for a report line: with labels (translated into
// the report language) or the non-blank parts joined by ",".
std::string WeatherReportText(std::string_view text, bool bold, bool withLabels);
