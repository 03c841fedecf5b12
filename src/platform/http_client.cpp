/*
 * Runs one blocking HTTP request through libcurl, which is opened at run time, and reports the
 * result as an HttpResponse. HttpSend sets up a fresh curl handle; during the transfer curl calls
 * OnHeader and OnBody, which fill the Transfer on HttpSend's stack, and OnTransferInfo, which asks
 * the request's Progress. Afterwards the tooLarge mark, the curl code and the status are sorted
 * into one outcome. HttpGet takes the same path with Post off, and HttpSendShowingProgress runs it
 * on a worker thread while the calling thread updates the progress form.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/progress_form.h"
#include "platform/shared_library.h"

namespace {

// libcurl is opened at the first request, not when the program starts: with
// the TLS, login and directory libraries it brings, it was a fair part of
// every start, and most sessions never download anything.
struct CurlLibrary {
  // The types come from curl's header through decltype, which does not use the functions
  // themselves, so the program needs no link to libcurl.
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  bool loaded = false;
};

const CurlLibrary& Curl() {
  // A static local is initialised once even when several threads arrive together, so the global
  // set-up runs a single time and before any handle is made. A failed opening is kept as well:
  // later calls find loaded false and do not try again.
  static const CurlLibrary library = [] {
    CurlLibrary l;
    // Never closed: its global state lives as long as the program.
    void* handle = OpenSharedLibrary("libcurl.so.4");
    if (!handle) return l;
    auto find = [handle](auto& function, const char* name) { return FindSymbol(handle, function, name); };
    // The chain stops at the first symbol not found, so global_init is called only when the whole
    // table is filled.
    l.loaded = find(l.global_init, "curl_global_init") && find(l.easy_init, "curl_easy_init") &&
               find(l.easy_cleanup, "curl_easy_cleanup") && find(l.easy_setopt, "curl_easy_setopt") &&
               find(l.easy_perform, "curl_easy_perform") && find(l.easy_getinfo, "curl_easy_getinfo") &&
               find(l.easy_strerror, "curl_easy_strerror") && find(l.slist_append, "curl_slist_append") &&
               find(l.slist_free_all, "curl_slist_free_all") && l.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return l;
  }();
  return library;
}

struct Transfer {
  CURL* curl = nullptr;
  std::size_t maxBytes = 0;
  // Never more than maxBytes, which keeps the subtraction in OnBody from wrapping round.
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
  Curl().easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
  // With a limit of 100 and 90 bytes received, a piece of 10 still fits and one of 11 ends the
  // transfer. Comparing with the remainder avoids a sum that could overflow.
  if (n > t->maxBytes - t->received) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->received += n;
  if (GoodStatus(status)) t->body.append(data, n);
  return n;
}

// Curl gives the announced size first and Progress takes it second. A result other than 0 makes
// curl stop with CURLE_ABORTED_BY_CALLBACK, which HttpSend reports as Cancelled.
int OnTransferInfo(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  const auto* request = static_cast<const HttpRequest*>(user);
  return request->Progress(static_cast<std::size_t>(received), static_cast<std::size_t>(expected)) ? 0 : 1;
}

// Keeps the last status line ("HTTP/1.1 404 Not Found"): a proxy's own
// "200 Connection established" comes before the server's.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Curl's header data has no terminating zero, so the string is built from the length.
  std::string line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    t->statusLine = line;
  }
  // Any other number than the one handed in would make curl end the transfer as a write error.
  return n;
}

// A password that slipped into a message (a proxy address typed with it)
// does not leave this function.
std::string WithoutSecret(std::string text, const std::string& secret) {
  if (secret.empty()) return text;
  for (std::size_t at; (at = text.find(secret)) != std::string::npos;) text.replace(at, secret.size(), "***");
  return text;
}

// Builds the answer for each failure that HttpSend returns. Body and ContentType stay empty, also
// when part of a body had already arrived.
HttpResponse Failed(HttpOutcome outcome, long status, std::string error, const HttpRequest& request) {
  HttpResponse r;
  r.Outcome = outcome;
  r.Status = status;
  r.Error = WithoutSecret(WithoutSecret(std::move(error), request.Proxy.Password), request.Password);
  return r;
}

bool IsHttps(const std::string& url) {
  std::string scheme = url.substr(0, 8);
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme == "https://";
}

}  // namespace

HttpResponse HttpGet(const HttpRequest& request) {
  if (!request.Post) return HttpSend(request);
  // The request is const, so Post is switched off in a copy. A Body left in it is not sent,
  // because HttpSend reads it only for a post.
  HttpRequest get = request;
  get.Post = false;
  return HttpSend(get);
}

HttpResponse HttpSend(const HttpRequest& request) {
  // Checked before curl is opened, so nothing has gone out when a login is refused for a plain
  // http address.
  if ((!request.User.empty() || !request.Password.empty()) && !IsHttps(request.Url))
    return Failed(HttpOutcome::NetworkError, 0, "a login is sent only over https", request);
  const CurlLibrary& c = Curl();
  if (!c.loaded) return Failed(HttpOutcome::NetworkError, 0, "the network library (libcurl) could not be opened", request);
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(c.easy_init(), c.easy_cleanup);
  if (!handle) return Failed(HttpOutcome::NetworkError, 0, "the network library could not start", request);
  CURL* curl = handle.get();
  Transfer t;
  t.curl = curl;
  t.maxBytes = request.MaxBytes;
  char errorText[CURL_ERROR_SIZE] = {};

  c.easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A 3xx answer therefore ends the transfer normally and comes out below as HttpError with its
  // status line.
  c.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  c.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  c.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.CaFile.empty()) c.easy_setopt(curl, CURLOPT_CAINFO, request.CaFile.c_str());
  // Keeps curl from using signals for its time-outs, which matters when the request runs on a
  // thread other than the main one.
  c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.ConnectTimeoutMs);
  c.easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.TotalTimeoutMs);
  // Refuses an answer whose announced length is over the limit before its body is read. OnBody
  // covers answers that announce no length.
  c.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBytes));
  // Both values must be positive, otherwise the low-speed check stays off. When it strikes, curl
  // reports the same code as for a time-out.
  if (request.LowSpeedBytes > 0 && request.LowSpeedSeconds > 0) {
    c.easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, request.LowSpeedBytes);
    c.easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.LowSpeedSeconds);
  }
  if (request.Progress) {
    c.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
    c.easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
    // Curl calls the progress function only when NOPROGRESS is switched off.
    c.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }
  c.easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookies kept for the request only
  c.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  c.easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  c.easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
  c.easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  if (!request.UserAgent.empty()) c.easy_setopt(curl, CURLOPT_USERAGENT, request.UserAgent.c_str());
  if (!request.User.empty() || !request.Password.empty()) {
    c.easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    c.easy_setopt(curl, CURLOPT_USERNAME, request.User.c_str());
    c.easy_setopt(curl, CURLOPT_PASSWORD, request.Password.c_str());
  }
  if (request.Post) {
    c.easy_setopt(curl, CURLOPT_POST, 1L);
    // Curl keeps this pointer and does not copy the data, so the request must stay alive until the
    // transfer ends. The size set next lets the body hold zero bytes.
    c.easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.data());
    c.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
  }

  // Set or cleared on every request: an empty proxy also ignores the
  // environment's.
  c.easy_setopt(curl, CURLOPT_PROXY, request.Proxy.Host.c_str());
  if (!request.Proxy.Host.empty()) {
    c.easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(request.Proxy.Port));
    if (!request.Proxy.User.empty()) {
      c.easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
      c.easy_setopt(curl, CURLOPT_PROXYUSERNAME, request.Proxy.User.c_str());
      c.easy_setopt(curl, CURLOPT_PROXYPASSWORD, request.Proxy.Password.c_str());
    }
  }

  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, c.slist_free_all);
  std::vector<std::string> lines = request.Headers;
  if (request.Post) {
    // Without this line curl would label the body as a URL-encoded form.
    lines.push_back("Content-Type: " + request.ContentType);
    // The body goes at once, without waiting for a "100 Continue".
    lines.push_back("Expect:");
  }
  for (const std::string& h : lines) {
    curl_slist* grown = c.slist_append(headers.get(), h.c_str());
    if (!grown) return Failed(HttpOutcome::NetworkError, 0, "out of memory", request);
    // Append returns the head of the list, which after the first line is the pointer already held.
    // Without the release, reset would free the list it has just been given. If append fails,
    // headers still owns the old list and frees it on return.
    headers.release();
    headers.reset(grown);
  }
  // Curl does not copy the list either, so headers has to outlive the transfer.
  if (headers) c.easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

  const CURLcode code = c.easy_perform(curl);
  long status = 0;
  c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Curl's detailed message is preferred; the general text for the code stands in when the buffer
  // was left empty.
  const std::string error = errorText[0] ? std::string(errorText) : std::string(c.easy_strerror(code));

  // Tested first, because a stop by OnBody reaches here as a write error and would otherwise count
  // as NetworkError.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Failed(HttpOutcome::TooLarge, status,
                  "the answer is larger than " + std::to_string(request.MaxBytes) + " bytes", request);
  if (code == CURLE_ABORTED_BY_CALLBACK) return Failed(HttpOutcome::Cancelled, status, "cancelled", request);
  if (code == CURLE_OPERATION_TIMEDOUT) return Failed(HttpOutcome::TimedOut, status, error, request);
  if (code != CURLE_OK) return Failed(HttpOutcome::NetworkError, status, error, request);
  // For curl a 404 is a completed transfer, so the status needs its own test after the curl code.
  if (!GoodStatus(status))
    return Failed(HttpOutcome::HttpError, status,
                  t.statusLine.empty() ? "HTTP status " + std::to_string(status) : t.statusLine, request);
  HttpResponse r;
  r.Outcome = HttpOutcome::Ok;
  r.Status = status;
  const char* type = nullptr;
  // The text belongs to the curl handle and is copied before the handle is cleaned up on return.
  if (c.easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.ContentType = type;
  r.Body = std::move(t.body);
  return r;
}

HttpResponse HttpSendShowingProgress(HttpRequest request, const std::string& caption) {
  struct Shared {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    HttpResponse response;
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> received{0}, expected{0};
  };
  auto shared = std::make_shared<Shared>();
  // Replaces any Progress the caller had set. It runs on the worker and touches only the atomics,
  // so it needs no lock; the form is left to the calling thread.
  request.Progress = [shared](std::size_t received, std::size_t expected) {
    shared->received = received;
    shared->expected = expected;
    return !shared->cancel;
  };
  TProgressForm& p = ProgressForm();
  p.Caption = caption;
  p.Header1.Caption = caption;
  p.Header2.Caption = request.Url;
  p.Header3.Caption.clear();
  p.ProgressBar.Max = 100;
  BeginProgress();
  p.CanCancel = true;
  p.Repaint(true);
  // The request is moved into the worker here, so its Url had to be copied to the form before.
  std::thread worker([shared, request = std::move(request)] {
    HttpResponse response = HttpSend(request);
    std::lock_guard lock(shared->mutex);
    shared->response = std::move(response);
    shared->done = true;
    shared->finished.notify_all();
  });
  std::unique_lock lock(shared->mutex);
  while (!shared->done) {
    // Wakes when the worker finishes, or after 50 ms to refresh the form and look for a cancel.
    shared->finished.wait_for(lock, std::chrono::milliseconds(50));
    if (shared->done) break;
    // The form is updated without the lock, so the worker can store its response meanwhile.
    lock.unlock();
    // Only asks for the end: the loop goes on until the worker has seen the flag at its next
    // progress call and returned.
    if (p.CancelRequested) shared->cancel = true;
    const std::size_t received = shared->received, expected = shared->expected;
    p.Header3.Caption = "Получено " + std::to_string(received / 1024) + " КБ";
    // 50000 of 200000 bytes shows as 25. With no announced size the bar stays where it is, which
    // also avoids dividing by zero.
    if (expected > 0) p.SetProgress(static_cast<int>(std::min<std::size_t>(100, received * 100 / expected)));
    p.Repaint(false);
    lock.lock();
  }
  lock.unlock();
  worker.join();
  EndProgress();
  // The worker has been joined, so the response can be taken without the lock.
  return std::move(shared->response);
}
