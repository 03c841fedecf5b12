/*
 * Gives the regatta its certificate file, either picked on disk or downloaded. A download runs in
 * a fixed order: build the request from the settings, send it, decode the answer to the program's
 * code page, test that it is a certificate table, write the file, and then point the regatta at it
 * and fill the grid. A failure at any step ends the run with a message before the regatta is
 * touched. Both ways share DownloadLimits for the largest size accepted.
 */
#include "dictionaries/certificate_download.h"

#include <memory>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/presenter.h"
#include "core/text.h"
#include "core/web_address.h"
#include "dictionaries/certificate_loader.h"
#include "dictionaries/dictionary_regatta.h"
#include "dictionaries/dictionary_file.h"
#include "document/certificate_table.h"
#include "platform/window_layout.h"
#include "settings/builtin_tables.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

namespace {

const std::string kMissingFile = "Не найден файл с данными ORC\n\n";

// The proxy as the messages name it: server, port and login as typed.
std::string ProxyLine() {
  const TSetupForm& s = Settings();
  // An unticked proxy gives an empty line, which the messages append without a further test.
  if (!s.UseProxy->Checked()) return {};
  std::string line = "Прокси сервер : " + s.ProxyServer->Text() + ":" + s.ProxyPort->Text();
  // The password is left out because this line is shown on the screen.
  if (!IsBlank(s.ProxyUsername->Text())) line += ", логин : " + s.ProxyUsername->Text();
  return line;
}

// The table of the text, when it is one with a sail-number column.
bool ReadCertificateTable(const std::string& text, TAdvStringGrid& table) {
  // The load must come first: the column is looked for in the header row it has just filled.
  return table.LoadFromCSVText(text) && SailNumberColumn(table) >= 0;
}

// The charset a Content-Type line names, lower-cased; empty when none.
std::string DeclaredCharset(const std::string& contentType) {
  const std::string lower = Cp1251LowerCase(contentType);
  const std::size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  // The value starts 8 characters on, after "charset=", and runs to the next semicolon. Without
  // one, find gives npos and the huge count makes substr stop at the end of the text. "text/csv;
  // charset=UTF-8; x=1" gives "utf-8".
  std::string name = lower.substr(at + 8, lower.find(';', at) - (at + 8));
  name = Trim(name);
  // The size test keeps a lone quote from being taken for both the opening and the closing one.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return name;
}

// Walks the text one character at a time: the lead byte gives the length and the top bits, and
// each following byte adds six more. D0 96 starts with 0x10, takes in 0x16 and becomes 0x416,
// which is in range for two bytes. An empty text is valid.
bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    // A character cut off at the end of the text is refused here, before the loop below could read
    // past it.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by the length, so its first two entries are fillers. C0 80 decodes to
    // 0, below the 0x80 that two bytes must reach, and is refused.
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

// Each path that returns false sets the error, and LoadORCClick relies on this: it tells failure
// from success by whether the error is empty.
bool DecodeCertificateText(const std::string& body, const std::string& contentType, std::string& text,
                           std::string& error) {
  static const std::string kUtf8Mark = "\xEF\xBB\xBF";
  const std::string charset = DeclaredCharset(contentType);
  const bool marked = body.rfind(kUtf8Mark, 0) == 0;
  // The mark is cut off so that it does not become part of the first column header. The view
  // points into the body and copies nothing.
  const std::string_view bytes = marked ? std::string_view(body).substr(kUtf8Mark.size()) : std::string_view(body);
  // A declared charset wins over the mark and over guessing. With none declared, a marked body is
  // treated as UTF-8 even if it then fails the check below, while a pure ASCII body goes on to the
  // next branch, since its bytes are the same in both encodings.
  if (charset == "utf-8" || charset == "utf8" || (charset.empty() && (marked || (!IsAscii(body) && ValidUtf8(body))))) {
    if (!ValidUtf8(bytes)) {
      error = "ответ сервера не является текстом в кодировке UTF-8";
      return false;
    }
    text = Utf8ToCp1251(bytes);
    return true;
  }
  if (charset.empty() || charset == "windows-1251" || charset == "cp1251" || charset == "win-1251") {
    text = body;
    return true;
  }
  if (charset == "us-ascii" || charset == "ascii") {
    if (!IsAscii(body)) {
      error = "ответ сервера не является текстом в кодировке " + charset;
      return false;
    }
    text = body;
    return true;
  }
  error = "ответ сервера в неизвестной кодировке " + charset;
  return false;
}

// One shared object for the whole run: a limit changed through the reference holds for the later
// requests and file reads.
CertificateDownloadLimits& DownloadLimits() {
  static CertificateDownloadLimits limits;
  return limits;
}

std::string DownloadedCertificatePath() { return DictionaryFolder() + "orc_actual.csv"; }

std::string CertificateSiteAddress() {
  // Appended in steps: GCC 12 misreads the bounds of a chain of temporaries.
  std::string address = "https://";
  address += ORC_DOWNLOAD_HOST;
  address += "/public/WPub.dll";
  return address;
}

void OrcSiteLinkClick() {
  const std::string address = CertificateSiteAddress();
  if (!OpenWebAddress(address))
    CurrentPresenter().ShowPlainMessage("Не удалось открыть страницу в браузере\n\n" + address);
}

void LoadORCfileClick(TMainForm& f) {
  FileChoice choice;
  choice.filter = "ORC CSV|*.csv";
  choice.initialDir = DictionaryFolder();
  const std::optional<std::string> chosen = CurrentPresenter().ChooseOpenFile(choice);
  if (!chosen) return;
  const std::string& path = *chosen;
  const TDictionaryRegatta regatta(f);
  // The name is set before the file is looked at, so a missing or unreadable file still becomes
  // the regatta's file while the grid keeps its old rows.
  regatta.SetCertificateFile(path);
  if (!IsBlank(path)) {
    std::string bytes;
    // A scratch table that tests whether the bytes read as CSV; the visible grid is filled from
    // the bytes themselves after that.
    TAdvStringGrid table("OrcCheck", 1, 1);
    if (!FileExists(path))
      CurrentPresenter().ShowPlainMessage(kMissingFile + path);
    else if (!ReadFileBytes(path, bytes, DownloadLimits().MaxBytes) || !table.LoadFromCSVText(bytes))
      CurrentPresenter().ShowPlainMessage("Ошибка чтения файла с данными ORC\n\n" + path);
    else
      ShowCertificates(regatta.Certificates(), bytes);
  }
  regatta.CertificatesChanged();
}

HttpRequest CertificateRequest() {
  const TSetupForm& s = Settings();
  HttpRequest r;
  r.Url = s.ORCUrl->Text();
  // The server is asked for win-1251, but DecodeCertificateText goes by what the answer declares
  // or contains.
  r.Headers = {"Accept: text/html, */*", "Accept-Charset: win-1251"};
  r.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
  r.ConnectTimeoutMs = DownloadLimits().ConnectTimeoutMs;
  r.TotalTimeoutMs = DownloadLimits().TotalTimeoutMs;
  r.MaxBytes = DownloadLimits().MaxBytes;
  r.LowSpeedSeconds = DownloadLimits().LowSpeedSeconds;
  // Without the tick the proxy stays as HttpRequest makes it, even if the proxy fields are filled
  // in.
  if (s.UseProxy->Checked())
    r.Proxy = {s.ProxyServer->Text(), StrToIntLenient(s.ProxyPort->Text()), s.ProxyUsername->Text(),
               s.ProxyPassword->Text()};
  return r;
}

std::string DownloadFailureText(const HttpResponse& response, const std::string& address,
                                const std::string& proxyLine) {
  const std::string& error = response.Error;
  std::string head;
  if (response.Outcome == HttpOutcome::HttpError)
    head = "Ошибка подключения (http)";
  else if (error.find("404") != std::string::npos)
    head = "На сайте ORC не найден файл RUS";
  else if (error.find("Network is unreachable") != std::string::npos)
    head = "Ошибка доступа в интернет";
  else
    head = "Ошибка подключения (indy)";
  // A timeout wraps the raw error in an explanation, and the other outcomes show it as it is. The
  // heading is chosen separately above, so a timed-out download gets one as well.
  const std::string said =
      response.Outcome == HttpOutcome::TimedOut ? "сервер не ответил вовремя или передает данные слишком медленно (" + error + ")" : error;
  return head + "\nтекст ошибки : " + said + "\nадрес : " + address + "\n" + proxyLine;
}

void LoadORCClick(TMainForm& f) {
  const HttpRequest request = CertificateRequest();
  const std::string path = DownloadedCertificatePath();
  // Read together with the request, before anything is sent, so that a later message names the
  // proxy settings this request was built from.
  const std::string proxyLine = ProxyLine();

  const HttpResponse response = HttpSendShowingProgress(request, "Загрузка данных ORC");
  // Cancelling is the user's own choice, so it is tested before the other outcomes and ends
  // without a message.
  if (response.Outcome == HttpOutcome::Cancelled) return;
  if (response.Outcome != HttpOutcome::Ok) {
    CurrentPresenter().ShowPlainMessage(DownloadFailureText(response, request.Url, proxyLine));
    return;
  }
  // An answer that is no certificate table (a service's error page) is not
  // kept: the last good file stays.
  // The file is kept in the program's code page, whatever the server sent.
  std::string error, text;
  TAdvStringGrid table("OrcCheck", 1, 1);
  const bool decoded = DecodeCertificateText(response.Body, response.ContentType, text, error);
  // The file is written inside the second condition, so it is reached just when the text was
  // decoded and is a certificate table. A failed write normally brings its own error text; the
  // fallback fills in for an empty one, because the test below knows a failure by its text alone.
  if (decoded && !ReadCertificateTable(text, table))
    error = "ответ сервера не является таблицей сертификатов с колонкой SAILNUMB";
  else if (decoded && !WriteFileAtomically(path, text, &error) && error.empty())
    error = "файл не записан";
  if (!error.empty()) {
    CurrentPresenter().ShowPlainMessage("Ошибка создания файла\nтекст ошибки : " + error + "\n файл : " + path + "\n" +
                                        proxyLine);
    return;
  }
  const TDictionaryRegatta regatta(f);
  // From here on the new file is in place, so the regatta's file name, the grid and the file on
  // disk all come from the same text.
  regatta.SetCertificateFile(path);
  ShowCertificates(regatta.Certificates(), text);
  regatta.CertificatesChanged();
}
