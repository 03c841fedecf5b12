#pragma once
// The identity of one participant entry (one data row of a class grid) and
// the rule that tells whether two entries are the same yacht. The participant
// index of TMainForm holds these records; dialogs build probe records to look
// a yacht up.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/yacht_list.h"

class clYacht {
 public:
  // Probe record: class, country, sail and bow (fleet, crew and id empty).
  clYacht(std::string_view className, std::string_view country, std::string_view sail, std::string_view bow);
  // Full record, as the index rebuild makes it.
  clYacht(std::string_view className, std::string_view country, std::string_view sail, std::string_view bow,
          std::string_view fleet, std::string_view crew, std::string_view id);
  // Record of the race dialog and the import: no bow.
  clYacht(std::string_view className, std::string_view country, std::string_view sail);

  std::string ClassName;
  std::string Country;
  std::string Sail;  // in a rotation class: the sail of the race concerned
  std::string Fleet;
  std::string Bow;   // cruising regattas: the first line of the yacht name
  std::string Crew;
  std::string Id;
  // 1-based data row of the entry in its class grid; 0 when not from a grid.
  int Row = 0;

  // Class, country, sail and bow joined by blanks (without the bow for a
  // record made without one). Made when asked: the index holds a record
  // for every entry and looks none of them up by it.
  std::string Key() const;

  // The index makes a record for every entry of every class each time it
  // is rebuilt: records made with `new` come from blocks of records, not
  // an allocation each (see yacht_pool.cpp).
  static void* operator new(std::size_t size);
  static void operator delete(void* record, std::size_t size) noexcept;

 private:
  bool keyHasBow_ = true;
};


// The same-yacht rule. Texts are compared trimmed and upper-cased. In
// bow-number mode (and not withBow) only the bow numbers count; otherwise
// country and sail (and bow when withBow). Outside cruising regattas the
// class must match too when either side names one.
bool IsSameYacht(const clYacht& a, const clYacht& b, bool bowMode, bool cruising, bool withBow);
// Index of the first record of `list` that is the same yacht as `entry`; -1.
int IndexOfYacht(const clYacht& entry, const TYachtList& list, bool bowMode, bool cruising, bool withBow);
// True when the country, sail and bow of the entry are all blank.
bool IsBlankYacht(const clYacht& entry);

// The short texts that name an entry in dialogs and messages (trimmed).
std::string YachtDescription(const clYacht& entry, bool words, bool english);
std::string YachtDescriptionWithBow(const clYacht& entry, bool bowFirst, bool words, bool english);
std::string YachtLabel(const clYacht& entry, bool withBow, bool words, bool english);
