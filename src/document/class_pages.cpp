// Class pages: one tab page per class (scoring group) holding its fleet grid
// and class grid; adding, finding, binding as the current class, deleting,
// and the page menu.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/cell_marks.h"
#include "core/rating_terms.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/cp1251.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/cell_text.h"
#include "document/class_list_rows.h"
#include "document/class_row_cells.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/subsystem_hooks.h"
#include "core/presenter.h"
#include "platform/message_form.h"

namespace {

const std::string kClassPage = "classpage_";
const std::string kClassGrid = "classgrid_";
const std::string kFleetGrid = "classfleetgrid_";

TAdvStringGrid* ChildGrid(const TComponent* page, const std::string& prefix, bool reportMismatch) {
  if (!page) return nullptr;
  TAdvStringGrid* found = nullptr;
  for (const auto& child : page->Children()) {
    if (child->Name.find(prefix) == std::string::npos) continue;
    if (child->ClassName() != "TAdvStringGrid") {
      if (reportMismatch) {
        CurrentPresenter().ShowPlainMessage("SetClassParams::Критическая ошибка" + WRAPDELIMITER + "Объект с именем <" +
                                            child->Name + "> на странице <" + page->Name + ">" + WRAPDELIMITER +
                                            " д.б. класса <TAdvStringGrid>");
      }
      continue;
    }
    found = static_cast<TAdvStringGrid*>(child.get());
  }
  return found;
}

// The data rows of the class grid whose fleet cell is each fleet's name,
// one count a fleet, as texts.
std::vector<std::string> FleetEntryCounts(const TAdvStringGrid& grid, const std::vector<std::string>& fleets) {
  if (fleets.empty()) return {};
  std::vector<int> counts(fleets.size(), 0);
  for (int dr = grid.FirstDataRow(), last = grid.LastDataRow(); dr <= last; ++dr) {
    const std::string_view fleet = GridCellView(&grid, COL_FLEET, dr);
    for (size_t i = 0; i < fleets.size(); ++i)
      if (fleet == fleets[i]) ++counts[i];
  }
  std::vector<std::string> texts;
  for (int count : counts) texts.push_back(std::to_string(count));
  return texts;
}

// An ordinary race id as the program writes it: the prefix and a number. A
// caption a scorer gives another column is unlikely to read so.
bool IsNumberedOrdinaryId(std::string_view id) {
  return id.size() > RACEPLACEHEADER.size() && id.starts_with(RACEPLACEHEADER) &&
         id.find_first_not_of("0123456789", RACEPLACEHEADER.size()) == std::string_view::npos;
}

// Whether an ordinary race id (one that starts with the ordinary prefix)
// carries that number.
bool OrdinaryIdHasNumber(std::string_view id, int number) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return id.substr(RACEPLACEHEADER.size()) == std::string_view(digits, static_cast<size_t>(end - digits));
}

}  // namespace

TAdvStringGrid* TMainForm::PageClassGrid(const TComponent* page) { return ChildGrid(page, kClassGrid, false); }
TAdvStringGrid* TMainForm::PageFleetGrid(const TComponent* page) { return ChildGrid(page, kFleetGrid, false); }

void TMainForm::BindClassGridEvents(TAdvStringGrid* grid) {
  grid->OnGetAlignment = [this](TAdvStringGrid* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign) {
    ClassGridGetCellAlign(sender, row, col, hAlign, vAlign);
  };
  if (Subsystems().BindClassGrid) Subsystems().BindClassGrid(*this, grid);
}

