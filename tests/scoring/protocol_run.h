#pragma once
// A scoring test over the protocol fixture: the regatta laid out with
// protocols, then the class's protocols processed and the class scored as
// the results menu does. Its members are in scoring_document.cpp.
#include "races/protocol_fixture.h"

class ProtocolRunTest : public ProtocolTest {
 protected:
  // The digits of a cruising regatta's RPO values.
  void SetRpoDigits(int digits);
  // The shown class's protocols processed again and the class scored;
  // false when the run stopped.
  bool RecalcFromProtocols();
};
