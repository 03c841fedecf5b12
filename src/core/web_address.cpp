/*
 * Runs an address through a fixed series of text checks and hands it to the presenter only when
 * they all hold, because && in OpenWebAddress stops before OpenExternal otherwise.
 */
#include "core/web_address.h"

#include "core/presenter.h"

namespace {

// Only `text` is lowered, and only its A to Z, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view text) {
  size_t rest;
  if (StartsWithNoCase(text, "https://"))
    rest = 8;
  else if (StartsWithNoCase(text, "http://"))
    rest = 7;
  else
    return false;
  // The cast keeps bytes from 0x80 up, which may be negative as char, from counting as control
  // characters.
  for (const char c : text)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f' || c == '\\') return false;
  const size_t hostEnd = text.find_first_of("/?#", rest);
  const std::string_view host = text.substr(rest, hostEnd == std::string_view::npos ? text.npos : hostEnd - rest);
  // A user part ("name@") would let a link show one host and open another.
  return !host.empty() && host.find('@') == std::string_view::npos && host.front() != ':';
}

bool OpenWebAddress(const std::string& address) {
  return IsWebAddress(address) && CurrentPresenter().OpenExternal(address);
}
