// The yacht dialog's rating data: the three certificate grids with their
// layout and merged cells, numbers normalised as they are entered, and the
// look-up of a certificate number in the regatta's ORC data.
#include <algorithm>
#include <utility>

#include "core/colours.h"
#include "core/constants.h"
#include "core/text.h"
#include "core/time_text.h"
#include "participants/participants_regatta.h"
#include "participants/yacht_form.h"
#include "platform/form_build.h"
#include "platform/message_form.h"
#include "settings/setup_form.h"
#include "core/rating_terms.h"
#include "core/certificate_columns.h"

namespace {

// The labels of the ORC grid that are captions, never values.
bool IsOrcLabel(const std::string& text) {
  // The comparison is exact, case included. It decides both how a cell is drawn and whether it can
  // be edited, so a caption missing here would behave like a value.
  static const char* const labels[] = {"PLT", "PLD", "Low", "Medium", "High", "Круговая", "Петля"};
  return std::any_of(std::begin(labels), std::end(labels), [&](const char* l) { return text == l; });
}

// The value columns of a Triple Number row, offshore then inshore.
constexpr int kTripleCols[] = {COL_ORC_OFFSHORE_LOW,   COL_ORC_OFFSHORE_MEDIUM, COL_ORC_OFFSHORE_HIGH,
                               COL_ORC_INSHORE_LOW,    COL_ORC_INSHORE_MEDIUM,  COL_ORC_INSHORE_HIGH};

// Where each column of the ORC data goes in the ORC grid.
struct OrcDataColumn {
  const char* header;
  int row, col;
};
// Headers are compared whole, so "TMF" (inshore) does not also catch "TMF-OF" (offshore). Each
// entry names the grid cell that receives the value.
constexpr OrcDataColumn kOrcDataColumns[] = {
    {"OSN", ROW_ORC_TOD, COL_ORC_OFFSHORE_TOD},         {"TMF-OF", ROW_ORC_TOT, COL_ORC_OFFSHORE_TOT},
    {"OTDLOW", ROW_ORC_TN_TOD, COL_ORC_OFFSHORE_LOW},   {"OTDMED", ROW_ORC_TN_TOD, COL_ORC_OFFSHORE_MEDIUM},
    {"OTDHIG", ROW_ORC_TN_TOD, COL_ORC_OFFSHORE_HIGH},  {"OTNLOW", ROW_ORC_TN_TOT, COL_ORC_OFFSHORE_LOW},
    {"OTNMED", ROW_ORC_TN_TOT, COL_ORC_OFFSHORE_MEDIUM}, {"OTNHIG", ROW_ORC_TN_TOT, COL_ORC_OFFSHORE_HIGH},
    {"ILCGA", ROW_ORC_TOD, COL_ORC_INSHORE_TOD},        {"TMF", ROW_ORC_TOT, COL_ORC_INSHORE_TOT},
    {"ITDLOW", ROW_ORC_TN_TOD, COL_ORC_INSHORE_LOW},    {"ITDMED", ROW_ORC_TN_TOD, COL_ORC_INSHORE_MEDIUM},
    {"ITDHIG", ROW_ORC_TN_TOD, COL_ORC_INSHORE_HIGH},   {"ITNLOW", ROW_ORC_TN_TOT, COL_ORC_INSHORE_LOW},
    {"ITNMED", ROW_ORC_TN_TOT, COL_ORC_INSHORE_MEDIUM}, {"ITNHIG", ROW_ORC_TN_TOT, COL_ORC_INSHORE_HIGH},
    {"GPH", ROW_ORC_GPH, COL_ORC_GPH},
};

// The certificate-number column of the ORC data.
constexpr const char* kReferenceColumn = "ReferenceNo";

std::string Normalised(const std::string& text, int decimals) {
  // A blank stays blank: formatting it would turn a value not yet entered into a number.
  if (IsBlank(text)) return text;
  return FloatToStrDigits(decimals, StrToFloatLenient(text));
}

// The decimals an ORC grid cell keeps; -1 for a cell left as entered.
int OrcDecimals(const TAdvStringGrid& grid, int col, int row) {
  switch (row) {
    case ROW_ORC_TOD:
    case ROW_ORC_TN_TOD:
    case ROW_ORC_GPH:
      return 1;
    case ROW_ORC_TOT:
    case ROW_ORC_TN_TOT:
      return 4;
    case ROW_ORC_PL: {
      // The column may be any of a merged block's, so it is traced to the block's first one. PLT
      // keeps 3 decimals, PLD 1.
      const int base = grid.BaseCell(col, row).X;
      return base == COL_ORC_OFFSHORE_PLT || base == COL_ORC_INSHORE_PLT ? 3 : 1;
    }
    default:
      return -1;
  }
}

TAdvStringGrid* RatingGrid(TComponent* page, const std::string& name, int cols, int rows) {
  TAdvStringGrid* grid = page->Add<TAdvStringGrid>(name, cols, rows);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->Color = clBtnFace;
  grid->EditInPlace = true;
  // Column 0 holds the row captions and gets no editor.
  for (int c = 1; c < cols; ++c) grid->SetColumnEditor(c, edNormal);
  return grid;
}

}  // namespace

