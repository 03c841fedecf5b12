// The sailors of the open regatta merged into the sailors dictionary: every
// crew member of the chosen classes is looked up by name and birth year and
// updates the row found, or fills a blank or new row; locked rows keep
// what they hold.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/text.h"
#include "dictionaries/dictionary_regatta.h"
#include "dictionaries/regatta_rows.h"
#include "dictionaries/sailor_form.h"
#include "document/cell_access.h"
#include "document/cell_text.h"
#include "document/columns_form.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "platform/window_layout.h"

namespace {

const char* const kChooserCaption = "Загрузка данных участников текущей регаты";

// Line n (from 1) of a cell's lines; empty past the end.
std::string LineOf(const std::vector<std::string>& lines, int n) {
  return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n - 1)] : std::string();
}

std::unique_ptr<TColumnsForm> MakeChooser(const std::string& text) {
  auto form = std::make_unique<TColumnsForm>();
  form->Caption = kChooserCaption;
  form->MessageText->Caption = "<P ALIGN=\"CENTER\">" + text + "</P>";
  form->ColumnsGroupBox->Caption = "Отмеченные данные будут обновлены";
  form->Columns->Clear();
  return form;
}

// The dictionary's look-up by upper-cased name and year, kept up to date as
// rows are written, so a long dictionary is not walked for every sailor.
class SailorIndex {
 public:
  explicit SailorIndex(const TSailorDictionary& dic) : dic_(dic) {
    for (int r = dic.SailorsGrid.FirstDataRow(); r <= dic.SailorsGrid.LastDataRow(); ++r) Add(r);
  }
  // The first row holding the name and year; -1 when none does.
  int Find(const std::string& name, const std::string& year) const {
    const auto at = rows_.find(Cp1251UpperCase(name + year));
    return at == rows_.end() || at->second.empty() ? -1 : *at->second.begin();
  }
  // The last row a new sailor may fill: nothing in it, and not locked.
  int LastBlank() const { return blank_.empty() ? -1 : *blank_.rbegin(); }
  void Remove(int row) {
    rows_[keys_[row]].erase(row);
    blank_.erase(row);
  }
  void Add(int row) {
    const TAdvStringGrid& g = dic_.SailorsGrid;
    const std::string name = Trim(g.CellView(dic_.NameCol(), row));
    keys_[row] = Cp1251UpperCase(name + Trim(g.CellView(dic_.YearCol(), row)));
    rows_[keys_[row]].insert(row);
    // A row with only a town, or with a lock, holds what the user keeps.
    if (dic_.IsBlankRow(row) && dic_.IsRowUpdatable(row)) blank_.insert(row);
  }

 private:
  const TSailorDictionary& dic_;
  std::map<std::string, std::set<int>> rows_;
  std::map<int, std::string> keys_;
  std::set<int> blank_;
};

struct MergeCounts {
  int updated = 0, added = 0, locked = 0;
  std::string ignored;
  bool firstSailor = true;
};

// One participant row's crew, written into the dictionary.
class CrewMerge {
 public:
  CrewMerge(const TDictionaryRegatta& regatta, TSailorDictionary& dic, SailorIndex& index, MergeCounts& counts)
      : regatta_(regatta), dic_(dic), index_(index), counts_(counts) {}

  void Row(int row, const std::string& className) {
    const TAdvStringGrid* grid = regatta_.ClassGrid();
    row_ = row;
    className_ = Trim(className);
    country_ = Trim(GetGridCell(grid, COL_COUNTRY, row));
    sail_ = regatta_.Circle() ? std::string() : Trim(GetGridCell(grid, COL_SAIL, row));
    carried_.clear();
    lines_.clear();
    const int count = std::max(25, static_cast<int>(Lines(COL_FIO).size()));
    for (int i = 1; i <= count; ++i) Member(i);
  }

 private:
  const std::vector<std::string>& Lines(int col) {
    auto at = lines_.find(col);
    if (at == lines_.end()) at = lines_.emplace(col, CellLines(GetGridCell(regatta_.ClassGrid(), col, row_))).first;
    return at->second;
  }
  std::string Line(int col, int i) { return Trim(LineOf(Lines(col), i)); }

  // Line i with the following lines of the cell that stand beside no crew
  // member, up to the first blank one.
  std::string WithContinuation(int col, int i) {
    const std::vector<std::string>& lines = Lines(col);
    std::string value = Trim(LineOf(lines, i));
    for (int next = i + 1; next <= static_cast<int>(lines.size()); ++next) {
      const std::string line = Trim(LineOf(lines, next));
      if (line.empty()) break;
      if (Line(COL_FIO, next).empty()) value += ", " + line;
    }
    return value;
  }

  // A value that a blank line of a later crew member takes over.
  const std::string& Carried(SailorColumn column, const std::string& value) {
    if (!value.empty()) carried_[column] = value;
    return carried_[column];
  }

