/*
 * Runs one report dialog from its preparation to the storing of its settings. CreateReport builds
 * the dialog, PrepareReportDialog fills it, Execute shows it, and changed settings then go to the
 * installed writer as one section. The order of preparation matters: stored settings are loaded
 * first so that the later steps can override them, the class list is filled before Preselect ticks
 * it, and the adaptation to the regatta type comes last. While the dialog exists, other code can
 * reach it through OpenReportDialog.
 */
#include "reports/create_report.h"

#include "core/class_columns.h"
#include "core/file_write.h"
#include "core/fixed_words.h"
#include "core/ini_text.h"
#include "core/text.h"
#include "document/regatta_file_state.h"
#include "platform/control_store.h"
#include "reports/print_form.h"
#include "reports/report_regatta.h"

namespace {

// Settings and regatta files are small; anything larger is not one of them.
constexpr std::size_t kMaxStoredFileBytes = std::size_t{64} << 20;

// Applies the section stored in the file, key by key; a file that is
// missing or cannot be read changes nothing.
void LoadSection(TPrintForm& dialog, const std::string& path, const std::string& section) {
  if (IsBlank(path) || !FileExists(path)) return;
  std::string bytes;
  if (!ReadFileBytes(path, bytes, kMaxStoredFileBytes)) return;
  IniText text;
  text.SetText(bytes);
  LoadControls(dialog, text, section);
}

bool IsOneOf(const ReportKind& kind, bool official, bool preliminary) {
  return (official && kind.Official) || (preliminary && kind.Preliminary);
}

std::vector<std::string> ClassRowNames(const TAdvStringGrid& classes) {
  std::vector<std::string> names;
  for (int r = classes.FixedRows(); r < classes.RowCount(); ++r)
    if (!IsBlank(classes.Cells(COL_CLASS, r))) names.push_back(classes.Cells(COL_CLASS, r));
  return names;
}

// Offshore regattas, and reports that are neither official nor preliminary, list plain names.
// Otherwise each class is followed directly by its extra rankings, and the dialog relies on that
// order to find a ranking's class.
void FillClasses(const TReportRegatta& regatta, TPrintForm& dialog) {
  TCheckListBox& list = *dialog.PrintClasses;
  const ReportKind& kind = dialog.Kind;
  if (regatta.IsOffshore() || !IsOneOf(kind, true, true)) {
    for (const std::string& name : regatta.ClassNames()) list.AddItem(name);
    return;
  }
  const TAdvStringGrid& classes = regatta.ClassList();
  for (int r = classes.FixedRows(); r < classes.RowCount(); ++r) {
    const std::string name = classes.Cells(COL_CLASS, r);
    if (IsBlank(name)) continue;
    list.AddItem(name);
    std::vector<std::string> lines;
    SplitToList(classes.Cells(COL_DOP, r), lines, 0, "", false, true);
    for (const std::string& line : lines) {
      if (IsBlank(line)) continue;
      list.AddItem(DOP_TEXT + Trim(line));
      // This only ever ticks the box, so the caller has to clear it before filling the list.
      dialog.DopCheck->SetChecked(true);
    }
  }
}

// Gives the class lines the state of the all-classes box, then ticks the class the user was
// working on. The list must be filled and that box set beforehand.
void Preselect(const TReportRegatta& regatta, TPrintForm& dialog, int activePage) {
  TCheckListBox& list = *dialog.PrintClasses;
  const bool all = dialog.AllClasses->Checked();
  for (int i = 0; i < list.Count(); ++i)
    if (IsClassItem(list.Item(i).Text)) {
      list.SetChecked(i, all);
      list.SetItemEnabled(i, true);
    }
  // Counts rows of the class table, not list lines, so extra rankings do not hide the fact that
  // there is only one class.
  const int classRows = static_cast<int>(ClassRowNames(regatta.ClassList()).size());
  const std::string current = regatta.ClassPage() ? regatta.ClassPage()->Caption : std::string();
  bool any = false;
  for (int i = 0; i < list.Count(); ++i) {
    if (!IsClassItem(list.Item(i).Text)) continue;
    // A single class is chosen whatever page is open. Among several, only the one whose own page
    // is open is chosen, which needs a page index above 1.
    const bool chosen = classRows == 1 || (classRows > 1 && activePage > 1 && list.Item(i).Text == current);
    if (!chosen) continue;
    list.SetChecked(i, true);
    any = true;
    if (dialog.DopCheck->Checked())
      for (int k = i + 1; k < list.Count() && IsDopItem(list.Item(k).Text); ++k) list.SetChecked(k, true);
  }
  // Once a class has been chosen, the dialog opens on its second page instead of the first.
  if (any) dialog.ParamsPageControl->SetActivePageIndex(1);
}

void AdaptToRegattaType(const TReportRegatta& regatta, TPrintForm& dialog) {
  const bool offshore = regatta.IsOffshore();
  // Hiding alone is not enough: the stored settings may have ticked the box, and the user could no
  // longer untick it.
  auto hideAndClear = [](TCheckBox* box) {
    box->Visible = false;
    box->SetChecked(false);
  };
  if (offshore) {
    for (TCheckBox* box : {dialog.MultiLinesFIO, dialog.BdCheck, dialog.RzrCheck, dialog.SexCheck,
                           dialog.CrewDataCommon, dialog.CoachCheck, dialog.RoleCheck, dialog.IDCheck})
      hideAndClear(box);
    dialog.RacesHeadersRadioGroup->Visible = false;
    dialog.RacesNamesInHeaders->SetChecked(true);
    dialog.OnlyNameInNames->Visible = true;
    // These boxes are only shown; their ticks stay as the stored settings left them.
    for (TCheckBox* box : {dialog.CTETCheck, dialog.CTETSumCheck, dialog.TimeFormatCheck, dialog.KofCheck})
      box->Visible = true;
  } else {
    dialog.MultiLinesFIO->Visible = true;
    dialog.OnlyNameInNames->Visible = false;
    for (TCheckBox* box :
         {dialog.CTETCheck, dialog.CTETSumCheck, dialog.TimeFormatCheck, dialog.KofCheck, dialog.CrewCheck})
      hideAndClear(box);
  }
  dialog.GroupBoxClasses->Caption = offshore ? "Включить группы" : "Включить классы";
  dialog.ClassOnNewPage->Caption =
      offshore ? "каждую группу на новом листе" : "каждый класс на новом листе";
  // Reads the visibility PrepareReportDialog has just set, so this must run after it.
  const bool groups = offshore && dialog.AllClasses->Visible;
  dialog.StartGroupBox->Visible = groups;
  dialog.StartGroupLabel->Visible = groups;
  if (offshore) {
    dialog.StartGroupBox->Items.clear();
    const TAdvStringGrid& classes = regatta.ClassList();
    for (int r = classes.FixedRows(); r < classes.RowCount(); ++r) {
      const std::string group = Trim(classes.Cells(COL_STARTGROUP, r));
      if (IsBlank(group)) continue;
      // Each start group is offered once, in the order of its first appearance in the class table.
      if (std::find(dialog.StartGroupBox->Items.begin(), dialog.StartGroupBox->Items.end(), group) ==
          dialog.StartGroupBox->Items.end())
        dialog.StartGroupBox->Items.push_back(group);
    }
  }
}

// The one slot that CreateReport fills and OpenReportDialog reads; it holds null while no dialog
// is open.
TPrintForm*& OpenDialog() {
  static TPrintForm* dialog = nullptr;
  return dialog;
}

}  // namespace

