#pragma once
// A races test's regatta: the protocol fixture's held document, with the
// races commands that are the form's own members run as the races table
// and its menu run them, and the few regatta values the tests set or read.
// Only races_document.cpp includes the form's header.
#include <memory>
#include <string>
#include <vector>

#include "races/protocol_fixture.h"

struct TParticipantIndex;
struct TRaceCommandsState;
struct TRaceRowInput;

class RacesDocumentTest : public ProtocolTest {
 protected:
  // The races commands' own state (their hooks into the program).
  TRaceCommandsState& CommandsState() const;
  bool IsKubok() const;
  // Whether the shown class sails in rotation (its boats change by race).
  bool ShownClassRotates() const;
  TParticipantIndex& Participants() const;
  // The row of the shown class grid's footer with the caption; -1 when none.
  int FindFooterRow(const std::string& caption);
  // The yacht lists made again, as the race dialog's participants need.
  void IndexYachts();

  // The regatta's name (a line each), place, chief umpire and secretary.
  void SetRegattaName(const std::vector<std::string>& lines);
  void SetRegattaPlace(const std::string& place);
  void SetUmpire(const std::string& umpire);
  void SetSecretary(const std::string& secretary);
  // Sport parameters: a boat's first finish line counts, the penalty
  // values of ZFP and SCP, the SCIRA points system, no automatic DNC in a
  // rotation class.
  void SetUseFirstFinishPlace(bool first);
  void SetPenaltyValues(const std::string& zfp, const std::string& scp);
  void ScoreScira();
  void SetCircleNoAutoDnc(bool noAutoDnc);

  // The form's protocol processing, as its callers call it.
  void CalcProtocol(const std::string& className, bool activate, int part, const std::string& caption, int raceRow);

  // The races table's commands on its current row: delete, duplicate, and
  // the qualification race's deletion of the shown class.
  void DeleteRace();
  void DoubleRace();
  void DeleteKvalRace();
  // The races table's row moves and its hint, as the grid calls them.
  void RowMove(int row, bool& allow);
  void RowMoved(int fromRow, int toRow);
  void GridHint(int row, std::string& hint, int col);

  // The race row writer: a confirmed race dialog's row, a fleet start's row,
  // and the races' weather lines.
  bool AddRaceRow(int row, bool insert, const TRaceRowInput& input);
  bool NewRace(const std::string& name, const std::string& series, const std::string& classes,
               const std::string& fleet);
  void WeatherInfo(std::vector<std::string>& lines, bool bold, bool withLabels);
};
