/*
 * Lets the user edit a race's weather text as six separate fields. RunWeatherDialog splits the
 * text, fills the fields, shows the window modally and, on OK, joins the trimmed fields back into
 * one text.
 */
#include "races/weather_form.h"

#include <memory>

#include "core/presenter.h"
#include "core/text.h"
#include "races/race_weather.h"

TWeatherForm::TWeatherForm() : TForm("WeatherForm") {
  Caption = "Погода";
  Compas = Add<TEdit>("Compas", "Направление ветра");
  Wind = Add<TEdit>("Wind", "Сила ветра, м/с");
  Waves = Add<TEdit>("Waves", "Волнение, м.");
  Temperature = Add<TEdit>("Temperature", "Температура, °С");
  Clouds = Add<TEdit>("Clouds", "Облачность");
  Rain = Add<TEdit>("Rain", "Осадки");
  OkButton = Add<TButton>("OkButton", "OK");
  OkButton->ModalResult = mrOk;
  CancelButton = Add<TButton>("CancelButton", "Отмена");
  CancelButton->ModalResult = mrCancel;
  ActiveControl = Compas;
  OnKeyDown = [this](int& key, int shift) {
    // Enter confirms from any field, as the committee types down the list.
    if (key == 13 && !(shift & 4)) ModalResult = mrOk;
  };
}

void RunWeatherDialog(TCustomEdit& weather, std::array<std::string, 6>& last) {
  const WeatherValues values = WeatherDialogValues(weather.Text(), last);
  auto dialog = std::make_unique<TWeatherForm>();
  // This order must match that of WeatherValues, because both loops below pair fields and values
  // by index alone.
  TEdit* fields[] = {dialog->Compas, dialog->Wind, dialog->Waves, dialog->Temperature, dialog->Clouds, dialog->Rain};
  for (size_t i = 0; i < values.size(); ++i) fields[i]->SetText(values[i]);
  // Closing the window in another way leaves both the edit and the remembered values untouched.
  if (dialog->ShowModal() != mrOk) return;
  WeatherValues typed;
  for (size_t i = 0; i < typed.size(); ++i) typed[i] = Trim(fields[i]->Text());
  weather.SetText(ComposeWeatherText(typed));
  last = typed;
}
