#include "document/version_conversions.h"

#include <initializer_list>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/report_translation.h"
#include "core/text.h"
#include "document/main_form.h"
#include "platform/grid_table.h"
#include "platform/grid_text.h"

namespace {

std::string AddedField(const std::string& name) { return "\n<LEFT> - Добавлено поле \"" + name + "\""; }

// A negative column counts from the right end, so the new column lands at
// column count + col + 1.
int InsertColumn(TMainForm& form, int col, const std::string& header) {
  TAdvStringGrid* grid = form.CurClassGrid;
  const int at = col < 0 ? grid->ColCount() + col + 1 : col;
  if (at < 0 || at > grid->ColCount()) return -1;
  grid->InsertCols(at, 1);
  grid->SetCells(at, ROW_HEADERS, TranslateReportText(header, true));
  // Footer rows are not laid out in columns: the reader put each one's name
  // in the first cell and its value in the yacht column of the present
  // layout, wherever the old file had them, and there they stay.
  const int last = grid->ColCount() - 1;
  for (int row = grid->RowCount() - grid->FixedFooters(); row < grid->RowCount(); ++row) {
    for (int c = at; c < last; ++c) grid->SetCells(c, row, grid->Cells(c + 1, row));
    grid->SetCells(last, row, "");
  }
  return at;
}

// The crew texts of old cruising files held the whole crew in one cell,
// "Name (birth year, rank, qualification, role, sex)"; they move into the
// crew columns, one line per crew member.
void SplitCrewTexts(TMainForm& form, bool oldCrewOrder, int crewCol) {
  TAdvStringGrid* grid = form.CurClassGrid;
  TAdvStringGrid crew("crew", 8, 2);
  crew.SetFixedRows(0);
  crew.SetFixedCols(0);
  const int targets[6] = {COL_FIO, oldCrewOrder ? COL_KVAL : COL_BD, COL_RZR, oldCrewOrder ? COL_BD : COL_KVAL,
                          COL_ROLE, COL_SEX};
  for (int r = grid->FixedRows(); r < grid->RowCount() - grid->FixedFooters(); ++r) {
    form.setgridcell(grid, COL_YACHT, r, grid->Cells(4, r));
    CrewTextToGrid(grid->Cells(crewCol, r), &crew, true, true, 0);
    for (int k = 0; k < 6; ++k) {
      std::vector<std::string> lines;
      for (int cr = crew.FixedRows(); cr < crew.RowCount(); ++cr)
        if (!IsBlank(crew.Cells(k, cr))) lines.push_back(crew.Cells(k, cr));
      form.setgridcell(grid, targets[k], r, JoinList(lines, WRAPDELIMITER));
    }
  }
}

}  // namespace

VersionConversions VersionConversionsFor(FileVersion version, bool sport, bool offshore) {
  VersionConversions c;
  const int M = version.major, m = version.minor;
  if (M <= 1 && m < 2) {
    c.notes +=
        "\n --- начиная с версии 1.02 добавлен стартовый протокол, \nпри обработке данных нового формата в старых "
        "версиях программы, \nстартовый протокол будет утерян.";
  }
  if (sport && M <= 1 && m < 30) {
    c.notes += "\n<b>начиная с версии 1.3 от 02-06-04 изменена структура хранения параметров гонки\nдля спортивных яхт.";
    c.notes += AddedField("Пол");
    c.notes += "\n<LEFT> - Ввод параметров экипажа оформлен в виде таблицы.";
    c.sexColumn = true;
  }
  if (offshore && M == 1 && m < 40) {
    c.notes += "\n<LEFT> - изменен набор колонок таблицы";
    c.crewColumns = true;
  }
  if (offshore && M <= 1 && m < 20) c.oldCrewOrder = true;
  if (M == 1 && m < 50) {
    if (sport) c.notes += AddedField("Бортовой номер");
    c.bowColumn = true;
  }
  if (M == 1 && m < 90) {
    c.notes += "\n<b>начиная с версии 1.9.0 от 06-07-09 изменена структура хранения параметров гонки.";
    c.notes += AddedField("Флот") + " (оно будет скрыто для всех регат и классов не использующих разбиение на флоты)";
    c.fleetColumn = true;
  }
  if (M == 1 && m < 40) {
    if (sport) c.notes += AddedField("Роль");
    c.roleColumn = true;
  }
  if (M == 1 && m < 100) {
    if (sport) c.notes += AddedField("ID ВФПС");
    c.idColumn = true;
  }
  return c;
}

bool ConvertsAnything(const VersionConversions& c) {
  return !c.notes.empty() || c.sexColumn || c.crewColumns || c.oldCrewOrder || c.bowColumn || c.fleetColumn ||
         c.roleColumn || c.idColumn;
}

std::string VersionWarningText(const std::string& fileVersion, const std::string& notes) {
  return "<CENTER>Текущая версия программы <b>\"" + REGATTA_FILE_VERSION + "\"</b>\n" +
         "Данные загружаемые из файла были сохранены\n" + "в предыдущей версии программы <b>\"" + EscapeHtml(fileVersion) +
         "\"</b>\n" + "\nФормат хранения данных изменен, при работе с этим же данными \n" +
         "в предыдущих версиях программы необходимо учитывать следующее:" + "\n" + notes +
         "\n\n<CENTER><b>Если регата будет сохранена в этой версии программы,<br>то НЕЛЬЗЯ использовать предыдуще "
         "версии программы<br>для открытия этой регаты!";
}

int ColumnsAddedAtMost(const VersionConversions& c, bool offshore) {
  return c.bowColumn + c.fleetColumn + c.idColumn + c.roleColumn + c.sexColumn + (c.crewColumns && offshore ? 3 : 0);
}

void ApplyClassGridConversions(TMainForm& form, const VersionConversions& c, const std::string& groupRecord) {
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid) return;
  // Old cruising files kept the whole crew in the fourth column from the
  // right; it is followed through the inserts below.
  int crewCol = grid->ColCount() - 4;
  auto insert = [&](int col, const std::string& header) {
    const int at = InsertColumn(form, col, header);
    if (at >= 0 && at <= crewCol) ++crewCol;
  };
  if (c.bowColumn) insert(COL_BOW, "Борт");
  // Columns counted from the right go in from the right end inwards, so
  // each one lands where the final layout has it: a column inserted later
  // to its right would push it one place too far left.
  if (c.fleetColumn) insert(COL_FLEET, COL_FLEET_NAME);
  if (c.idColumn) {
    const std::string header = TranslateReportText(COL_ID_NAME, true);
    if (form.getgridcell(grid, COL_ID, ROW_HEADERS) != header) insert(COL_ID, COL_ID_NAME);
  }
  if (c.roleColumn) insert(COL_ROLE, "Роль");
  if (c.sexColumn) insert(COL_SEX, "Пол");
  if (c.crewColumns && form.IsOffshore()) {
    for (int col : {COL_SEX, COL_BD, COL_KVAL}) insert(col, "");
    form.SetMyHeaders(grid, true, groupRecord);
    SplitCrewTexts(form, c.oldCrewOrder, crewCol);
  }
}