TTabSheet* TMainForm::AddClassPage(const std::string& name, const std::string& params,
                                   const std::string& extraScorings, const std::string& extraFirstPlaces,
                                   const std::string& calcPoints, const std::string& fleets,
                                   const std::string& firstPlace, int colCount, bool loading,
                                   const std::string& sailboard, const std::string& separateStarts,
                                   const std::string& discards) {
  // The class-list row: the first one without a name, or a new last row.
  TClassListRows& listRows = State<TClassListRows>();
  int row = listRows.FirstBlankRow();
  if (row < 0) {
    RegClasses->SetRowCount(RegClasses->RowCount() + 1);
    row = RegClasses->RowCount() - 1;
    RegClasses->SetRow(row);
  }
  setgridcell(RegClasses, COL_CLASS, row, name, false);
  CurClassName = name;

  if (IsOffshore()) {
    CurCalcType = ExtractField(params, PARDELIMITER, 1);
    CurGroupType = ExtractField(params, PARDELIMITER, 2);
    if (IsBlank(CurGroupType)) CurGroupType = NORMAL_GROUP;
    CurCalcPoints = calcPoints;
    CurStartGroup = ExtractField(params, PARDELIMITER, 3);
    setgridcell(RegClasses, COL_CALCTYPE, row, CurCalcType, false);
    setgridcell(RegClasses, COL_TYPE, row, CurGroupType, false);
    setgridcell(RegClasses, COL_CALCPOINTS, row, CurCalcPoints, false);
    setgridcell(RegClasses, COL_STARTGROUP, row, CurStartGroup, false);
  }
  if (IsSport()) {
    setgridcell(RegClasses, COL_SHORT, row, params, false);
    setgridcell(RegClasses, COL_DOP, row, StoredLinesToCell(extraScorings), false);
    setgridcell(RegClasses, COL_DOPBEG, row, StoredLinesToCell(extraFirstPlaces), false);
    setgridcell(RegClasses, COL_DIVISION, row, StoredLinesToCell(fleets), false);
    setgridcell(RegClasses, COL_BEGPLACE, row, StoredLinesToCell(firstPlace), false);
    setgridcell(RegClasses, COL_DOSKA, row, sailboard, false);
    setgridcell(RegClasses, COL_SEPARATED, row, separateStarts, false);
    setgridcell(RegClasses, COL_CLASSVIBROS, row, discards, false);
  }
  if (IsKubok()) {
    std::string keys = params;
    if (IsBlank(keys)) {
      for (TRadioButton* rule : {KubokSportUniqSail, KubokSportUniqFio, KubokSportUniqFioBd})
        if (rule->Checked()) keys = rule->Name + "_";
      for (TRadioButton* rule : {KubokOffshoreUniqSail, KubokOffshoreUniqSailYacht, KubokOffshoreUniqYacht,
                                 KubokOffshoreUniqYachtSkiper, KubokOffshoreUniqSkiper})
        if (rule->Checked()) keys += WRAPDELIMITER + rule->Name + "_";
    }
    setgridcell(RegClasses, COL_SHORT, row, StoredLinesToCell(Trim(keys)), false);
    setgridcell(RegClasses, COL_DOP, row, StoredLinesToCell(extraScorings), false);
  }
  CurShortName = getgridcell(RegClasses, COL_SHORT, row);
  // The rows before this one had no blank name, and this one has its name.
  if (!IsBlank(name)) listRows.FilledThrough(row);
  // A file's load lists the classes once after its last class
  // (ClassPagesLoaded): done here for each, a file of many classes would
  // load in time growing with the square of their number.
  if (!loading) RegClasses->AutoSizeRows(false, 0);

  auto* page = RegattaPageControl->Add<TTabSheet>("", name);
  page->Font.Charset = Window->Font.Charset;
  ++ClassPageCounter;
  const std::string number = std::to_string(ClassPageCounter);
  page->Name = kClassPage + number;
  CurClassPage = page;
  if (!loading) {
    createselectmenu();
    createclassesinfo();
  }

  CurFleetGrid = page->Add<TAdvStringGrid>(kFleetGrid + number);
  // Only a store of the fleet race table (its dialog shows it): the class
  // grid fills the page.
  CurFleetGrid->Visible = false;

  // Made at its width at once: widening it afterwards moves every row's cells.
  auto* grid = page->Add<TAdvStringGrid>(kClassGrid + number, colCount > 0 ? colCount : (IsOffshore() ? 18 : 16),
                                         FIXED_HEADER_ROWS + 1);
  CurClassGrid = grid;
  grid->SetFixedRows(FIXED_HEADER_ROWS);
  grid->SetFixedCols(4);
  grid->SortSettings.Show = true;
  grid->SortSettings.AutoFormat = true;
  grid->SortSettings.FixedCols = true;
  grid->SortSettings.Full = false;
  grid->SortSettings.Column = -1;
  grid->Color = clWindow;
  BindClassGridEvents(grid);

  if (colCount <= 0) {
    grid->AutoNumberCol(COL_NN);
    grid->SortSettings.Column = -1;
    SetMyHeaders(grid, true, params);
    if (IsSport()) {
      std::vector<std::string> scorings;
      SplitToList(extraScorings, scorings, 0, "", false, true);
      int k = 0;
      for (const std::string& scoring : scorings) {
        ++k;
        MergeFooterRows(false);
        grid->InsertCols(COL_PLACE + k, 1);
        MergeFooterRows(true);
        setgridcell(grid, COL_PLACE + k, ROW_HEADERS, scoring, false);
      }
    }
  }
  ReportMenu->Enabled = true;
  ResultsMenu->Enabled = true;
  return page;
}

