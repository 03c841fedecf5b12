// The settings dialog's commands on its built-in tables: the skin elements,
// the transliteration table, the report dictionary and the language columns,
// and the first contents of the own scoring and templates grids.
#include <algorithm>

#include "core/cell_marks.h"
#include "core/text.h"
#include "core/presenter.h"
#include "platform/message_form.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

namespace {

// Looks an element up by name. Null means no button or no entry in the table, and SkinClick then
// disables all three buttons.
const SkinElementDefault* DefaultsOf(const TRadioButton* skin) {
  for (const auto& element : SkinElementDefaults())
    if (skin && SameText(skin->Name, element.name)) return &element;
  return nullptr;
}

// Never copies the colour, so each element keeps its own; the style follows only on request.
void CopyFontShape(const TFont& from, TFont& to, bool withStyle) {
  to.Name = from.Name;
  to.Pitch = from.Pitch;
  to.Size = from.Size;
  if (withStyle) to.Style = from.Style;
}

// Grows the grid so that the row exists.
void EnsureRow(TAdvStringGrid& grid, int row) {
  // Only grows: with RowCount 2, row 3 makes it 4, while row 1 changes nothing.
  if (grid.RowCount() <= row) grid.SetRowCount(row + 1);
}

}  // namespace

void TSetupForm::SkinClick(TComponent* sender) {
  IsChanged->SetChecked(true);
  // A sender that is not one of the skin buttons leaves CurrentSkin as it was.
  for (TRadioButton* skin : Skins)
    if (sender == skin) CurrentSkin = skin;
  const SkinElementDefault* element = DefaultsOf(CurrentSkin);
  if (!element) {
    FontButton->Enabled = BackgroundButton->Enabled = NoBackgroundButton->Enabled = false;
    return;
  }
  // FontOnly allows the font button alone, BackgroundOnly both background buttons, and All enables
  // the three. Any remaining value leaves just the colour choice, without the way back to no
  // background.
  FontButton->Enabled = element->buttons == SkinButtons::FontOnly || element->buttons == SkinButtons::All;
  BackgroundButton->Enabled = element->buttons != SkinButtons::FontOnly;
  NoBackgroundButton->Enabled = element->buttons == SkinButtons::BackgroundOnly || element->buttons == SkinButtons::All;
}

void TSetupForm::DefaultButtonClick() {
  const bool all =
      MessageForm().SayMessage("Восстановить стандартные параметры оформления для всех элементов ?", "", 4) == mrYes;
  const auto& defaults = SkinElementDefaults();
  for (size_t i = 0; i < defaults.size(); ++i) {
    // Buttons and defaults are paired by position here, not by name as in DefaultsOf. Skins must
    // therefore follow the order of the table and be at least as long.
    TRadioButton* skin = Skins[i];
    // The final-race columns keep their look through a reset.
    if (skin->Name == "SkinColumnFinalRace") continue;
    // Without a yes to "all", only the checked element is reset.
    if (!all && !skin->Checked()) continue;
    skin->Color = defaults[i].background;
    // The dialog's whole font is taken first; colour and style follow, since this assignment would
    // overwrite them.
    skin->Font = Font;
    skin->Font.Color = defaults[i].resetFontColour;
    skin->Font.Style = defaults[i].bold ? fsBold : 0;
  }
  ApplyFontToOthers();
}

// Passes the grid font on to the elements drawn within the grid, and does nothing for another
// current element. The sum and race value columns follow only after a yes and keep their style;
// the race and line kinds below follow without a question, style included.
void TSetupForm::ApplyFontToOthers() {
  TRadioButton* grid = Skin("SkinGrid");
  if (CurrentSkin != grid) return;
  if (MessageForm().SayMessage("Задать этот шрифт и размер для других элементов таблицы ?", "", 4) == mrYes) {
    for (const char* name : {"SkinColumnSumPlace", "SkinColumnSumPoints", "SkinColumnSumCtEt", "SkinColumnPlaceInRace",
                             "SkinColumnPointsInRace", "SkinColumnCtEtInRace", "SkinColumnRaceOut"})
      CopyFontShape(grid->Font, Skin(name)->Font, false);
  }
  for (const char* name : {"SkinColumnOddRace", "SkinColumnEvenRace", "SkinColumnMedalRace", "SkinColumnKvalRace",
                           "SkinGridOddLine", "SkinGridEvenLine"})
    CopyFontShape(grid->Font, Skin(name)->Font, true);
}

