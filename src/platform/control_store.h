#pragma once
// Dialogs and fonts stored in an INI text: every input control inside a
// container is written under its component name and read back from it.
// Controls are matched by their exact class name; the containers TPanel,
// TPageControl, TTabSheet and TGroupBox are walked into, depth first, in
// child order.
#include <string_view>

#include "core/ini_text.h"
#include "platform/font.h"
#include "platform/form.h"

// Writes every input control inside the container into the section, in walk
// order. Read-only edits, memos and spin edits are left out; password
// fields are stored scrambled.
void SaveControls(const TComponent& container, IniText& ini, std::string_view section);
// Sets every input control inside the container from the section. A missing
// key or a blank value leaves a control as it is, except that a drop-down
// list without its key chooses its first item.
void LoadControls(TComponent& container, const IniText& ini, std::string_view section);

// The font's ten keys: the list is emptied first, so a font goes into a
// scratch list of its own.
void IniWriteFont(IniText& ini, std::string_view section, const TFont& font);
// Each attribute from its key, keeping its current value when the key is
// missing; "Size" is applied after "Height" and decides the size.
void IniReadFont(const IniText& ini, std::string_view section, TFont& font);