void TMainForm::ClassPagesLoaded() {
  RegClasses->AutoSizeRows(false, 0);
  createselectmenu();
  createclassesinfo();
}

bool TMainForm::SetClassParams(TTabSheet* page) {
  if (!page) return false;
  if (RegattaPageControl->PageIndexOf(page) < 2) return false;

  RaceCount = MainRaceCount = KvalRaceCount = MaxKvalResults = 0;
  CurClassPage = page;
  CurClassName = page->Caption;
  CurShortName = page->Caption;

  TAdvStringGrid* fleetGrid = ChildGrid(page, kFleetGrid, true);
  if (fleetGrid) CurFleetGrid = fleetGrid;
  TAdvStringGrid* grid = ChildGrid(page, kClassGrid, true);
  if (!grid) return false;

  CurClassGrid = grid;
  if (grid->Row() < grid->FixedRows()) grid->SetRow(grid->FixedRows());
  if (grid->Col() < grid->FixedCols()) grid->SetCol(grid->FixedCols());

  CurDopNames.clear();
  CurFleets.clear();
  CurFleetColors.clear();
  CurFleetCounts.clear();
  CurDopBegPlaces.clear();
  CurCalcType.clear();
  CurCalcPoints.clear();
  CurGroupType.clear();
  CurStartGroup.clear();
  CurVibros.clear();
  CurBegPlace = 1;
  CurCircle = CurDoska = CurSeparated = false;
  CurFleetSailors = 0;
  const int baseRaceCol = IsOffshore() ? COL_SUMCTET + 1 : COL_PLACE + 1;
  FirstRaceCol = baseRaceCol;

  // The last class-list row that names the class gives its parameters.
  if (const int r = State<TClassListRows>().RowOf(CurClassName); r >= 0) {
    CurShortName = getgridcell(RegClasses, COL_SHORT, r);
    if (IsOffshore()) {
      CurCalcType = getgridcell(RegClasses, COL_CALCTYPE, r);
      CurGroupType = getgridcell(RegClasses, COL_TYPE, r);
      CurCalcPoints = getgridcell(RegClasses, COL_CALCPOINTS, r);
    } else if (!IsKubok()) {
      // Most classes have no extra scorings.
      if (const std::string_view extra = GridCellView(RegClasses, COL_DOP, r); !IsBlank(extra))
        SplitToList(extra, CurDopNames, 0, "", false, true);
      FirstRaceCol = baseRaceCol + static_cast<int>(CurDopNames.size());
      CurDopBegPlaces.clear();
      for (const std::string& line : CellLines(getgridcell(RegClasses, COL_DOPBEG, r)))
        CurDopBegPlaces.push_back(Trim(ExtractField(line, TEXTDELIMITER, 1)));
      CurBegPlace = StrToIntLenient(getgridcell(RegClasses, COL_BEGPLACE, r));

      // The colours stay in step with the fleets they belong to.
      const TFleetsCell division = ReadFleetsCell(getgridcell(RegClasses, COL_DIVISION, r));
      CurFleets.clear();
      CurFleetColors.clear();
      for (const TFleetLine& fleet : division.Fleets) {
        CurFleets.push_back(fleet.Name);
        CurFleetColors.push_back(fleet.Colour);
      }
      CurCircle = division.Rotation;
      CurFleetSailors = division.Sailors;
      CurDoska = Cp1251UpperCase(getgridcell(RegClasses, COL_DOSKA, r)) == "ДА";
      CurSeparated = Cp1251UpperCase(getgridcell(RegClasses, COL_SEPARATED, r)) == "ДА";
      CurVibros = getgridcell(RegClasses, COL_CLASSVIBROS, r);
    }
  }
  // Counted for the fleets of the last class-list row that names the class.
  CurFleetCounts = FleetEntryCounts(*grid, CurFleets);

  // Race column groups; ordinary ids are renumbered from the left. An id
  // is written only where the cell holds another text: writing the text a
  // cell holds changes nothing, and most ids are in place already.
  const auto writeId = [this, grid](int col, const std::string& text) {
    if (!grid->IsCell(col, ROW_RACESID) || grid->CellView(col, ROW_RACESID) != text)
      setgridcell(grid, col, ROW_RACESID, text, false);
  };
  const bool offshore = IsOffshore();
  const std::string etCtId =
      offshore ? CreateEtCt(RACEETHEADER, IsCalcTypeRpo(CurCalcType) ? "НГ" : RACECTHEADER, "/") : std::string();
  LastRaceCol = NewRaceCol = FirstRaceCol;
  // Every reader of the groups steps from FirstRaceCol by ColsPerRace, and
  // so does this walk: a group found anywhere else would be missed by the
  // recalculation, which then inserted it again at each run. A damaged or
  // hand-edited header row is mended in place: an ordinary id one column off
  // names the group it touches, and a group that lost its id keeps its race
  // name in the row below. The ids are read before any is written.
  std::vector<char> ordinaryIds(static_cast<size_t>(std::max(grid->ColCount(), 0)) + 1, 0);
  for (int c = std::max(FirstRaceCol - 1, 0); c < grid->ColCount(); ++c)
    ordinaryIds[static_cast<size_t>(c)] = IsNumberedOrdinaryId(GridCellView(grid, c, ROW_RACESID));
  // An id one column off is taken by one group only: the first that touches it.
  const auto takeOrdinaryAt = [&ordinaryIds](int col) {
    if (col < 0 || ordinaryIds[static_cast<size_t>(col)] == 0) return false;
    ordinaryIds[static_cast<size_t>(col)] = 0;
    return true;
  };
  for (int c = FirstRaceCol; c < grid->ColCount(); c += ColsPerRace) {
    // Read in place before any id is written. The ordinary and qualifying
    // prefixes differ in their first letter: an id is one or the other.
    const std::string_view id = GridCellView(grid, c, ROW_RACESID);
    const bool qualifying = !id.starts_with(RACEPLACEHEADER) && IsQualifyingRaceId(id);
    const bool ordinary = !qualifying && (id.starts_with(RACEPLACEHEADER) || takeOrdinaryAt(c - 1) ||
                                          takeOrdinaryAt(c + 1) ||
                                          (IsBlank(id) && !IsBlank(GridCellView(grid, c, ROW_RACENAME))));
    if (!ordinary && !qualifying) continue;
    ++RaceCount;
    if (ordinary) {
      if (!id.starts_with(RACEPLACEHEADER) || !OrdinaryIdHasNumber(id, RaceCount))
        setgridcell(grid, c, ROW_RACESID, RACEPLACEHEADER + std::to_string(RaceCount), false);
      writeId(c + 1, RACEPOINTSHEADER);
      if (offshore) writeId(c + 2, etCtId);
    }
    if (qualifying)
      ++KvalRaceCount;
    else
      ++MainRaceCount;
    LastRaceCol = c;
    NewRaceCol = c + ColsPerRace;
  }

  // The qualifying groups are found once, not once a row.
  std::vector<int> qualifyingGroups;
  if (RaceCount > 0)
    for (int g = FirstRaceCol; g <= LastRaceCol; g += ColsPerRace)
      if (IsQualifyingRaceId(grid->CellView(g, ROW_RACESID))) qualifyingGroups.push_back(g);
  EntryCount = 0;
  // Only read from here on: the cells are read in place.
  for (int dr = grid->FirstDataRow(), last = grid->LastDataRow(); dr <= last; ++dr) {
    if (RowHasEntry(*grid, dr, offshore)) ++EntryCount;
    int kvalResults = 0;
    for (int g : qualifyingGroups)
      if (!IsBlank(GridCellView(grid, g + 1, dr))) ++kvalResults;
    MaxKvalResults = std::max(MaxKvalResults, kvalResults);
  }

  if (!CurFleets.empty() && CurFleetSailors == 0)
    CurFleetSailors = static_cast<int>(std::floor(2.0 * EntryCount / CurFleets.size() + 0.5));
  return true;
}

