#pragma once
// For tests that mean "nothing is asked here": the scripted presenter turns
// strict, and every message, form or file choice with no answer queued for
// it fails the test where it is asked.
#include <gtest/gtest.h>

#include <string>

#include "core/cp1251.h"
#include "platform/scripted_presenter.h"

inline void FailOnUnscripted(ScriptedPresenter& presenter) {
  presenter.Strict([](const std::string& what) { ADD_FAILURE() << "asked without an answer: " << Cp1251ToUtf8(what); });
}