std::vector<std::pair<int, int>> Rs2000Cells() {
  std::vector<std::pair<int, int>> cells;
  // Runs from the first to the last course row and relies on the row constants being consecutive.
  // The pairs are (column, row), the order in which Cells and SetCells take them.
  for (int row = ROW_RS2000_ROUND; row <= ROW_RS2000_OLYMPIC; ++row)
    for (int col : {COL_RS2000_A, COL_RS2000_B}) cells.emplace_back(col, row);
  return cells;
}

std::vector<std::pair<int, int>> RpoCells() {
  std::vector<std::pair<int, int>> cells;
  for (int row = ROW_RPO_14; row <= ROW_RPO_28; ++row)
    for (int col : {COL_RPO_VLAV, COL_RPO_VPOL}) cells.emplace_back(col, row);
  return cells;
}

std::vector<std::pair<int, int>> OrcCells(bool byPlot) {
  // Merged blocks are listed by their first cell only. That makes 2 x 2 single-number cells and 2
  // x 6 Triple Number cells, 16 in all, or 17 with GPH. The hidden performance line is not among
  // them.
  std::vector<std::pair<int, int>> cells;
  for (int row : {ROW_ORC_TOD, ROW_ORC_TOT})
    for (int col : {COL_ORC_OFFSHORE_TOD, COL_ORC_INSHORE_TOD}) cells.emplace_back(col, row);
  for (int row : {ROW_ORC_TN_TOD, ROW_ORC_TN_TOT})
    for (int col : kTripleCols) cells.emplace_back(col, row);
  if (byPlot) cells.emplace_back(COL_ORC_GPH, ROW_ORC_GPH);
  return cells;
}

// The negated comparison also catches NaN, which a plain "<= 0" would let through.
bool TAddYachtForm::IsBadCoefficient(const std::string& text) { return !(StrToFloatLenient(text) > 0); }

void TAddYachtForm::BuildRatingGrids(TComponent* parent) {
  OtherPageControl = parent->Add<TPageControl>("OtherPageControl");
  OtherPageControl->Place.Stretch = 1;
  Page_RS2000 = OtherPageControl->Add<TTabSheet>("Page_RS2000", "RS2000");
  Page_ORC = OtherPageControl->Add<TTabSheet>("Page_ORC", "ORC");
  Page_RPO = OtherPageControl->Add<TTabSheet>("Page_RPO", "РПО");

  // Six rows: the header and five courses, which the loop below captions from ROW_RS2000_ROUND on.
  RS2000Grid = RatingGrid(Page_RS2000, "RS2000Grid", 3, 6);
  SetHeaders(*RS2000Grid, 1, {"A", "B"});
  const std::pair<const char*, const char*> courses[] = {
      {"Round", "Круговая"}, {"Loop", "Петля"}, {"UpWind", "Лавировка"}, {"DownWind", "Линейная"},
      {"Olympic", "Олимпийская"}};
  for (int i = 0; i < 5; ++i)
    RS2000Grid->SetCells(0, ROW_RS2000_ROUND + i, std::string(courses[i].first) + " (" + courses[i].second + ")");
  RS2000Grid->SetColWidths(0, 170);
  RS2000Grid->SizeHint.VisibleRows = 5;
  RS2000Grid->SizeHint.PreferredChars = 60;

  RPOGrid = RatingGrid(Page_RPO, "RPOGrid", 3, 5);
  SetHeaders(*RPOGrid, 1, {"Лавировка (Vlav)", "Полный курс (Vpol)"});
  const char* bands[] = {"При ветре 5-14 узлов", "При ветре 14-20 узлов", "При ветре 20-24 узлов",
                         "При ветре 24-28 узлов"};
  for (int i = 0; i < 4; ++i) RPOGrid->SetCells(0, ROW_RPO_14 + i, bands[i]);
  RPOGrid->SetColWidths(0, 170);
  RPOGrid->SizeHint.VisibleRows = 4;
  RPOGrid->SizeHint.PreferredChars = 70;

  // One caption column and 24 value columns, 12 for each half.
  ORCGrid = RatingGrid(Page_ORC, "ORCGrid", 25, 10);
  LayOutOrcGrid();
}

