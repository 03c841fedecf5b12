#pragma once
// What the exchange keeps for the main form (form.State<TExchangeState>()):
// how requests to the federation's service are made. Tests shorten the
// limits and name their own certificate authority.
#include <cstddef>
#include <string>

#include "exchange/vfps_competition.h"

struct TVfpsTransport {
  long ConnectTimeoutMs = 20000;
  long TotalTimeoutMs = 120000;
  long LowSpeedSeconds = 15;
  std::size_t MaxBytes = kVfpsMaxAnswerBytes;
  // Empty: the system's certificate authorities.
  std::string CaFile;
};

struct TExchangeState {
  TVfpsTransport Transport;
};