bool TMainForm::SelectClassPage(const std::string& name, bool activate, const std::string& extraText) {
  if (IsBlank(name)) return false;
  for (int i = 0; i < RegattaPageControl->PageCount(); ++i) {
    TTabSheet* page = RegattaPageControl->Page(i);
    if (page->Caption != name) continue;
    if (i < 2) {
      SelectPage(i, nullptr, activate);
    } else if (SetClassParams(page) && activate) {
      RegattaPageControl->SetActivePage(page);
      RegattaPageControlChange();
    }
    return true;
  }
  MessageForm().SayMessage("Страница класса <b>" + EscapeHtml(name) + "</b> не найдена\n" + extraText, "e", 0);
  return false;
}

TTabSheet* TMainForm::SelectPage(int index, TTabSheet* page, bool activate) {
  const int count = RegattaPageControl->PageCount();
  if (!page) {
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    page = RegattaPageControl->Page(index);
  }
  if (activate && page) {
    SetClassParams(page);
    RegattaPageControl->SetActivePage(page);
    RegattaPageControlChange();
  }
  return page;
}

void TMainForm::selectclassmenu(TMenuItem& item) {
  SelectPage(item.Tag, nullptr, true);
  RegattaPageControl->Visible = true;
}

void TMainForm::DeleteClassPage(const std::string& name) {
  auto forget = [this](const TTabSheet* page) {
    // Nothing may keep pointing at the grids of a page that is gone.
    if (CurClassPage == page) {
      CurClassPage = nullptr;
      CurClassGrid = nullptr;
      CurFleetGrid = nullptr;
      CurClassName.clear();
    }
    RegattaPageControl->RemoveChild(page);
  };
  if (name.empty()) {
    RegattaPageControl->SetActivePageIndex(0);
    while (RegattaPageControl->PageCount() > 2) forget(RegattaPageControl->Page(RegattaPageControl->PageCount() - 1));
  } else {
    for (int i = 2; i < RegattaPageControl->PageCount();) {
      TTabSheet* page = RegattaPageControl->Page(i);
      if (page->Caption != name) {
        ++i;
        continue;
      }
      forget(page);
      SelectPage(0, nullptr, true);
      IsChanged->SetChecked(true);
    }
  }
  createselectmenu();
  createclassesinfo();
}

