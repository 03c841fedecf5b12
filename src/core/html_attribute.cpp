/*
 * Replaces both quotes after EscapeHtml, so that their entities' ampersands stay unescaped.
 */
#include "core/html_attribute.h"

#include "core/text.h"

std::string EscapeHtmlAttribute(std::string_view text) {
  std::string out = EscapeHtml(text);
  out = ReplaceAll(out, "\"", "&quot;");
  return ReplaceAll(out, "'", "&#39;");
}
