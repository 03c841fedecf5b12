#pragma once
// What protocol processing leaves for the next recalculation run of the
// class: which cruising race column groups it must rescore. -1 none (only
// the series are redone), 0 every group, N >= 1 the group with ordinal N.
// While a run over many classes lives, its races' protocols split once.
#include <memory>
#include <set>
#include <string>

#include "races/protocol_lines.h"

struct TRaceProcessingState {
  int RecalcRaceNumber = -1;
  std::unique_ptr<ProtocolLinesCache> Protocols;
  // Class and key of the entries sharing a key that the scorer was told of
  // in this run, so that a run over many races tells each once.
  std::set<std::string> SharedKeysTold;
};
