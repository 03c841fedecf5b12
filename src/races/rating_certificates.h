#pragma once
// A yacht's rating certificate as the text of its coefficients cell. The
// composers turn the yacht dialog's grids (RS2000Grid, RPOGrid, ORCGrid) into
// that text, the readers put a text back into the grids, and the pickers
// take out the coefficients one race needs; a picker returns false when the
// text holds no such coefficients. The main form offers them under the same
// names.
#include <string>

class TAdvStringGrid;

std::string rs2000_to_line(const TAdvStringGrid& grid);
std::string rpo_to_line(const TAdvStringGrid& grid);
std::string orc_to_line(const TAdvStringGrid& grid, bool byPlot);
void rs2000_to_grid(const std::string& text, TAdvStringGrid& grid);
void rpo_to_grid(const std::string& text, TAdvStringGrid& grid);
void orc_to_grid(const std::string& text, TAdvStringGrid& grid);
bool rs2000_getkof(const std::string& courseType, const std::string& text, float& a, float& b);
bool rpo_getkof(int windSpeed, const std::string& text, float& upwind, float& downwind, int& band);
bool orc_getkof(const std::string& method, const std::string& text, float& c1, float& c2, float& c3);
// values: c1..c3 of an ORC option, GPH in values[0], or the seven time
// allowances (6 to 20 knots) of the "Круговая" or "Петля" curve.
bool orc_getkof_byplot(const std::string& method, const std::string& text, float (&values)[7]);