void TAddYachtForm::LayOutOrcGrid() {
  TAdvStringGrid& g = *ORCGrid;
  g.SetColWidths(0, 155);
  // Twelve narrow columns a half let rows of different division share one grid: one block of 12
  // for TOD and TOT, two of 6 for the performance line, three of 4 for the Triple Number winds.
  for (int c = 1; c < g.ColCount(); ++c) g.SetColWidths(c, 32);
  // Offshore over columns 1-12, inshore over 13-24.
  const auto halves = [&](int row, const std::string& offshore, const std::string& inshore) {
    g.SetCells(COL_ORC_OFFSHORE_TOD, row, offshore);
    g.MergeCells(COL_ORC_OFFSHORE_TOD, row, 12, 1);
    g.SetCells(COL_ORC_INSHORE_TOD, row, inshore);
    g.MergeCells(COL_ORC_INSHORE_TOD, row, 12, 1);
  };
  halves(0, DIST_ORC_OFFSHORE_2LINE, DIST_ORC_INSHORE_2LINE);
  g.SetCells(0, ROW_ORC_TOD, ENG_DIST_ORC_TOD);
  // The empty texts are only placeholders; the call is made for the merging, so that each half
  // takes one value.
  halves(ROW_ORC_TOD, "", "");
  g.SetCells(0, ROW_ORC_TOT, ENG_DIST_ORC_TOT);
  halves(ROW_ORC_TOT, "", "");
  // The performance line is kept for the certificate texts but not shown.
  g.SetCells(0, ROW_ORC_PL - 1, ENG_DIST_ORC_PL);
  g.MergeCells(0, ROW_ORC_PL - 1, 1, 2);
  // Both performance rows are merged and get height 0, but only the upper one receives captions.
  // The lower one holds the values.
  for (int row : {ROW_ORC_PL - 1, ROW_ORC_PL}) {
    for (int base : {COL_ORC_OFFSHORE_PLT, COL_ORC_OFFSHORE_PLD, COL_ORC_INSHORE_PLT, COL_ORC_INSHORE_PLD}) {
      if (row != ROW_ORC_PL)
        g.SetCells(base, row, base == COL_ORC_OFFSHORE_PLT || base == COL_ORC_INSHORE_PLT ? ENG_DIST_ORC_PLT
                                                                                          : ENG_DIST_ORC_PLD);
      g.MergeCells(base, row, 6, 1);
    }
    g.SetRowHeights(row, 0);
  }
  g.SetCells(0, ROW_ORC_TN, ENG_DIST_ORC_TN);
  const std::string winds[] = {ENG_DIST_ORC_LOW, ENG_DIST_ORC_MEDIUM, ENG_DIST_ORC_HIGH};
  for (int i = 0; i < 6; ++i) {
    // The six columns run through the winds twice: i = 4 gives winds[1], Medium, in the inshore
    // half.
    g.SetCells(kTripleCols[i], ROW_ORC_TN, winds[i % 3]);
    for (int row : {ROW_ORC_TN, ROW_ORC_TN_TOD, ROW_ORC_TN_TOT}) g.MergeCells(kTripleCols[i], row, 4, 1);
  }
  g.SetCells(0, ROW_ORC_TN_TOD, ENG_DIST_ORC_TN_TOD);
  g.SetCells(0, ROW_ORC_TN_TOT, ENG_DIST_ORC_TN_TOT);
  g.SetCells(0, ROW_ORC_PLOT, "Коэффициенты ниже нужны только при использовании кривых");
  g.MergeCells(0, ROW_ORC_PLOT, 25, 1);
  g.SetCells(0, ROW_ORC_GPH, DIST_ORC_GPH);
  g.MergeCells(COL_ORC_GPH, ROW_ORC_GPH, 24, 1);
  g.SetCells(0, 0, "");
  // The corner cell's button starts the certificate look-up. It is the only button put into this
  // grid here, so its handler ignores the cell it is given.
  g.AddButton(0, 0, 150, 22, "Загрузить ORC");
  // Sizing comes after all texts are set, and the caption column is put back to 155 after it.
  g.AutoSizeColumns(false, std::max(10, Settings().ColsPadding->Value()));
  g.SetColWidths(0, 155);
  // The grid scrolls sideways: its 25 columns never widen the dialog.
  g.SizeHint.VisibleRows = 6;
  g.SizeHint.PreferredChars = 90;
}

