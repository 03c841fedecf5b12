#pragma once
// The regatta's certificate file on the ORC page: chosen on disk
// (`LoadORCfile`) or downloaded from the rating body (`LoadORC`), and shown
// in the page's `OrcDataGrid`.
#include <string>

#include "platform/http_client.h"

class TMainForm;

// The file the download replaces, in the per-user program folder.
std::string DownloadedCertificatePath();

// Chooses a certificate file for the regatta and loads it into the grid; a
// missing file keeps its name and the old grid.
void LoadORCfileClick(TMainForm& form);

// Downloads the current certificate file. Only a whole answer that reads as
// a certificate table replaces the downloaded file, the file name of the
// regatta and the grid; any failure is said and changes none of them.
void LoadORCClick(TMainForm& form);

// The rating body's page where its current certificate files are
// published: the address the page's link opens.
std::string CertificateSiteAddress();

// Opens that page in the user's browser; a failure is said.
void OrcSiteLinkClick();

// How long a download may take and how large its answer may be; tests
// shorten them.
struct CertificateDownloadLimits {
  long ConnectTimeoutMs = 20000;
  long TotalTimeoutMs = 300000;
  // A certificate file of the whole country is a few megabytes.
  std::size_t MaxBytes = std::size_t{64} << 20;
  // Slower than 1 KB a second for this long ends the download.
  long LowSpeedSeconds = 15;
};
CertificateDownloadLimits& DownloadLimits();

// The request the download makes: the settings' address, and their proxy
// when it is ticked (none otherwise).
HttpRequest CertificateRequest();

// The downloaded bytes in the program's code page: decoded by the charset
// the answer declares, else from UTF-8 when they start with its byte-order
// mark or are valid UTF-8, else taken as they are. False, with the reason,
// for bytes that do not fit the charset named or one the program does not
// know.
bool DecodeCertificateText(const std::string& body, const std::string& contentType, std::string& text,
                           std::string& error);

// The text shown for a failed download; `proxyLine` names the proxy, never
// its password.
std::string DownloadFailureText(const HttpResponse& response, const std::string& address,
                                const std::string& proxyLine);