void TSetupForm::TranslitButtonClick() {
  // Cleared first, so that no rows of a longer, edited table remain below the built-in pairs.
  ClearToOneDataRow(*TranslitGrid);
  int row = TranslitGrid->FixedRows();
  for (const TranslitPair& pair : BuiltinTranslit()) {
    EnsureRow(*TranslitGrid, row);
    TranslitGrid->SetCells(0, row, pair.russian);
    TranslitGrid->SetCells(1, row, pair.latin);
    ++row;
  }
}

// Merges the built-in dictionary into the grid. With keepExisting only missing phrases are added;
// without it the English column of known phrases is rewritten too. Phrases of the user's own and
// further language columns stay in both cases.
void TSetupForm::FillDefaultLanguage(bool keepExisting) {
  TAdvStringGrid& grid = *LangGrid;
  if (grid.ColCount() < 2) grid.SetColCount(2);
  for (const DictionaryEntry& entry : BuiltinDictionary()) {
    // Line breaks are kept in the grid as a visible \n. The key is converted before the search, or
    // phrases with breaks would not be found and would be added again.
    const std::string key = ReplaceIfFound(entry.russian, WRAPDELIMITER, "\\n");
    const std::string english = ReplaceIfFound(entry.english, WRAPDELIMITER, "\\n");
    int row = -1;
    for (int r = 0; r < grid.RowCount() && row < 0; ++r)
      if (grid.Cells(0, r) == key) row = r;
    if (row >= 0 && keepExisting) continue;
    if (row < 0) {
      row = grid.RowCount() - 1;
      // A blank last row is used before the grid grows. With one fixed row and RowCount 2, the
      // first new phrase takes row 1 if it is blank, and the next one makes RowCount 3 and takes
      // row 2.
      if (row < grid.FixedRows() || !IsBlank(grid.Cells(0, row))) {
        grid.SetRowCount(grid.RowCount() + 1);
        row = grid.RowCount() - 1;
      }
    }
    grid.SetCells(0, row, key);
    grid.SetCells(1, row, english);
  }
  grid.SortByColumn(0, true);
  grid.AutoSizeColumns(false, 4);
}

// The check for a blank language name is made here; AddLangClick relies on the button being
// disabled.
void TSetupForm::NewLangChange() { AddLang->Enabled = !IsBlank(NewLang->Text()); }

void TSetupForm::AddLangClick() {
  TAdvStringGrid& grid = *LangGrid;
  grid.SetColCount(grid.ColCount() + 1);
  const int col = grid.ColCount() - 1;
  grid.SetCells(col, 0, Trim(NewLang->Text()));
  // The new language starts as a copy of the key column, so phrases not yet translated show their
  // original text.
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) grid.SetCells(col, r, grid.Cells(0, r));
  grid.SetCol(col);
  grid.AutoSizeColumns(false, 4);
}

void TSetupForm::DelLangClick() {
  const int col = LangGrid->Col();
  const std::string name = "\"" + LangGrid->Cells(col, 0) + "\"";
  // Columns 0 and 1 hold the keys and the English text that FillDefaultLanguage writes, so they
  // cannot be deleted.
  if (col <= 1) {
    MessageForm().SayMessage("Удалить язык " + EscapeHtml(name) + " - нельзя ", "", 0);
    return;
  }
  if (MessageForm().SayMessage("Удалить язык <br><b>" + EscapeHtml(name), "", 4) == mrYes) LangGrid->RemoveCols(col, 1);
}

void TSetupForm::ResetLangClick() { FillDefaultLanguage(false); }

void TSetupForm::NumberScoresGrid() {
  const int first = ScoresGrid->FixedRows();
  // A filled first cell means the grid already has contents, which are kept. Otherwise two rows
  // are written, 1 with 1 and 2 with 2.
  if (!IsBlank(ScoresGrid->Cells(0, first))) return;
  EnsureRow(*ScoresGrid, first + 1);
  for (int i = 0; i < 2; ++i) {
    ScoresGrid->SetCells(0, first + i, std::to_string(i + 1));
    ScoresGrid->SetCells(1, first + i, std::to_string(i + 1));
  }
}

// Overwrites the first two data rows without looking at them, so it suits only a grid whose
// contents may be lost.
void TSetupForm::FillDesignTemplates() {
  const int first = TemplatesGrid->FixedRows();
  const int name = TemplatesGrid->FixedCols();
  EnsureRow(*TemplatesGrid, first + 1);
  TemplatesGrid->SetCells(name, first, "Мерительная декларация");
  TemplatesGrid->SetCells(name + 1, first, "МерительнаяДекларация.doc");
  TemplatesGrid->SetCells(name, first + 1, "Протестовый бланк");
  TemplatesGrid->SetCells(name + 1, first + 1, "БланкПротеста.doc");
  TemplatesGridResize();
}