void TAddYachtForm::BindRatingHandlers() {
  // Each handler captures its own edit by value, as the loop variable is gone when the event
  // comes.
  for (TEdit* edit : {TOTD_A, TOTD_B, TMF_A, TMF_R, TMF_R0, UPO_A, UPO_B})
    edit->OnExit = [this, edit](TComponent&) { KoefChange(edit); };
  TOD_B->OnExit = [this](TComponent&) { TOD_BExit(); };
  // The three grids share these handlers and differ only in the rule for decimals, which each
  // handler keeps as its own copy.
  const auto normalise = [this](TAdvStringGrid* grid, std::function<int(int, int)> decimals) {
    grid->OnCellValidate = [decimals](TAdvStringGrid*, int col, int row, std::string& value, bool&, std::string&) {
      // Validation here only rewrites the text and never rejects it. A negative count leaves the
      // value as typed.
      const int n = decimals(col, row);
      if (n >= 0) value = Normalised(value, n);
    };
    grid->OnEditingDone = [this, grid](TAdvStringGrid*, int, int) { NeedRecalcResults(grid); };
    // The drawing and edit-permission events pass row before column, whereas validation, BaseCell
    // and Cells take the column first.
    grid->OnGetCellColor = [this](TAdvStringGrid* sender, int row, int col, TGridDrawState, TBrush& brush,
                                  TFont& font) {
      // Each cell of a merged block is asked about separately. Going by the base cell gives the
      // whole block one colour, and the wrong cells are kept by base cell too.
      const TPoint base = sender->BaseCell(col, row);
      for (const auto& [g, cell] : badCells_)
        if (g == sender && cell.first == base.X && cell.second == base.Y) {
          brush.Color = clRed;
          font.Color = clWhite;
        }
      if (sender == ORCGrid && row > 0 && col > 0 && IsOrcLabel(sender->Cells(base.X, base.Y))) {
        brush.Color = clBtnFace;
        if (Page_ORC->Enabled) font.Style = fsBold;
      }
    };
    grid->OnGetAlignment = [this](TAdvStringGrid* sender, int row, int col, TAlignment& h, TVAlignment& v) {
      if (sender == ORCGrid) {
        h = col == 0 ? taRightJustify : taCenter;
        v = vtaCenter;
      } else {
        h = row == 0 ? taCenter : (col == 0 ? taLeftJustify : taRightJustify);
      }
    };
  };
  normalise(RS2000Grid, [](int, int) { return 4; });
  // The number of digits is asked for at each validation, not once at binding.
  normalise(RPOGrid, [this](int, int) { return regatta_.RpoCalcDigits(); });
  normalise(ORCGrid, [this](int col, int row) { return OrcDecimals(*ORCGrid, col, row); });
  ORCGrid->OnCanEditCell = [](TAdvStringGrid* grid, int row, int col, bool& canEdit) {
    const TPoint base = grid->BaseCell(col, row);
    // The wind captions and the note row are closed to editing by row, the remaining captions by
    // the text of their base cell.
    canEdit = row != ROW_ORC_TN && row != ROW_ORC_PLOT && !IsOrcLabel(grid->Cells(base.X, base.Y));
  };
  ORCGrid->OnButtonClick = [this](TAdvStringGrid*, int, int) { ORCGridButtonClick(); };
}

