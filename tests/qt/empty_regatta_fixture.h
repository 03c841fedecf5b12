// What a dialog test stands on: a main form with an empty regatta of one
// kind, the settings, a scratch program folder and a scripted presenter.
#pragma once

#include <gtest/gtest.h>

#include "document/main_form.h"
#include "platform/scripted_presenter.h"
#include "qt_app.h"
#include "scratch_program_folder.h"
#include "settings/setup_form.h"

struct EmptyRegattaFixture : ::testing::Test {
  ScratchProgramFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  TSetupForm settings;
  TMainForm main;
  // An empty regatta of this kind, its pages on screen.
  void StartRegatta(int kind) {
    TestApp();
    main.ClearAllData(true, true, true);
    main.RegTypeSet(kind);
    main.RegattaPageControl->Visible = true;
  }
};
