#pragma once
// The exchange dialog of the federation's service: it fetches a
// competition's entries into a new regatta, or sends the regatta's results,
// as soon as it is shown, and reports the outcome in its own window. The
// status line is navy while it works, green on success, red on failure;
// the page "Ответ" shows the answer or the error report, the page "Запрос"
// the numbered lines of the results sent.
#include <string>
#include <vector>

#include "core/colour.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"
#include "platform/http_client.h"

class TMainForm;

// What the dialog does when it is shown.
enum class TVfpsJob { Buttons, Get, Post };

class TLoadVFPS : public TForm {
 public:
  // Reads the service's address, the login and the proxy from the
  // settings, and the competition's code from the regatta.
  explicit TLoadVFPS(TMainForm& main);

  TLabel* LabelResult = nullptr;
  TPageControl* PageControl = nullptr;
  TTabSheet *PageRequest = nullptr, *PageSend = nullptr;
  TMemo* RequaestText = nullptr;
  TAdvStringGrid* SendGrid = nullptr;
  TEdit *GetURL = nullptr, *PostURL = nullptr;
  TButton *GetButton = nullptr, *PostButton = nullptr, *CloseButton = nullptr;

  TVfpsJob Job = TVfpsJob::Buttons;

  // The job of the mode, once per showing.
  void FormActivate();
  void GetRequests();
  void PrepareResults();
  void PostResults();

  // Whether a competition was loaded into the regatta.
  bool Loaded() const { return loaded_; }
  // The status line's colour (clNone while hidden).
  TColor StatusColour() const { return statusColour_; }
  // "Прокси сервер : host:port[, логин : user]"; empty without a proxy.
  const std::string& ProxyDescription() const { return proxyDescription_; }

 private:
  void SetStatus(const std::string& text, TColor colour);
  // The request for the address, with the login and the proxy.
  HttpRequest Request(const std::string& url) const;
  // Whether the addresses could be made; reports why not.
  bool AddressesReady();
  void ReportNetworkError(const HttpResponse& response, const std::string& url);
  void ReportFailure(const std::string& error, const std::string& url, bool withProxy);
  void ShowAnswer(const std::string& body);

  TMainForm& main_;
  std::string regId_, addressError_;
  std::string user_, password_;
  HttpProxy proxy_;
  std::string proxyDescription_;
  TColor statusColour_ = clNone;
  bool activated_ = false;
  bool loaded_ = false;
};

// The request addresses of a competition: the service's base (https only,
// a trailing "/" dropped) + "/competitions/" + the code as one
// percent-encoded path segment + ".xml" or "/results". False, with the
// reason, for a blank or non-https base or a code that is blank, "." or "..".
bool VfpsAddresses(const std::string& base, const std::string& regId, std::string& getUrl, std::string& postUrl,
                   std::string& error);
