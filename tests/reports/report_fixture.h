#pragma once
// A regatta on a main form with the report commands bound, a scripted
// presenter that answers the report dialog, and a settings file in a
// scratch folder that the report settings are written into.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/file_write.h"
#include "core/ini_text.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "reports/create_report.h"
#include "reports/print_form.h"
#include "reports/report_commands.h"
#include "report_document.h"
#include "scratch_program_folder.h"
#include "settings/setup_form.h"
#include "strict_presenter.h"

template <class Base>
class ReportFixture : public Base {
 protected:
  void SetUp() override {
    FailOnUnscripted(this->presenter);
    SetupFileName = this->scratch.Path("setup.ini");
    ReportSettingsWriter() = [this](TMainForm&, const std::string& section, const std::vector<std::string>& lines) {
      writes.push_back(lines);
      if (!settingsWritable) return false;
      IniText file = ReadIni(SetupFileName);
      std::vector<std::string> kept;
      bool inSection = false;
      for (const std::string& line : file.Lines()) {
        if (!line.empty() && line[0] == '[') inSection = line == "[" + section + "]";
        if (!inSection) kept.push_back(line);
      }
      kept.insert(kept.end(), lines.begin(), lines.end());
      return WriteFileAtomically(SetupFileName, IniText(kept).Text());
    };
    keptFromFile = ReportSettingsFromFile;
    ReportSettingsFromFile = false;
  }
  void TearDown() override {
    EXPECT_TRUE(this->presenter.modalAnswers.empty()) << "a scripted report dialog was never shown";
    ReportSettingsWriter() = nullptr;
    ReportSettingsFromFile = keptFromFile;
  }

  static IniText ReadIni(const std::string& path) {
    IniText ini;
    std::string bytes;
    if (FileExists(path) && ReadFileBytes(path, bytes, 1 << 20)) ini.SetText(bytes);
    return ini;
  }

  // Answers the next report dialog with `fill`, which sees the dialog as
  // the user does (shown) and closes it.
  void AnswerDialog(std::function<void(TPrintForm&)> fill) {
    this->presenter.AnswerModal([fill](TForm& form) {
      auto* dialog = dynamic_cast<TPrintForm*>(&form);
      EXPECT_NE(dialog, nullptr);
      if (dialog) fill(*dialog);
      return static_cast<int>(mrCancel);
    });
  }

  // The checked items of the class list, and all of them.
  static std::vector<std::string> Items(const TPrintForm& dialog, bool checkedOnly) {
    std::vector<std::string> texts;
    for (const TCheckListItem& item : dialog.PrintClasses->Items())
      if (item.Checked || !checkedOnly) texts.push_back(item.Text);
    return texts;
  }

  std::vector<std::vector<std::string>> writes;
  bool settingsWritable = true;

 private:
  bool keptFromFile = false;
};

using ReportTest = ReportFixture<ReportDocumentTest>;