TPrintForm* OpenReportDialog() { return OpenDialog(); }

// The returned reference lets the caller install a writer. Until then the function is empty and
// must be tested before it is called.
ReportSettingsWriterFn& ReportSettingsWriter() {
  static ReportSettingsWriterFn writer;
  return writer;
}

void PrepareReportDialog(TMainForm& form, TPrintForm& dialog, const std::string& section) {
  const TReportRegatta regatta(form);
  const ReportKind& kind = dialog.Kind;
  const int activePage = regatta.ShownPageIndex();
  LoadSection(dialog, SetupFileName, section);
  // Loaded second, so a key present in both files takes the regatta file's value.
  if (ReportSettingsFromFile) LoadSection(dialog, RegattaFileName, section);
  // The kind picks the orientation only when the stored settings left both choices unticked.
  if (!dialog.Landscape->Checked() && !dialog.Portrait->Checked()) {
    if (kind.List || kind.StartProtocol || kind.Winners || kind.ListCommon)
      dialog.Portrait->SetChecked(true);
    else
      dialog.Landscape->SetChecked(true);
  }
  dialog.Copyes->SetValue(1);
  dialog.PrintAll->SetChecked(true);

  TCheckBox* all = dialog.AllClasses;
  all->Visible = kind.Winners || kind.ListCommon || kind.Html || kind.StartProtocol;
  // A start protocol covers all classes unless a class page is open; from index 2 on, Preselect
  // ticks that page's class instead.
  all->SetChecked(kind.Winners || kind.ListCommon || kind.Stat || (kind.StartProtocol && activePage < 2));
  dialog.PanelAllClasses->Visible = all->Visible;
  // FillClasses appends, so without clearing first a repeated preparation would double the lines.
  dialog.PrintClasses->Clear();
  dialog.DopCheck->SetChecked(false);
  FillClasses(regatta, dialog);

  dialog.ParamsPageControl->SetActivePageIndex(0);
  dialog.PanelCommonTable->Visible = kind.Preliminary || kind.Official;
  Preselect(regatta, dialog, activePage);

  dialog.PrintFont->Items = {DEFAULT_TEXT};
  // The list was just reduced to the default entry, so a stored font name has to be added back
  // before it can be selected.
  if (dialog.PrintFont->Text() != DEFAULT_TEXT && !IsBlank(dialog.PrintFont->Text())) {
    const std::string name = dialog.PrintFont->Text();
    dialog.PrintFont->Items.push_back(name);
    dialog.FontPanel->Font.Name = name;
    dialog.PrintFont->SetText(name);
  } else {
    dialog.FontPanel->Font.Name = dialog.Font.Name;
    dialog.PrintFont->SetText(DEFAULT_TEXT);
  }

  dialog.ClassOnNewPage->Visible =
      kind.Html && (kind.Official || kind.Preliminary || (kind.List && !kind.ListCommon));
  for (TComponent* control : std::initializer_list<TComponent*>{
           dialog.EqualRowHeight, dialog.Orientation, dialog.Landscape, dialog.Portrait, dialog.Pages, dialog.PrintAll,
           dialog.PrintRange, dialog.PageBeg, dialog.PageEnd, dialog.PrintButton, dialog.ViewButton}) {
    // The page number fields are enabled here too, so switching them off has to come after this
    // loop.
    control->Visible = control->Enabled = !kind.Html;
  }
  // The page range is used only once "с ... по" is chosen.
  dialog.PageBeg->Enabled = dialog.PageEnd->Enabled = false;
  dialog.OtimalButton->Visible = !kind.Html;

  dialog.PanelReportParams->Visible = !kind.Stat;
  dialog.PanelStatParams->Visible = kind.Stat;
  // Offshore statistics drop the coach list, other regattas the yacht figures. The options are
  // cleared as well as hidden, so a stored tick has no effect.
  if (kind.Stat && regatta.IsOffshore()) {
    dialog.StatCoachList->Visible = false;
    dialog.StatCoachList->SetChecked(false);
  } else if (kind.Stat) {
    dialog.StatYachtLevels->Visible = false;
    dialog.StatYachtLevels->SetChecked(false);
    dialog.GroupBoxYacht->Visible = false;
    for (TCheckBox* box : {dialog.StatYachtsNum, dialog.StatYachtTypes, dialog.StatFastYacht}) box->SetChecked(false);
  }
  AdaptToRegattaType(regatta, dialog);
}