void TAddYachtForm::KoefChange(TEdit* edit) {
  // The text is normalised on leaving the box, not while typing, and before the check, which then
  // sees the final value.
  edit->SetText(Normalised(edit->Text(), 4));
  ParamsChange(edit);
}

void TAddYachtForm::TOD_BExit() {
  // Kept apart from KoefChange because this value has 1 decimal instead of 4.
  TOD_B->SetText(Normalised(TOD_B->Text(), 1));
  ParamsChange(TOD_B);
}

// --- the ORC look-up

std::vector<int> TAddYachtForm::OrcRowsOf(const std::string& key) const {
  std::vector<int> rows;
  const TAdvStringGrid* data = regatta_.Certificates();
  // An empty key is turned away because it would equal every empty cell. Fewer than two rows means
  // a header without data.
  if (!data || data->RowCount() < 2 || key.empty()) return rows;
  // The header row names the columns; it is never a yacht.
  int reference = -1;
  for (int c = 0; c < data->ColCount(); ++c)
    if (SameText(Trim(data->Cells(c, 0)), kReferenceColumn)) reference = c;
  for (int r = 1; r < data->RowCount(); ++r) {
    bool match = false;
    if (reference >= 0) {
      // Key and cell must agree exactly, case and spaces included; only the header search above is
      // lenient.
      match = data->Cells(reference, r) == key;
    } else {
      // Without a certificate-number column any cell of the row may match. The loop stops at the
      // first hit, so a row is listed once however many of its cells hold the key.
      for (int c = 0; c < data->ColCount() && !match; ++c) match = data->Cells(c, r) == key;
    }
    if (match) rows.push_back(r);
  }
  return rows;
}

void TAddYachtForm::LoadOrcRow(int row) {
  // The data must exist and the row be valid. LoadFromOrcData ensures it, as OrcRowsOf finds no
  // rows when there are no certificates.
  const TAdvStringGrid& data = *regatta_.Certificates();
  for (int c = 0; c < data.ColCount(); ++c) {
    const std::string header = Trim(data.Cells(c, 0));
    // Data columns not in the table are ignored. Values go in as the data hold them, without the
    // rounding applied to typed ones.
    for (const OrcDataColumn& column : kOrcDataColumns)
      if (header == column.header) ORCGrid->SetCells(column.col, column.row, data.Cells(c, row));
  }
  ORCGrid->AutoSizeColumns(false, std::max(10, Settings().ColsPadding->Value()));
  ORCGrid->SetColWidths(0, 155);
  // Called once after all cells are set, not for each value.
  NeedRecalcResults(ORCGrid);
}

int TAddYachtForm::LoadFromOrcData() {
  const std::vector<int> rows = OrcRowsOf(YachtMerilka->Text());
  // A wrong certificate changes every corrected time of the yacht: only
  // one matching row is ever taken.
  if (rows.size() == 1) LoadOrcRow(rows.front());
  // The count tells the caller the three outcomes apart: 0 nothing found, 1 loaded, more than 1
  // ambiguous and nothing loaded.
  return static_cast<int>(rows.size());
}

void TAddYachtForm::YachtMerilkaChange() {
  // Short texts are not looked up: "123" does nothing, "1234" is tried. The result is dropped on
  // purpose here, as messages would interrupt the typing; the button reports it.
  if (YachtMerilka->Text().size() > 3) LoadFromOrcData();
}

void TAddYachtForm::ORCGridButtonClick() {
  const std::string key = YachtMerilka->Text();
  if (IsBlank(key)) {
    MessageForm().SayMessage("Не задан номер мерилки или сертификата ORC", "w", 0);
    return;
  }
  // The values are already in the grid when the message appears; what follows only reports the
  // outcome.
  const int found = LoadFromOrcData();
  // The key is free text from the edit and becomes part of the message, so it is escaped for HTML
  // first.
  const std::string shownKey = EscapeHtml(key);
  if (found == 0)
    MessageForm().SayMessage("Не найдено подходящих данных. Поиск осуществлён по ключу " + shownKey, "w", 0);
  else if (found > 1)
    MessageForm().SayMessage("Найдено строк: " + std::to_string(found) +
                                 ", данные ORC не загружены. Поиск осуществлён по ключу " + shownKey,
                             "w", 0);
  else
    MessageForm().SayMessage("Данные ORC загружены по ключу " + shownKey, "", 0);
}
