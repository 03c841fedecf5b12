#pragma once
// Real timers for the windows: a QTimer behind the Timer of platform/timer.h.
#include "platform/timer.h"

// The factory the windows use unless a test hands them its own.
TimerFactory QtTimers();
