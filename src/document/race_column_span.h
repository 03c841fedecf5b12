#pragma once
// Where the race column groups of a class grid lie, as the form binds them
// for its current class (FirstRaceCol, LastRaceCol, ColsPerRace, RaceCount):
// `first` is the first race's first column, `last` the last race's first
// column.
struct RaceColumnSpan {
  int first = 0;
  int last = 0;
  int perRace = 2;
  int count = 0;
};
