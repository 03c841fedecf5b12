#include "platform/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  CURL* curl = nullptr;
  std::size_t maxBytes = 0;
  std::size_t received = 0;
  std::string body;
  std::string statusLine;
  bool tooLarge = false;
};

bool GoodStatus(long status) { return status >= 200 && status < 300; }

// The body of a good answer is kept; that of an error answer only counted,
// so an endless error page still meets the limit.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  long status = 0;
  curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
  if (n > t->maxBytes - t->received) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->received += n;
  if (GoodStatus(status)) t->body.append(data, n);
  return n;
}

int OnTransferInfo(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  const auto* request = static_cast<const HttpRequest*>(user);
  return request->Progress(static_cast<std::size_t>(received), static_cast<std::size_t>(expected)) ? 0 : 1;
}

// Keeps the last status line ("HTTP/1.1 404 Not Found"): a proxy's own
// "200 Connection established" comes before the server's.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    t->statusLine = line;
  }
  return n;
}

// A password that slipped into a message (a proxy address typed with it)
// does not leave this function.
std::string WithoutSecret(std::string text, const std::string& secret) {
  if (secret.empty()) return text;
  for (std::size_t at; (at = text.find(secret)) != std::string::npos;) text.replace(at, secret.size(), "***");
  return text;
}

HttpResponse Failed(HttpOutcome outcome, long status, std::string error, const HttpRequest& request) {
  HttpResponse r;
  r.Outcome = outcome;
  r.Status = status;
  r.Error = WithoutSecret(std::move(error), request.Proxy.Password);
  return r;
}

}  // namespace

HttpResponse HttpGet(const HttpRequest& request) {
  InitOnce();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
  if (!handle) return Failed(HttpOutcome::NetworkError, 0, "the network library could not start", request);
  CURL* curl = handle.get();
  Transfer t;
  t.curl = curl;
  t.maxBytes = request.MaxBytes;
  char errorText[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.ConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.TotalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBytes));
  if (request.LowSpeedBytes > 0 && request.LowSpeedSeconds > 0) {
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, request.LowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.LowSpeedSeconds);
  }
  if (request.Progress) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }
  curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookies kept for the request only
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  if (!request.UserAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, request.UserAgent.c_str());

  // Set or cleared on every request: an empty proxy also ignores the
  // environment's.
  curl_easy_setopt(curl, CURLOPT_PROXY, request.Proxy.Host.c_str());
  if (!request.Proxy.Host.empty()) {
    curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(request.Proxy.Port));
    if (!request.Proxy.User.empty()) {
      curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
      curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, request.Proxy.User.c_str());
      curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, request.Proxy.Password.c_str());
    }
  }

  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
  for (const std::string& h : request.Headers) {
    curl_slist* grown = curl_slist_append(headers.get(), h.c_str());
    if (!grown) return Failed(HttpOutcome::NetworkError, 0, "out of memory", request);
    headers.release();
    headers.reset(grown);
  }
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  const std::string error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));

  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Failed(HttpOutcome::TooLarge, status,
                  "the answer is larger than " + std::to_string(request.MaxBytes) + " bytes", request);
  if (code == CURLE_ABORTED_BY_CALLBACK) return Failed(HttpOutcome::Cancelled, status, "cancelled", request);
  if (code == CURLE_OPERATION_TIMEDOUT) return Failed(HttpOutcome::TimedOut, status, error, request);
  if (code != CURLE_OK) return Failed(HttpOutcome::NetworkError, status, error, request);
  if (!GoodStatus(status))
    return Failed(HttpOutcome::HttpError, status,
                  t.statusLine.empty() ? "HTTP status " + std::to_string(status) : t.statusLine, request);
  HttpResponse r;
  r.Outcome = HttpOutcome::Ok;
  r.Status = status;
  const char* type = nullptr;
  if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.ContentType = type;
  r.Body = std::move(t.body);
  return r;
}