void TMainForm::createselectmenu() {
  // The items are gathered once: looking each up by its index walks the
  // menu's children, and this runs for every class a file adds.
  std::vector<TMenuItem*> items;
  for (const auto& child : SelectMenu->Children())
    if (auto* item = dynamic_cast<TMenuItem*>(child.get())) items.push_back(item);
  for (TMenuItem* item : items) {
    item->Enabled = false;
    item->Visible = false;
  }
  for (int i = 0; i < RegattaPageControl->PageCount(); ++i) {
    TMenuItem* item = i < static_cast<int>(items.size()) ? items[i] : nullptr;
    if (!item) {
      item = SelectMenu->Add<TMenuItem>("classselect_" + std::to_string(i));
      item->OnClick = [this](TMenuItem& sender) { selectclassmenu(sender); };
    }
    item->Tag = i;
    item->RadioItem = true;
    item->Caption = RegattaPageControl->Page(i)->Caption;
    item->Checked = false;
    item->Enabled = true;
    item->Visible = true;
  }
}

void TMainForm::RegattaPageControlChange() {
  const int active = RegattaPageControl->ActivePageIndex();
  int index = 0;
  for (const auto& child : SelectMenu->Children())
    if (auto* item = dynamic_cast<TMenuItem*>(child.get())) item->Checked = index++ == active;
  const bool classPage = active > 1;
  if (!classPage) {
    CurClassName.clear();
  } else {
    SetClassParams(RegattaPageControl->ActivePage());
    if (CurClassGrid && RegattaPageControl->Visible && CurClassPage->Visible && CurClassGrid->Visible)
      SetColumns(true);
  }
  UpdateMainCaption();

  std::string suffix;
  if (classPage)
    suffix = IsOffshore() ? " яхту..." : " участника...";
  else if (active == 1)
    suffix = " гонку...";
  else
    suffix = IsOffshore() ? " зачетную группу..." : " класс...";
  DeleteButton->Hint = "Удалить" + suffix;
  EditButton->Hint = "Изменить" + suffix;
  AddButton->Hint = "Добавить" + suffix;

  if (classPage) {
    SelectColumnsButton->Enabled = true;
    SelectColumnsButton->Down = !ColumnsOffList->Lines().empty();
    ShortLinesButton->Enabled = true;
    ShortLinesButton->Down = ShortLines->Checked();
  } else if (active == 1) {
    bool anyHidden = false;
    for (const TRacesGridColumn& column : RacesGridColumns) anyHidden = anyHidden || column.Hidden;
    SelectColumnsButton->Enabled = true;
    SelectColumnsButton->Down = anyHidden;
    ShortLinesButton->Down = false;
    ShortLinesButton->Enabled = false;
  } else {
    SelectColumnsButton->Down = false;
    SelectColumnsButton->Enabled = false;
    ShortLinesButton->Down = false;
    ShortLinesButton->Enabled = false;
  }
  AddButton->Enabled = !(classPage && IsKubok());
  EditButton->Enabled = AddButton->Enabled;

  for (TComponent* action : std::initializer_list<TComponent*>{ThisResultsCalcPlaces, ThisResultsRecalc,
                                                               ThisResultsCalcProt, ThisResultsRecalcButton,
                                                               ThisResultsCalcProtButton})
    action->Enabled = classPage;
  const bool circle = classPage && !IsOffshore() && CurCircle && CurFleets.empty();
  CircleCalc->Enabled = CircleTableItem->Enabled = circle;
  const bool fleets = classPage && !IsOffshore() && !CurFleets.empty();
  for (TComponent* action : std::initializer_list<TComponent*>{CircleFleetCalc, CircleFleetTableItem,
                                                               ClassFleetRandomItem, ClassFleetCircleItem,
                                                               FleetsSelectMenu, FleetsGridSave, FleetsGridShow})
    action->Enabled = fleets;
  CreateChartItem->Enabled = classPage && IsOffshore() && IsCalcTypeOrcByPlot(CurCalcType);
  // The menu also holds the rotation table of a class without fleets.
  FleetsMenu->Enabled = classPage && (!CurFleets.empty() || circle);
}