  void Member(int i) {
    const std::string name = CapitalizeWords(Trim(Cp1251LowerCase(LineOf(Lines(COL_FIO), i))));
    if (name.empty()) return;
    const std::string year = Line(COL_BD, i);
    TAdvStringGrid& g = dic_.SailorsGrid;
    int target = index_.Find(name, year);
    if (target < 0) {
      target = index_.LastBlank();
      if (target < 0) {
        g.SetRowCount(g.RowCount() + 1);
        target = g.LastDataRow();
      } else {
        index_.Remove(target);
      }
      // The fixed cells, the number and the lock, keep their content.
      for (int c = g.FixedCols(); c < g.ColCount(); ++c) g.SetCells(c, target, "");
      index_.Add(target);
      ++counts_.added;
    } else {
      ++counts_.updated;
    }
    if (!dic_.IsRowUpdatable(target)) {
      ++counts_.locked;
      return;
    }
    index_.Remove(target);
    const bool cruising = regatta_.IsOffshore();
    Write(target, scName, name, true);
    Write(target, scYear, year);
    Write(target, scSex, Carried(scSex, Line(COL_SEX, i)));
    Write(target, scRank, Carried(scRank, Line(COL_RZR, i)));
    Write(target, scId, Carried(scId, Line(COL_ID, i)));
    Write(target, scTown, Carried(scTown, WithContinuation(COL_TOWN, i)));
    Write(target, scTeam, Carried(scTeam, WithContinuation(COL_TEAM, i)));
    // A country that repeats the name is a name (country as name): emptied.
    const bool countryIsName = Cp1251UpperCase(country_) == Cp1251UpperCase(name);
    Write(target, scCountry, countryIsName ? std::string() : country_, countryIsName);
    Write(target, scSail, sail_, false, regatta_.Circle());
    if (cruising) {
      Write(target, scQualification, Carried(scQualification, Line(COL_KVAL, i)));
    } else {
      Write(target, scCoach, Carried(scCoach, WithContinuation(COL_COACH, i)));
      Write(target, scClass, className_);
    }
    Write(target, scPosition, Carried(scPosition, Line(COL_ROLE, i)));
    index_.Add(target);
    dic_.SailorsChanged = true;
    counts_.firstSailor = false;
  }

  // Writes a non-blank value (a blank one too with `evenBlank`) unless the
  // column's update flag is off or `skip`; the first written sailor lists
  // the columns left out.
  void Write(int row, SailorColumn column, const std::string& value, bool evenBlank = false, bool skip = false) {
    std::string caption;
    const int col = dic_.Column(column);
    if (!dic_.ColumnCaption(col, caption) || skip) {
      if (counts_.firstSailor) counts_.ignored += "\n" + caption;
      return;
    }
    if (!value.empty() || evenBlank) dic_.SailorsGrid.SetCells(col, row, value);
  }

  const TDictionaryRegatta& regatta_;
  TSailorDictionary& dic_;
  SailorIndex& index_;
  MergeCounts& counts_;
  int row_ = 0;
  std::string className_, country_, sail_;
  std::map<SailorColumn, std::string> carried_;
  std::map<int, std::vector<std::string>> lines_;  // the row's cells, by column
};

// The classes to take, as ";name;" joined; false when the user cancels.
bool ChooseClasses(const TDictionaryRegatta& regatta, std::string& selection) {
  std::unique_ptr<TColumnsForm> form = MakeChooser("Выберите загружаемые классы");
  for (const std::string& name : regatta.ClassNames()) form->Columns->AddItem(name, true);
  if (form->ShowModal() != mrOk) return false;
  for (const TCheckListItem& item : form->Columns->Items())
    if (item.Checked) selection += ";" + item.Text + ";";
  return true;
}

// The columns to write, stored into the update flags however the chooser
// ends; false when the user cancels.
bool ChooseColumns(const TDictionaryRegatta& regatta, TSailorDictionary& dic) {
  std::unique_ptr<TColumnsForm> form = MakeChooser(
      "При загрузке данных <b>текущей регаты</b><br><br>"
      "в справочнике будут заменены данные всех яхтсменов, <br>"
      "которые уже есть в справочнике.<br><br>"
      "Поиск производится по ФИО + ДатаРождения"
      "Все новые яхтсмены будут добавлены в справочник");
  for (const SailorColumnEntry& entry : dic.SailorsColumns) form->Columns->AddItem(entry.Header, entry.Update);
  if (regatta.CountryAsName()) form->Columns->SetChecked(scCountry, false);
  const int result = form->ShowModal();
  for (int e = 0; e < SAILOR_COLUMN_COUNT; ++e)
    dic.SailorsColumns[static_cast<size_t>(e)].Update = form->Columns->Item(e).Checked;
  return result == mrOk;
}

}  // namespace

void TDicSailorsForm::RegLoadButtonClick() {
  if (!Regatta) return;
  const TDictionaryRegatta regatta(*Regatta);
  if (regatta.IsKubok()) {
    MessageForm().SayMessage("Кубковая регата не может буть загружена в справочник", "Загрузка справочника", 0);
    return;
  }
  std::string selection;
  if (!ChooseClasses(regatta, selection) || !ChooseColumns(regatta, *Dic)) return;

  MergeCounts counts;
  SetBusyCursor(true);
  SailorIndex index(*Dic);
  const std::string selected = Cp1251UpperCase(selection);
  // A fresh merge for each class.
  std::optional<CrewMerge> merge;
  std::string mergedClass;
  ForEachRegattaRow(
      regatta, [&selected](const std::string& name) { return selected.find(Cp1251UpperCase(";" + name + ";")) != std::string::npos; },
      [&](const std::string& name, int row) {
        if (!merge || mergedClass != name) {
          merge.emplace(regatta, *Dic, index, counts);
          mergedClass = name;
        }
        merge->Row(row, name);
      },
      false);
  SailorsGrid->SortByColumn(Dic->NameCol(), SailorsGrid->SortSettings.Ascending);
  Dic->RenumberRows();
  SetBusyCursor(false);

  std::string text = "Обновлено записей - <B>" + std::to_string(counts.updated) +
                     "</B><BR><BR>Добавлено записей - <B>" + std::to_string(counts.added) +
                     "</B><BR><BR>Найдено для обновления,<BR> но заблокированных от изменения записей - <B>" +
                     std::to_string(counts.locked) + "<BR><BR><BR>";
  if (!counts.ignored.empty()) text += "<B>Игнорированные данные\n </B>" + counts.ignored;
  MessageForm().SayMessage(text, "", 0);
}
