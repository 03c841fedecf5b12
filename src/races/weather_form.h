#pragma once
// The weather dialog of the race dialog: the six parts of a race's weather
// text in fields of their own, units added when it is confirmed.
#include <array>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class TWeatherForm : public TForm {
 public:
  TWeatherForm();
  TEdit *Compas = nullptr, *Wind = nullptr, *Waves = nullptr, *Temperature = nullptr, *Clouds = nullptr,
        *Rain = nullptr;
  TButton* OkButton = nullptr;
  TButton* CancelButton = nullptr;
};

// Opens the dialog on the text of `weather` (blank: the weather last
// entered); OK puts the new text into it and remembers the six values.
void RunWeatherDialog(TCustomEdit& weather, std::array<std::string, 6>& last);
