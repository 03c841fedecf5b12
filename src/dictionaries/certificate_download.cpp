#include "dictionaries/certificate_download.h"

#include "core/file_write.h"
#include "core/presenter.h"
#include "core/text.h"
#include "core/web_address.h"
#include "dictionaries/certificate_loader.h"
#include "dictionaries/dictionary_file.h"
#include "document/certificate_table.h"
#include "document/main_form.h"
#include "platform/window_layout.h"
#include "settings/builtin_tables.h"
#include "settings/setup_form.h"

namespace {

const std::string kMissingFile = "Не найден файл с данными ORC\n\n";

// The proxy as the messages name it: server, port and login as typed.
std::string ProxyLine() {
  const TSetupForm& s = Settings();
  if (!s.UseProxy->Checked()) return {};
  std::string line = "Прокси сервер : " + s.ProxyServer->Text() + ":" + s.ProxyPort->Text();
  if (!IsBlank(s.ProxyUsername->Text())) line += ", логин : " + s.ProxyUsername->Text();
  return line;
}

// The table of the text, when it is one with a sail-number column.
bool ReadCertificateTable(const std::string& text, TAdvStringGrid& table) {
  return table.LoadFromCSVText(text) && SailNumberColumn(table) >= 0;
}

}  // namespace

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
  f.ORCFileName->SetText(path);
  if (!IsBlank(path)) {
    std::string bytes;
    TAdvStringGrid table("OrcCheck", 1, 1);
    if (!FileExists(path))
      CurrentPresenter().ShowPlainMessage(kMissingFile + path);
    else if (!ReadFileBytes(path, bytes, DownloadLimits().MaxBytes) || !table.LoadFromCSVText(bytes))
      CurrentPresenter().ShowPlainMessage("Ошибка чтения файла с данными ORC\n\n" + path);
    else
      ShowCertificates(f, bytes);
  }
  f.ParamsChange();
}

HttpRequest CertificateRequest() {
  const TSetupForm& s = Settings();
  HttpRequest r;
  r.Url = s.ORCUrl->Text();
  r.Headers = {"Accept: text/html, */*", "Accept-Charset: win-1251"};
  r.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
  r.ConnectTimeoutMs = DownloadLimits().ConnectTimeoutMs;
  r.TotalTimeoutMs = DownloadLimits().TotalTimeoutMs;
  r.MaxBytes = DownloadLimits().MaxBytes;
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
  return head + "\nтекст ошибки : " + error + "\nадрес : " + address + "\n" + proxyLine;
}

void LoadORCClick(TMainForm& f) {
  const HttpRequest request = CertificateRequest();
  const std::string path = DownloadedCertificatePath();
  const std::string proxyLine = ProxyLine();

  SetBusyCursor(true);
  const HttpResponse response = HttpGet(request);
  SetBusyCursor(false);
  if (response.Outcome != HttpOutcome::Ok) {
    CurrentPresenter().ShowPlainMessage(DownloadFailureText(response, request.Url, proxyLine));
    return;
  }
  // An answer that is no certificate table (a service's error page) is not
  // kept: the last good file stays.
  std::string error;
  TAdvStringGrid table("OrcCheck", 1, 1);
  if (!ReadCertificateTable(response.Body, table))
    error = "ответ сервера не является таблицей сертификатов с колонкой SAILNUMB";
  else if (!WriteFileAtomically(path, response.Body, &error) && error.empty())
    error = "файл не записан";
  if (!error.empty()) {
    CurrentPresenter().ShowPlainMessage("Ошибка создания файла\nтекст ошибки : " + error + "\n файл : " + path + "\n" +
                                        proxyLine);
    return;
  }
  f.ORCFileName->SetText(path);
  ShowCertificates(f, response.Body);
  f.ParamsChange();
}
