/*
 * Runs one exchange with the federation's service from a dialog window. The constructor builds the
 * controls and copies the addresses, login and proxy out of the settings; FormActivate then starts
 * the job chosen in Job, or leaves the start to the buttons. Both jobs follow the same path: a
 * request from Request is sent, its outcome checked, the answer parsed, and the status line and
 * answer page updated. A download is parsed completely before the open regatta is replaced. An
 * upload takes its body from the lines in SendGrid. An address that could not be made is
 * remembered at construction and reported when a request is attempted.
 */
#include "exchange/vfps_form.h"

#include "core/colours.h"
#include "core/cp1251.h"
#include "core/presenter.h"
#include "core/text.h"
#include "exchange/exchange_regatta.h"
#include "exchange/exchange_state.h"
#include "exchange/percent_encoding.h"
#include "exchange/vfps_competition.h"
#include "exchange/vfps_regatta.h"
#include "exchange/vfps_results.h"
#include "exchange/xml_text.h"
#include "platform/form_build.h"
#include "settings/setup_form.h"

namespace {

const std::string kWorking = "Обмен данными с сайтом ВФПС......";
const std::string kSuccess = "Обмен с сайтом ВФПС завершен успешно";
// Its letter before "ошибкой" is the Latin c, as the program has always
// written it.
const std::string kFailure = "Обмен с сайтом ВФПС завершен c ошибкой";

bool StartsWithHttps(const std::string& text) { return Cp1251LowerCase(text.substr(0, 8)) == "https://"; }

// Splits at line feeds and drops one carriage return before each, then removes blank lines at the
// end: "a\r\n\r\nb\r\n" gives "a", "" and "b". An empty text gives no lines.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // The comparison includes the end position so that the piece after the last line feed is taken
  // too; from then becomes size + 1 and the loop ends.
  while (from <= text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

bool VfpsAddresses(const std::string& base, const std::string& regId, std::string& getUrl, std::string& postUrl,
                   std::string& error) {
  std::string root = Trim(base);
  while (!root.empty() && root.back() == '/') root.pop_back();
  if (root.size() <= 8 || !StartsWithHttps(root) || root.find_first_of("?# \t\r\n") != std::string::npos) {
    error = "Не задан адрес сайта ВФПС (https://...).\nМеню Сервис - Настройка параметров - Интернет";
    return false;
  }
  // A dot code is a relative path segment: with "..", the sending address would end in
  // "/competitions/../results", which URL normalisation shortens to "/results".
  if (IsBlank(regId) || regId == "." || regId == "..") {
    error = "Код регаты \"" + regId + "\" не может быть частью адреса на сайте ВФПС";
    return false;
  }
  const std::string competition = root + "/competitions/" + PercentEncoded(regId);
  getUrl = competition + ".xml";
  postUrl = competition + "/results";
  return true;
}

// The settings are read once here, so a change made to them later does not reach this dialog. The
// job is not started yet, which lets the caller set Job between construction and showing.
TLoadVFPS::TLoadVFPS(TMainForm& main) : TForm("LoadVFPS"), main_(main) {
  Caption = "Обмен данными с сайтом ВФПС";
  LabelResult = Add<TLabel>("LabelResult");
  LabelResult->Visible = false;
  PageControl = Add<TPageControl>("PageControl");
  PageRequest = PageControl->Add<TTabSheet>("PageRequest", "Ответ");
  RequaestText = PageRequest->Add<TMemo>("RequaestText");
  RequaestText->ReadOnly = true;
  RequaestText->SizeHint.MinChars = 80;
  RequaestText->SizeHint.VisibleRows = 20;
  PageSend = PageControl->Add<TTabSheet>("PageSend", "Запрос");
  SendGrid = PageSend->Add<TAdvStringGrid>("SendGrid", 2, 2);
  SendGrid->SetFixedRows(1);
  SendGrid->SetFixedCols(1);
  SetHeaders(*SendGrid, 0, {"NN", "Значение"});
  SendGrid->SetColWidths(1, 600);
  SendGrid->SizeHint.VisibleRows = 16;
  GetURL = Add<TEdit>("GetURL", "Адрес загрузки");
  PostURL = Add<TEdit>("PostURL", "Адрес отправки");
  for (TEdit* url : {GetURL, PostURL}) url->ReadOnly = true;
  TPanel* buttons = Add<TPanel>("PanelButtons");
  buttons->Layout.Kind = TLayoutKind::Row;
  GetButton = buttons->Add<TButton>("GetButton", "Загрузить заявки");
  PostButton = buttons->Add<TButton>("PostButton", "Отправить результаты");
  CloseButton = buttons->Add<TButton>("CloseButton", "Закрыть");
  CloseButton->ModalResult = mrOk;
  ActiveControl = CloseButton;
  // Room for the lines of an answer and of the results.
  ShowWidth = 900;
  ShowHeight = 560;
  GetButton->OnClick = [this](TComponent&) { GetRequests(); };
  PostButton->OnClick = [this](TComponent&) { PostResults(); };
  OnShow = [this] { FormActivate(); };

  const TSetupForm& s = Settings();
  // When the addresses cannot be made, both fields stay empty and addressError_ holds the reason;
  // AddressesReady tests that text before each request.
  regId_ = TExchangeRegatta(main_).Code();
  std::string getUrl, postUrl;
  if (VfpsAddresses(s.VfpsServiceBase->Text(), regId_, getUrl, postUrl, addressError_)) {
    GetURL->SetText(getUrl);
    PostURL->SetText(postUrl);
  }
  user_ = s.VFPS_Username->Text();
  password_ = s.VFPS_Password->Text();
  if (s.UseProxy->Checked()) {
    proxy_.Host = s.ProxyServer->Text();
    // The port is used as a number but described as typed, so the description shows the user's own
    // entry.
    proxy_.Port = StrToIntLenient(s.ProxyPort->Text());
    proxy_.User = s.ProxyUsername->Text();
    proxy_.Password = s.ProxyPassword->Text();
    proxyDescription_ = "Прокси сервер : " + proxy_.Host + ":" + s.ProxyPort->Text();
    // The description is printed in error reports, so it names the login but not the password.
    if (!IsBlank(proxy_.User)) proxyDescription_ += ", логин : " + proxy_.User;
  }
}

// The caption is markup, so the text is escaped before it goes between the tags. The colour is
// also kept in statusColour_, which lets a later step pass it back and change the words alone.
void TLoadVFPS::SetStatus(const std::string& text, TColor colour) {
  statusColour_ = colour;
  std::string name;
  ColorToIdent(colour, name);
  LabelResult->Caption = "<b><font color=\"" + name + "\">" + EscapeHtml(text) + "</font></b>";
  LabelResult->Visible = true;
  LabelResult->Changed();
}

void TLoadVFPS::FormActivate() {
  // A message shown during the job gives the activation back: the job runs
  // once a showing all the same.
  if (activated_) return;
  // Set before the job starts, because an activation that arrives while the job is running must
  // already find it true.
  activated_ = true;
  for (TComponent* c : std::initializer_list<TComponent*>{PostButton, PostURL, GetButton, GetURL}) {
    c->Visible = Job == TVfpsJob::Buttons;
    c->Changed();
  }
  if (Job == TVfpsJob::Get) {
    GetRequests();
  } else if (Job == TVfpsJob::Post) {
    // The grid is filled first, so PostResults finds its first line present and sends the lines
    // just built.
    PrepareResults();
    PostResults();
  }
  Changed();
}

// Builds the part common to both jobs; PostResults adds the method, content type and body. The
// certificate file, time limits and size limit are read from the exchange state at each call,
// while login and proxy are those copied at construction.
HttpRequest TLoadVFPS::Request(const std::string& url) const {
  const TVfpsTransport& t = TExchangeRegatta(main_).State().Transport;
  HttpRequest r;
  r.Url = url;
  r.Headers = {"Accept: text/html, */*", "Accept-Charset: win-1251"};
  r.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
  r.User = user_;
  r.Password = password_;
  r.Proxy = proxy_;
  r.CaFile = t.CaFile;
  r.ConnectTimeoutMs = t.ConnectTimeoutMs;
  r.TotalTimeoutMs = t.TotalTimeoutMs;
  r.LowSpeedSeconds = t.LowSpeedSeconds;
  r.MaxBytes = t.MaxBytes;
  return r;
}

// On false the report is already on the page and the status is red, so callers simply return.
bool TLoadVFPS::AddressesReady() {
  if (addressError_.empty()) return true;
  RequaestText->SetLines(TextLines(ReplaceAll(addressError_, "\n", "\r\n")));
  SetStatus(kFailure, clRed);
  return false;
}

// For a transfer whose outcome is not Ok. A 404 is recognised by the status or by its digits in
// the error text, and adds a line naming the regatta's code. The proxy line is empty when no proxy
// is set.
void TLoadVFPS::ReportNetworkError(const HttpResponse& response, const std::string& url) {
  std::vector<std::string> lines;
  if (response.Status == 404 || PosText("404", response.Error) > 0)
    lines.push_back("На сайте ВФПС не найдена регата с кодом " + regId_);
  lines.push_back(PosText("Network is unreachable", response.Error) > 0
                      ? "Ошибка доступа в интернет, возможно нужно задать прокси сервер"
                      : "Ошибка подключения (indy)");
  lines.push_back("текст ошибки : " + response.Error);
  lines.push_back("адрес : " + url);
  lines.push_back(proxyDescription_);
  RequaestText->SetLines(std::move(lines));
  SetStatus(kFailure, clRed);
}

// Both callers come here after a successful transfer whose answer could not be read, and pass
// false, so the proxy line is left out.
void TLoadVFPS::ReportFailure(const std::string& error, const std::string& url, bool withProxy) {
  std::vector<std::string> lines = {"Ошибка подключения", "текст ошибки : " + error, "адрес : " + url};
  if (withProxy) lines.push_back(proxyDescription_);
  RequaestText->SetLines(std::move(lines));
  SetStatus(kFailure, clRed);
}

// When the encoding cannot be converted, the body is shown just as it was received.
void TLoadVFPS::ShowAnswer(const std::string& body) {
  std::string utf8, error;
  RequaestText->SetLines(TextLines(VfpsAnswerToUtf8(body, utf8, error) ? Utf8ToCp1251(utf8) : body));
}

void TLoadVFPS::GetRequests() {
  SetStatus(kWorking, clNavy);
  PageControl->SetActivePage(PageRequest);
  RequaestText->ClearLines();
  // The memo is cleared before this check, since the check writes its own report there.
  if (!AddressesReady()) return;
  const std::string url = GetURL->Text();
  const HttpResponse response = HttpSendShowingProgress(Request(url), "Загрузка заявок с сайта ВФПС");
  if (response.Outcome != HttpOutcome::Ok) return ReportNetworkError(response, url);
  // The whole answer is read before the regatta changes.
  TVfpsCompetition competition;
  std::string error;
  // Returning here leaves the open regatta as it was, because nothing has been cleared yet.
  if (!ReadVfpsCompetition(response.Body, competition, error)) return ReportFailure(error, url, false);
  SetStatus("Обработка ответа сайта......", clNavy);
  ShowAnswer(response.Body);
  BuildVfpsRegatta(main_, competition);
  // Set once the regatta has been built; a later failed download does not take it back.
  loaded_ = true;
  SetStatus(kSuccess, clGreen);
}

void TLoadVFPS::PrepareResults() {
  SetStatus("Подготовка результатов для сайта ВФПС......", clNavy);
  PageControl->SetActivePage(PageSend);
  ShowXmlLines(*SendGrid, VfpsResultsXml(main_));
  SetStatus("Результаты готовы для загрузки на сайт ВФПС", statusColour_);
}

void TLoadVFPS::PostResults() {
  // A blank first data line means that nothing has been prepared. Lines already in the grid are
  // sent as they stand, so pressing the button again does not rebuild them from the regatta.
  if (IsBlank(SendGrid->Cells(1, SendGrid->FixedRows()))) PrepareResults();
  PageControl->SetActivePage(PageRequest);
  SetStatus("Отправка результатов на сайт ВФПС...", statusColour_);
  RequaestText->ClearLines();
  if (!AddressesReady()) return;
  HttpRequest request = Request(PostURL->Text());
  request.Post = true;
  request.ContentType = "text/xml; charset=windows-1251";
  // Column 1 alone is sent; the line numbers in column 0 are for display. The texts go out in the
  // program's code page, which the content type and the XML declaration both name.
  for (int r = SendGrid->FixedRows(); r < SendGrid->RowCount(); ++r) request.Body += SendGrid->Cells(1, r) + "\r\n";
  const HttpResponse response = HttpSendShowingProgress(request, "Отправка результатов на сайт ВФПС");
  if (response.Outcome != HttpOutcome::Ok) return ReportNetworkError(response, request.Url);
  pugi::xml_document answer;
  std::string error;
  // The answer has to be well-formed XML with a root element. Its content is shown to the user but
  // does not affect the status.
  if (!LoadXmlAnswer(response.Body, answer, error)) return ReportFailure(error, request.Url, false);
  ShowAnswer(response.Body);
  SetStatus(kSuccess, clGreen);
}