void CreateReport(TMainForm& form, const ReportKind& kind) {
  const TReportRegatta regatta(form);
  // Taken before the dialog opens, so that the same page can be shown again at the end.
  const std::string activeCaption = regatta.ShownPageCaption();
  const std::string section = ReportSettingsSection(kind, regatta.IsOffshore());
  {
    TPrintForm dialog(form, kind);
    OpenDialog() = &dialog;
    // Declared after the dialog and so destroyed before it: the slot is emptied while the dialog
    // still exists, even when an exception leaves the block.
    struct Release {
      ~Release() { OpenDialog() = nullptr; }
    } release;
    PrepareReportDialog(form, dialog, section);
    dialog.Execute();
    if (dialog.IsChanged->Checked()) {
      regatta.MarkReportsChanged();
      IniText stored;
      SaveControls(dialog, stored, section);
      std::vector<std::string> lines = stored.Lines();
      // The page range and the copies always start afresh.
      for (const TComponent* control : std::initializer_list<const TComponent*>{
               dialog.PageEnd, dialog.PageBeg, dialog.PrintAll, dialog.PrintRange, dialog.Copyes}) {
        // The equals sign keeps the match to the whole key, so a control whose name merely begins
        // the same is not removed.
        const std::string prefix = control->Name + "=";
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&prefix](const std::string& l) { return PosText(prefix, l, true) == 1; });
        if (line != lines.end()) lines.erase(line);
      }
      // With no writer installed, or after a failed write, ReportSettingsFromFile keeps its value.
      const ReportSettingsWriterFn& writer = ReportSettingsWriter();
      // The regatta file's settings give way only once the changed ones are
      // safely in the settings file.
      if (writer && writer(form, section, lines)) ReportSettingsFromFile = false;
    }
  }
  if (!activeCaption.empty()) regatta.ShowClassPage(activeCaption);
}
