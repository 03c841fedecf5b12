/*
 * Turns the settings grid into rows, picks the row that scores a result, and works out its points
 * from a race's counts. A caller reads the table once with OwnPointsTable, searches it with
 * FindOwnRow and hands the row found to OwnRowPoints, as race_points.cpp does for each race.
 * FindOwnRow returns a pointer into the caller's vector, so that vector must stay alive and
 * unchanged while the row is used. The Say functions report a result without a row or a modifier
 * that cannot be applied.
 */
#include "scoring/own_points_table.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"
#include "scoring/run_stages.h"
#include "settings/setup_form.h"

namespace {

std::string Upper(std::string_view text) { return Cp1251UpperCase(Trim(text)); }

const char* const kOwnTitle = "При подсчете результатов по не стандартной системе зачета обнаружена ошибка";

}  // namespace

std::vector<TOwnRow> OwnPointsTable() {
  std::vector<TOwnRow> rows;
  const TAdvStringGrid* table = Settings().ScoresGrid;
  if (!table || table->ColCount() < 2) return rows;
  for (int row = table->FixedRows(); row < table->RowCount(); ++row) {
    const std::string points = Trim(table->Cells(1, row));
    // A result listed without points is dropped, so FindOwnRow treats it as not listed.
    if (points.empty()) continue;
    rows.push_back({Upper(table->Cells(0, row)), points, table->ColCount() > 2 ? Trim(table->Cells(2, row)) : ""});
  }
  return rows;
}

const TOwnRow* FindOwnRow(const std::vector<TOwnRow>& table, const std::string& result) {
  const bool numberLike = IsNumberLike(result);
  const std::string key = Upper(result);
  // Table order decides: with "N" above "1", a first place is scored by the "N" row and the "1"
  // row is not reached.
  for (const TOwnRow& own : table)
    if (own.result == key || (numberLike && own.result == "N")) return &own;
  return nullptr;
}

// The base comes first, then the modifier: OWN_INFINISH1 with 12 finishers gives 13, and "*0.5"
// makes it 6.5. Text that matches no OWN_* word is read as a number.
bool OwnRowPoints(const TOwnRow& own, const std::string& result, const TRaceStats& s, double& h) {
  const int place = StrToIntLenient(result);
  if (own.points == OWN_PLACE) h = place;
  else if (own.points == OWN_PLACE1) h = place + 1;
  else if (own.points == OWN_INZONE) h = s.InZoneCount;
  else if (own.points == OWN_INZONE1) h = s.InZoneCount + 1;
  else if (own.points == OWN_INCLASS) h = s.EntriesCount;
  else if (own.points == OWN_INCLASS1) h = s.EntriesCount + 1;
  else if (own.points == OWN_INFINISH) h = s.FinishersCount;
  else if (own.points == OWN_INFINISH1) h = s.FinishersCount + 1;
  else if (own.points == OWN_INSTART) h = s.StartersCount;
  else if (own.points == OWN_INSTART1) h = s.StartersCount + 1;
  else h = StrToFloatLenient(own.points);
  if (own.modifier.empty()) return true;
  const double n = StrToFloatLenient(own.modifier.substr(1));
  switch (own.modifier[0]) {
    case '+': h += n; return true;
    case '-': h -= n; return true;
    case '*': h *= n; return true;
    // A zero divisor gives 0 points, not an infinite value.
    case '/': h = n == 0 ? 0 : h / n; return true;
    default: return false;
  }
}

// The title and body go into the markup as they are, so callers must escape any cell text they put
// there; the other values are escaped here.
void SayScoringRowError(const std::string& classCaption, const TAdvStringGrid& grid, int row,
                        const std::string& raceName, const std::string& title, const std::string& body) {
  const auto line = [](const std::string& label, const std::string& value) {
    return "    " + label + "    <b>" + value + "</b>\n";
  };
  const std::string yacht = grid.Cells(COL_COUNTRY, row) + " " + grid.Cells(COL_SAIL, row);
  std::string person = EscapeHtml(grid.Cells(COL_FIO, row));
  // Done after the escaping, or the inserted tags would show as text. Each wrapped part of the
  // cell gets its own bold line.
  person = ReplaceAll(person, WRAPDELIMITER, "</b>\n                    <b>");
  MessageForm().SayMessage("<b>" + title + "</b>\n\n" + line("Класс   ", EscapeHtml(classCaption)) +
                               line("Яхта    ", EscapeHtml(yacht)) + "    Участник    <b>" + person + "</b>\n" +
                               line("Гонка   ", EscapeHtml(raceName)) + body,
                           "e", 0);
}

void SayNoOwnEntry(const std::string& classCaption, const TAdvStringGrid& grid, int row, const std::string& raceName,
                   const std::string& result) {
  SayScoringRowError(classCaption, grid, row, raceName, kOwnTitle,
                     "\nРезультат вызвавший ошибку\xA0\xA0<b>" + EscapeHtml(result) +
                         "</b>\n\n<b>Для данного результата не задана сумма очков в таблице</b>\n"
                         "<b>не стандартной системе зачета</b>");
}

void SayBadOwnModifier(const std::string& classCaption, const TAdvStringGrid& grid, int row,
                       const std::string& raceName, const TOwnRow& own) {
  SayScoringRowError(classCaption, grid, row, raceName, kOwnTitle,
                     "\n    Невозможно вычислить модификатор константы\n    Константа <b>" + EscapeHtml(own.points) +
                         "</b> модификатор <b>" + EscapeHtml(own.modifier) +
                         "</b>\n<b>Должен быть один арифмитесчкий знак +=*/ перед числом</b>");
}
